#pragma once

#include "base/Tracked.h"
#include "hall/mgrs/HallEventMgr.h"
#include "support/Driver.h"

namespace veruvu::testing {

/// The answer that a request publishes on the hall's bus, waited for on the driver's clock for at most ten
/// seconds of frames.
template <class T>
ApiAnswer<T> awaitBusAnswer(Driver& driver, Event<ApiAnswer<T>> event, const std::function<void()>& send) {
    struct Owner : Tracked {
    } owner;
    std::optional<ApiAnswer<T>> answer;
    theHallEventMgr->registerUiHandler(event, owner, [&](const ApiAnswer<T>& got) { answer = got; });
    send();
    for (int frames = 0; frames < 600 && !answer; ++frames)
        driver.wait(Driver::kFrameSeconds);
    theHallEventMgr->removeUiHandler(owner);
    if (!answer)
        throw DriverError("no answer came");
    return *answer;
}

} // namespace veruvu::testing
