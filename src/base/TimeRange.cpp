/*
 * Turns two local times in text into a range; both parts must match the format to their last
 * character, or the range stays unset.
 */
#include "base/TimeRange.h"

#include "base/Text.h"

#include <ctime>

namespace veruvu {

namespace {

std::optional<UnixTime> parseLocalTime(std::string_view text) {
    const std::string trimmed(trim(text));
    std::tm local{};
    const char* end = strptime(trimmed.c_str(), "%Y-%m-%d %H:%M:%S", &local);
    if (!end || *end)
        return std::nullopt;
    // With -1, mktime works out itself whether daylight saving applies; the 0 from `local{}` would
    // claim that it does not.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

} // namespace

void TimeRange::Parse(std::string_view text) {
    Reset();
    const auto ends = split(text, "~");
    if (ends.size() != 2)
        return;
    const auto begin = parseLocalTime(ends[0]);
    const auto end = parseLocalTime(ends[1]);
    if (begin && end && *begin <= *end)
        _span = {*begin, *end};
}

} // namespace veruvu
