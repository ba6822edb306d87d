#pragma once

#include "base/Log.h"
#include "engine/scene/Director.h"

namespace veruvu::vaz::EventModule {

/// A null function or method pointer is no handler.
template <class F>
bool handlerIsSet(const F& handler) {
    if constexpr (std::is_constructible_v<bool, const F&>)
        return static_cast<bool>(handler);
    else
        return true;
}

/// Binds a listener of the event to the node; it hears posts while the node is on the stage and goes with
/// it. A second binding of one name leaves both listening. Without a name or a handler nothing is bound.
template <class... Payload, class F>
bool addEvent(NamedEvent<Payload...> event, Node* node, F handler) {
    if (event.name.empty() || !handlerIsSet(handler)) {
        logError("error event added");
        return false;
    }
    if (!node)
        return false;
    node->listen(event, std::move(handler));
    return true;
}

/// Every listener bound to the node.
inline void removeEventsForTarget(Node& node) {
    node.stopListening();
}

/// Dispatches at once, inside the caller's run.
template <class... Payload>
void postEventEx(NamedEvent<Payload...> event, PayloadOf<Payload>... payload) {
    cclog("post eventEx{}", event.name);
    if (theDirector)
        theDirector->post(event, payload...);
}

} // namespace veruvu::vaz::EventModule
