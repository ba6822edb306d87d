#pragma once

#include "base/Random.h"
#include "engine/core/Scheduler.h"

#include <functional>

namespace veruvu::local {

/// Now and then one of the computer people spends a horn and says something to the whole plaza, so that
/// the hall's ticker carries other players' voices. The pauses vary around the given interval; an
/// interval of 0 keeps them quiet.
class ComputerHorns {
public:
    using Broadcast = std::function<void(const std::string& line)>;

    ComputerHorns(double intervalSeconds, Broadcast broadcast);

private:
    void scheduleNext();

    double _interval;
    Broadcast _broadcast;
    Timer _timer;
};

} // namespace veruvu::local
