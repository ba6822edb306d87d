#pragma once

#include "base/Event.h"

#include <functional>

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
        deliver(event.id, [&](const EventHandler& handler) { handler.call<Payload...>(payload...); });
    }

protected:
    /// Hands `callEach` every handler subscribed to `eventId`, from a snapshot taken before the first call.
    virtual void deliver(int eventId, const Delivery& callEach) = 0;
};

} // namespace veruvu
