#pragma once

#include "base/Log.h"
#include "hall/core/AnswerBus.h"

#include <map>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace veruvu {

/// The channel between screens that do not hold each other: services and dialogs publish hall events, and
/// screens that wait for them subscribe with themselves as owner.
///
/// An owner holds at most one callback per event; the first stays. Publishing calls the callbacks that were
/// subscribed when it began, also those that an earlier callback of the same publication unsubscribed, but
/// never one whose owner no longer exists.
class UiEventBus : public AnswerBus {
public:
    UiEventBus() = default;
    UiEventBus(const UiEventBus&) = delete;
    UiEventBus& operator=(const UiEventBus&) = delete;

    /// The callback takes the whole payload, or nothing.
    template <class... Payload, class F>
    void registerUiHandler(Event<Payload...> event, const Tracked& owner, F callback) {
        subscribe(event.id, owner, typeid(std::tuple<Payload...>),
                  EventHandler::of<Payload...>(std::move(callback)));
    }

    template <class... Payload>
    void sendUiHandler(Event<Payload...> event, PayloadOf<Payload>... payload) {
        publish(event, payload...);
    }

    /// Drops every subscription of the owner, or only the one to `eventId`.
    void removeUiHandler(const Tracked& owner, std::optional<int> eventId = {});
    void removeUIAllMess() { _owners.clear(); }

    /// For tests and logs.
    std::size_t subscriberCount(int eventId) const;

protected:
    void deliver(int eventId, std::type_index payload, const Delivery& callEach) override;

private:
    struct Subscription {
        std::type_index payload;
        EventHandler handler;
    };
    struct Owner {
        std::weak_ptr<const void> lifetime;
        std::map<int, Subscription> byEvent;
    };
    struct Subscriber {
        std::weak_ptr<const void> owner;
        EventHandler handler;
    };

    void subscribe(int eventId, const Tracked& owner, std::type_index payload, EventHandler handler);
    std::vector<Subscriber> collect(int eventId, std::type_index payload);
    void forgetDestroyedOwners();

    /// By the owner's address; the lifetime tells a new object at the address of a destroyed one apart.
    std::map<const void*, Owner> _owners;
};

} // namespace veruvu
