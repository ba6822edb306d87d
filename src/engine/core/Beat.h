#pragma once

#include "engine/core/Scheduler.h"

#include <cmath>

namespace veruvu {

/// Seconds from now to the next beat of `period` on the frame clock, at most one period. Slow loops that
/// start on a beat and step once a period share their frames with every other loop of the same pace.
inline double untilBeat(double period) {
    const double late = std::fmod(theScheduler->now(), period);
    return late > 0 ? period - late : 0;
}

} // namespace veruvu
