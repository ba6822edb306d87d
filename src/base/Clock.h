#pragma once

#include "base/Service.h"

#include <cstdint>
#include <string>

namespace veruvu {

/// Seconds since 1970; 0 stands for "not set".
using UnixTime = std::int64_t;

inline constexpr UnixTime kSecondsPerMinute = 60;
inline constexpr UnixTime kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr UnixTime kSecondsPerDay = 24 * kSecondsPerHour;

/// The time of day. Animations and timers run on the scheduler's frame clock instead.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual UnixTime now() const = 0;

    /// Today's local date, as the daily features store and compare it.
    std::string today() const;
};

/// The machine's own clock.
class SystemClock final : public WallClock {
public:
    UnixTime now() const override;
};

inline Service<WallClock> theClock;

/// The local time in a strftime format.
std::string formatLocalTime(UnixTime time, const char* format);

} // namespace veruvu
