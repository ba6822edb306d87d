/*
 * Runs a chain of one-shot timers, each of which broadcasts one horn line and then arms the next.
 */
#include "local/room/ComputerHorns.h"

#include "local/room/ComputerPeople.h"

namespace veruvu::local {

namespace {

/// Each pause lies between these shares of the interval.
constexpr double kShortestPause = 0.7;
constexpr double kLongestPause = 1.3;

} // namespace

ComputerHorns::ComputerHorns(double intervalSeconds, Broadcast broadcast)
    : _interval(intervalSeconds), _broadcast(std::move(broadcast)) {
    scheduleNext();
}

void ComputerHorns::scheduleNext() {
    if (_interval <= 0)
        return;
    // With an interval of 20 the pause falls between 14 and 26 seconds, drawn anew each time.
    _timer = theScheduler->after(_interval * theRandom->real(kShortestPause, kLongestPause), [this] {
        _broadcast(computerHornBroadcast(*theRandom));
        scheduleNext();
    });
}

} // namespace veruvu::local
