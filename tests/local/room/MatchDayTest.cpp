/*
 * Checks how a text of opening hours is parsed and how the resulting day answers for a given
 * moment: whether a run may start, when it next opens and when it closes. Moments are built as
 * local times, since the hours are local too.
 */
#include "local/room/MatchDay.h"

#include <gtest/gtest.h>

#include <ctime>

namespace veruvu::testing {

namespace {

using local::MatchDay;

/// A local time on 2027-03-01, or that many days later.
UnixTime at(int hour, int minute, int daysLater = 0) {
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, so 2 is March; a tm_isdst of -1 leaves daylight
    // saving for mktime to work out.
    local.tm_year = 2027 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 1 + daysLater;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

TEST(MatchDay, ReadsHoursOfTheDayAndRefusesAnyOtherText) {
    EXPECT_TRUE(MatchDay::parse("")->allDay());
    EXPECT_TRUE(MatchDay::parse("00:00-24:00")->allDay());
    EXPECT_FALSE(MatchDay::parse("08:00-23:00")->allDay());
    // The hours need two digits, the close must come after the opening, and 24:00 is the latest
    // close.
    for (const auto* wrong : {"8:00-23:00", "08:00", "08:00-07:00", "08:00-08:00", "08:60-09:00",
                              "08:00-24:01", "ab:cd-23:00", "08:00-23:00-24:00"})
        EXPECT_FALSE(MatchDay::parse(wrong)) << wrong;
}

TEST(MatchDay, RunsStartFromTheOpeningUpToTheCloseAndAClosedDayWaitsForTheNextOpening) {
    const auto day = *MatchDay::parse("08:00-23:00");
    struct Case {
        UnixTime time;
        bool holds;
        UnixTime nextOpening;
        UnixTime closing;
    };
    // The opening minute belongs to the day and the closing minute does not. Both answers lie
    // strictly after the given time: at 08:00 the next opening is tomorrow's, and at 23:00 the
    // next close is tomorrow's.
    for (const auto& [time, holds, nextOpening, closing] :
         std::vector<Case>{{at(7, 59), false, at(8, 0), at(23, 0)},
                           {at(8, 0), true, at(8, 0, 1), at(23, 0)},
                           {at(22, 59), true, at(8, 0, 1), at(23, 0)},
                           {at(23, 0), false, at(8, 0, 1), at(23, 0, 1)},
                           {at(0, 0), false, at(8, 0), at(23, 0)}}) {
        EXPECT_EQ(day.holds(time), holds) << time;
        EXPECT_EQ(day.nextOpening(time), nextOpening) << time;
        EXPECT_EQ(day.closing(time), closing) << time;
    }
}

} // namespace
} // namespace veruvu::testing
