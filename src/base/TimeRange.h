#pragma once

#include "base/Clock.h"

#include <optional>
#include <string_view>

namespace veruvu {

/// A span of local time, written "2026-01-01 00:00:00~2026-12-31 23:59:59". Both ends belong to it.
class TimeRange {
public:
    TimeRange() = default;
    explicit TimeRange(std::string_view text) { Parse(text); }

    void Reset() { _span.reset(); }
    /// Any other text, the empty one too, leaves the range invalid.
    void Parse(std::string_view text);

    bool IsValid() const { return _span.has_value(); }
    bool IsBeforeRange(UnixTime time) const { return _span && time < _span->first; }
    bool IsAfterRange(UnixTime time) const { return _span && time > _span->second; }
    bool IsInRange(UnixTime time) const { return _span && !IsBeforeRange(time) && !IsAfterRange(time); }

private:
    std::optional<std::pair<UnixTime, UnixTime>> _span;
};

} // namespace veruvu
