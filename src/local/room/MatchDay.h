#pragma once

#include "base/Clock.h"

#include <optional>
#include <string_view>

namespace veruvu::local {

/// The hours of each day in which a timed match runs, written "08:00-23:00" in the centre's rooms, in local
/// time. The empty text is all day.
class MatchDay {
public:
    /// All day.
    MatchDay() = default;
    /// Nothing for a text that names no hours, or whose end does not come after its start.
    static std::optional<MatchDay> parse(std::string_view text);

    bool allDay() const { return _opens == 0 && _closes == kSecondsPerDay; }
    /// True when a run may start at that moment.
    bool holds(UnixTime time) const;
    /// The first opening after that moment.
    UnixTime nextOpening(UnixTime time) const;
    /// The close of the hours that hold that moment, or else of the next ones.
    UnixTime closing(UnixTime time) const;

private:
    MatchDay(UnixTime opens, UnixTime closes) : _opens(opens), _closes(closes) {}

    /// Seconds after local midnight.
    UnixTime _opens = 0;
    UnixTime _closes = kSecondsPerDay;
};

} // namespace veruvu::local
