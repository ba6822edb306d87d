#pragma once

#include "base/Tracked.h"

#include <map>
#include <string_view>
#include <tuple>

namespace veruvu {

/// A numbered event and the types of its payload.
template <class... Payload>
struct Event {
    int id;
};

/// A named event and the types of its payload.
template <class... Payload>
struct NamedEvent {
    std::string_view name;
};

/// The payload types of an event, kept out of template argument deduction.
template <class T>
using PayloadOf = const std::type_identity_t<T>&;

/// A handler stored without its payload types. The event constant restores them at the call.
class EventHandler {
public:
    /// The function takes the whole payload, or nothing.
    template <class... Payload, class F>
    static EventHandler of(F function) {
        return EventHandler([function = std::move(function)](const void* packed) {
            std::apply([&](const Payload&... payload) { callWithOptionalArguments(function, payload...); },
                       *static_cast<const std::tuple<const Payload&...>*>(packed));
        });
    }

    template <class... Payload>
    void call(PayloadOf<Payload>... payload) const {
        const std::tuple<const Payload&...> packed{payload...};
        _call(&packed);
    }

private:
    explicit EventHandler(std::function<void(const void*)> call) : _call(std::move(call)) {}
    std::function<void(const void*)> _call;
};

/// Holds one callback per event; a later binding replaces the earlier one.
class EventSource {
public:
    template <class... Payload, class F>
    void RegisterScriptHandler(Event<Payload...> event, F callback) {
        _handlers.insert_or_assign(event.id, EventHandler::of<Payload...>(std::move(callback)));
    }
    template <class... Payload>
    void RegisterScriptHandler(Event<Payload...> event, std::nullptr_t) {
        _handlers.erase(event.id);
    }
    void UnregisterScriptHandler() { _handlers.clear(); }

    /// For the side that implements the source.
    template <class... Payload>
    void raise(Event<Payload...> event, PayloadOf<Payload>... payload) const {
        if (const auto found = _handlers.find(event.id); found != _handlers.end()) {
            const EventHandler handler = found->second; // it may rebind itself while it runs
            handler.call<Payload...>(payload...);
        }
    }

private:
    std::map<int, EventHandler> _handlers;
};

} // namespace veruvu
