/*
 * Reads the system's time and formats times in the local zone.
 */
#include "base/Clock.h"

#include <array>
#include <ctime>

namespace veruvu {

std::string WallClock::today() const {
    // Goes through the virtual now(), so a clock put in place of the system's also decides the
    // date.
    return formatLocalTime(now(), "%Y/%m/%d");
}

UnixTime SystemClock::now() const {
    return std::time(nullptr);
}

std::string formatLocalTime(UnixTime time, const char* format) {
    const std::time_t seconds = time;
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return {};
    std::array<char, 128> text{};
    // strftime gives 0 when the text and its terminator do not fit in the 128 characters, and the
    // result is then empty.
    return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

} // namespace veruvu
