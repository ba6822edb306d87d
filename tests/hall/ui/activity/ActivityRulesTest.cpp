/*
 * Runs tables of cases through the two rules that help decide whether an activity is shown: its
 * channels and its show time.
 */
#include "hall/ui/activity/ActivityRules.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

TEST(ActivityRules, AListedChannelTextMustContainTheAppChannel) {
    struct Case {
        ChannelRule rule;
        bool listed;
    };
    // Containment goes one way: "huawei_pro" and "my_huawei" contain the app's channel, while
    // "hua" is merely part of it. A Listed rule without names lists nobody.
    const Case cases[] = {
        {{ChannelRule::Kind::All, {}}, true},
        {{ChannelRule::Kind::Unsaid, {}}, false},
        {{ChannelRule::Kind::Listed, {}}, false},
        {{ChannelRule::Kind::Listed, {"huawei"}}, true},
        {{ChannelRule::Kind::Listed, {"huawei_pro"}}, true},
        {{ChannelRule::Kind::Listed, {"hua"}}, false},
        {{ChannelRule::Kind::Listed, {"xiaomi", "my_huawei"}}, true},
    };
    // The guard is needed because back() must not be called on an empty vector.
    for (const auto& [rule, listed] : cases)
        EXPECT_EQ(listsAppChannel(rule, "huawei"), listed) << (rule.names.empty() ? "" : rule.names.back());
}

TEST(ActivityRules, OnlyAReadableRangeThatHoldsNowShows) {
    // Noon of 2027-03-01 in UTC; the ranges keep half a day clear of it for any time zone.
    const UnixTime now = 1803902400;
    struct Case {
        std::string_view range;
        bool shown;
    };
    // An empty range sets no limit, whereas a text that cannot be read as a range hides the
    // activity.
    const Case cases[] = {
        {"", true},
        {"2027-01-01 00:00:00~2027-12-31 23:59:59", true},
        {"2027-03-02 00:00:00~2027-12-31 23:59:59", false},
        {"2026-01-01 00:00:00~2027-02-28 23:59:59", false},
        {"soon", false},
    };
    for (const auto& [range, shown] : cases) {
        ActivityEntry entry;
        entry.showTimeRange = range;
        EXPECT_EQ(isInShowTime(entry, now), shown) << range;
    }
}

} // namespace veruvu::testing
