#pragma once

#include "engine/core/Scheduler.h"

#include <functional>

namespace veruvu {

/// The 30 seconds before an SMS code may be asked for again: a title for each second, then the end.
class CodeCountdown {
public:
    static constexpr int kSeconds = 30;

    /// `show` gets "30" at once and each second down to "0"; `done` comes on the tick after "0".
    void start(std::function<void(const std::string&)> show, Callback done);
    void stop() { _timer.cancel(); }
    bool running() const { return _timer.active(); }

private:
    Timer _timer;
    int _left = 0;
};

} // namespace veruvu
