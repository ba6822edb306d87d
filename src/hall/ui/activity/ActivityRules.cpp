/*
 * Filters activity entries by channel and show time and finds one by id; the filter erases from
 * the caller's vector, so pointers from activityOf must not be kept across it.
 */
#include "hall/ui/activity/ActivityRules.h"

#include "base/Text.h"
#include "base/TimeRange.h"

#include <algorithm>

namespace veruvu {

bool listsAppChannel(const ChannelRule& rule, std::string_view appChannel) {
    if (rule.kind == ChannelRule::Kind::All)
        return true;
    // The listed name must contain the channel, not the reverse: a listed "abc" admits channel
    // "ab", but a listed "ab" does not admit "abc".
    return rule.kind == ChannelRule::Kind::Listed &&
           std::ranges::any_of(rule.names,
                               [&](const std::string& name) { return contains(name, appChannel); });
}

bool isInShowTime(const ActivityEntry& entry, UnixTime now) {
    if (entry.showTimeRange.empty())
        return true;
    TimeRange range;
    range.Parse(entry.showTimeRange);
    return range.IsValid() && range.IsInRange(now);
}

void dropHiddenActivities(std::vector<ActivityEntry>& list, std::string_view appChannel, UnixTime now) {
    std::erase_if(list, [&](const ActivityEntry& entry) {
        return !listsAppChannel(entry.channels, appChannel) || !isInShowTime(entry, now);
    });
}

ActivityEntry* activityOf(std::vector<ActivityEntry>& list, int activityId) {
    const auto found = std::ranges::find(list, activityId, &ActivityEntry::activityId);
    return found == list.end() ? nullptr : &*found;
}

} // namespace veruvu
