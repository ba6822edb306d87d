/*
 * Turns a text of daily hours into two offsets from local midnight and answers questions about
 * moments in time with them. Each answer first finds the local midnight of the moment asked about,
 * then adds or compares the offsets.
 */
#include "local/room/MatchDay.h"

#include "base/Text.h"

#include <ctime>

namespace veruvu::local {

namespace {

UnixTime localMidnight(UnixTime time) {
    const std::time_t seconds = time;
    std::tm local{};
    // If the local time cannot be had, the day is cut at a multiple of 24 hours, which is midnight
    // in UTC.
    if (!localtime_r(&seconds, &local))
        return time - time % kSecondsPerDay;
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // Daylight saving may differ between midnight and the given time, so mktime has to work it out
    // anew.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

/// The midnight of the day after; a day that the clocks change in is longer or shorter than 24 hours.
UnixTime nextMidnight(UnixTime midnight) {
    // 27 hours on is 02:00 after a day of 25 hours and 04:00 after one of 23, so rounding down
    // lands on the next midnight either way.
    return localMidnight(midnight + kSecondsPerDay + 3 * kSecondsPerHour);
}

/// "HH:MM" as seconds after midnight; "24:00" is the day's end.
std::optional<UnixTime> timeOfDay(std::string_view text) {
    const auto parts = split(text, ":");
    if (parts.size() != 2 || parts[0].size() != 2 || parts[1].size() != 2)
        return std::nullopt;
    const auto hours = parseInt(parts[0]);
    const auto minutes = parseInt(parts[1]);
    // 24:00 makes 1440 minutes and passes, while 24:01 is refused.
    if (!hours || !minutes || *hours < 0 || *minutes < 0 || *minutes > 59 || *hours * 60 + *minutes > 24 * 60)
        return std::nullopt;
    return *hours * kSecondsPerHour + *minutes * kSecondsPerMinute;
}

} // namespace

std::optional<MatchDay> MatchDay::parse(std::string_view text) {
    if (text.empty())
        return MatchDay();
    const auto ends = split(text, "-");
    if (ends.size() != 2)
        return std::nullopt;
    const auto opens = timeOfDay(ends[0]);
    const auto closes = timeOfDay(ends[1]);
    // Hours that run over midnight, such as 22:00-02:00, are refused here, so the closing offset
    // is greater than the opening one.
    if (!opens || !closes || *closes <= *opens)
        return std::nullopt;
    return MatchDay(*opens, *closes);
}

bool MatchDay::holds(UnixTime time) const {
    const auto since = time - localMidnight(time);
    // The opening second belongs to the hours and the closing second does not.
    return since >= _opens && since < _closes;
}

UnixTime MatchDay::nextOpening(UnixTime time) const {
    const auto midnight = localMidnight(time);
    // At the very second of opening the answer is already the next day's opening.
    return time < midnight + _opens ? midnight + _opens : nextMidnight(midnight) + _opens;
}

UnixTime MatchDay::closing(UnixTime time) const {
    const auto midnight = localMidnight(time);
    return time < midnight + _closes ? midnight + _closes : nextMidnight(midnight) + _closes;
}

} // namespace veruvu::local
