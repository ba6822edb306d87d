#pragma once

#include "base/Event.h"
#include "base/Service.h"

#include <functional>
#include <typeindex>

namespace veruvu {

/// Where the request builder publishes the answers that go to every subscriber of an event id. The hall's
/// event manager implements it; the payload types are those of the event constant.
class AnswerBus {
public:
    /// Calls a stored handler with the payload of the event being published.
    using Delivery = std::function<void(const EventHandler&)>;

    virtual ~AnswerBus() = default;

    template <class... Payload>
    void publish(Event<Payload...> event, PayloadOf<Payload>... payload) {
        deliver(event.id, typeid(std::tuple<Payload...>),
                [&](const EventHandler& handler) { handler.call<Payload...>(payload...); });
    }

protected:
    /// Hands `callEach` every handler subscribed to `eventId` with that payload type, from a snapshot taken
    /// before the first call.
    virtual void deliver(int eventId, std::type_index payload, const Delivery& callEach) = 0;
};

/// The hall's event bus, as the request builder sees it. It comes after the request builder in the order
/// of start-up, so the builder looks it up at each answer.
inline Service<AnswerBus> theAnswerBus;

} // namespace veruvu
