#pragma once

#include "base/Clock.h"
#include "hall/config/ConfigRecords.h"

#include <string_view>
#include <vector>

namespace veruvu {

// Which activities the activity centre lists. None of these needs a scene.

/// The centre's own channel test: "all", or a list in which one text contains the app channel. The data
/// file's first reading has already kept only entries of which one text lies inside the app channel.
bool listsAppChannel(const ChannelRule& rule, std::string_view appChannel);

/// Always for an entry without a time range; otherwise only inside a range that can be read.
bool isInShowTime(const ActivityEntry& entry, UnixTime now);

/// Removes the entries that either test rejects, from the list itself, so that they stay out for the run.
void dropHiddenActivities(std::vector<ActivityEntry>& list, std::string_view appChannel, UnixTime now);

/// The first entry of that id; null when none is left.
ActivityEntry* activityOf(std::vector<ActivityEntry>& list, int activityId);

} // namespace veruvu
