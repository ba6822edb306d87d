/*
 * Checks the texts, pictures and order of the match list, and the resting place of the countdown.
 * The functions take a RoomInfo or plain values, and the day text also takes the current time as
 * an argument, so the cases fix the clock themselves. An empty optional means that a function has
 * no text to offer, which the tests keep apart from a text such as the one for a free match.
 */
#include "hall/ui/match/MatchRows.h"

#include "hall/controller/MatchRoomDaemon.h"
#include "hall/ui/match/MatchTimerLayer.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using namespace HallConstants;

TEST(MatchRows, TheCountdownShowsMinutesAndSecondsAndNothingBelowZero) {
    // Minutes are not carried into hours, so 6000 seconds give 100 minutes.
    for (const auto& [seconds, shown] : std::vector<std::pair<int, std::string>>{
             {75, "01.15"}, {59, "00.59"}, {0, "00.00"}, {-3, "00.00"}, {6000, "100.00"}})
        EXPECT_EQ(matchTimerText(seconds), shown) << seconds;
}

TEST(MatchRows, RewardLinesSplitIntoPlaceAndTaggedCounts) {
    // The first piece of a line is the place, and each piece after it is one reward. A piece
    // without angle brackets, such as "3件", is kept as a reward with an empty tag.
    const auto lines = parseRewardDetail("  冠军  5000<wealth> 2<ticket>\n\n亚军 1<item3>张 3件\n季军");
    ASSERT_EQ(lines.size(), 3u) << "empty lines and pieces are skipped";
    EXPECT_EQ(lines[0].place, "冠军");
    ASSERT_EQ(lines[0].rewards.size(), 2u);
    EXPECT_EQ(lines[0].rewards[0].count, "5000");
    EXPECT_EQ(lines[0].rewards[0].tag, "wealth");
    EXPECT_EQ(lines[1].rewards[0].count, "1张") << "the tag comes out of the count wherever it stands";
    EXPECT_EQ(lines[1].rewards[0].tag, "item3");
    EXPECT_EQ(lines[1].rewards[1].tag, "");
    EXPECT_TRUE(lines[2].rewards.empty()) << "a place alone has no rewards";
}

TEST(MatchRows, TheSignButtonTellsSignUpSignedAndMatchingApartByMode) {
    struct Case {
        MatchStage stage;
        MatchMode mode;
        bool signedUp;
        std::string_view picture;
    };
    // A signed player gets the signed picture while sign-up is open and the matched one once a
    // normal match is matching. A loop match still offers sign-up during matching, and in the
    // ending stage the plain sign picture returns even for a signed player.
    for (const auto& [stage, mode, signedUp, picture] : std::vector<Case>{
             {MATCH_STATUS_STAGE_ACCEPTSIGN, MATCH_MODE_NORMAL, true, "images/Match3/signed_btn.png"},
             {MATCH_STATUS_STAGE_ACCEPTSIGN, MATCH_MODE_NORMAL, false, "images/Match3/sign_btn.png"},
             {MATCH_STATUS_STAGE_MATCHING, MATCH_MODE_LOOP, false, "images/Match3/sign_btn.png"},
             {MATCH_STATUS_STAGE_MATCHING, MATCH_MODE_NORMAL, true, "images/Match3/matched_btn.png"},
             {MATCH_STATUS_STAGE_ENDING, MATCH_MODE_NORMAL, true, "images/Match3/sign_btn.png"}}) {
        const RoomInfo room{.matchMode = mode, .matchStage = stage};
        EXPECT_EQ(signButtonPicture(room, signedUp), picture) << stage << " " << mode;
    }
}

TEST(MatchRows, ADayWithoutAStartTimeFollowsTheStage) {
    const RoomInfo open{.matchMode = MATCH_MODE_NORMAL, .matchStage = MATCH_STATUS_STAGE_ACCEPTSIGN};
    EXPECT_EQ(matchDayText(open, 0), "全天");
    const RoomInfo paused{.matchStage =
                              static_cast<MatchStage>(MATCH_STATUS_PAUSED | MATCH_STATUS_STAGE_MATCHING)};
    EXPECT_EQ(matchDayText(paused, 0), std::nullopt) << "a stage with the paused flag matches none";
    const RoomInfo free{.matchFeeType = MATCH_FEE_TYPE_WEALTH, .matchFeeValue = 0};
    EXPECT_EQ(matchFeeText(free), "免费");
}

TEST(MatchRows, TheListOrdersBySortKeyThenFillUpsFirstThenTheLaterStart) {
    const auto daemon = [](int id, int sortKey, MatchSignMode mode, UnixTime start) {
        auto made = std::make_shared<MatchRoomDaemon>(
            RoomInfo{.id = id, .scoreType = ScoreType::MATCH, .matchSignMode = mode, .validTime = start});
        made->setSort(sortKey);
        return std::shared_ptr<MatchDaemon>(made);
    };
    // Key -1 puts 4 first, and key 9 puts 5 last in spite of its MATCHERS mode. Among the three
    // with key 5, 3 leads by its mode, then 2 with start 3000 comes before 1 with start 1000.
    std::vector<std::shared_ptr<MatchDaemon>> daemons{
        daemon(1, 5, MATCH_SIGN_MODE_TIMECTRL, 1000), daemon(2, 5, MATCH_SIGN_MODE_TIMECTRL, 3000),
        daemon(3, 5, MATCH_SIGN_MODE_MATCHERS, 0), daemon(4, -1, MATCH_SIGN_MODE_TIMECTRL, 0),
        daemon(5, 9, MATCH_SIGN_MODE_MATCHERS, 0)};
    sortMatchDaemons(daemons);
    std::vector<int> order;
    order.reserve(daemons.size());
    for (const auto& one : daemons)
        order.push_back(one->roomId());
    EXPECT_EQ(order, (std::vector<int>{4, 3, 2, 1, 5}));
}

TEST(MatchRows, AStartTodayReadsTodayAndAnItemFeeOfAnUnknownItemLeavesTheText) {
    const UnixTime now = 1'800'000'000;
    const RoomInfo today{.validTime = now + 60};
    EXPECT_EQ(matchDayText(today, now), "今天");
    const RoomInfo later{.validTime = now + 3 * kSecondsPerDay};
    // The expected text goes through local-time formatting as well, so the case does not depend on
    // the machine's time zone.
    EXPECT_EQ(matchDayText(later, now), formatLocalTime(now + 3 * kSecondsPerDay, "%m月%d日"));
    EXPECT_EQ(matchConditionText(later), formatLocalTime(now + 3 * kSecondsPerDay, "%H:%M"));
    const RoomInfo item{.matchFeeType = MATCH_FEE_TYPE_ITEM, .matchFeeValue = 3, .matchFeeCount = 1};
    EXPECT_EQ(matchFeeText(item), std::nullopt);
}

TEST(MatchTimer, ALetGoCountdownRestsAtTheNearestEdge) {
    const Size screen{1000, 600};
    const Size timer{150, 64};
    // The position is the timer's lower left corner, so the far edges leave room for its size:
    // 1000 - 150 = 850 on the right and 600 - 64 = 536 at the top. The other coordinate stays as
    // it was.
    EXPECT_EQ(snapToEdge({900, 300}, screen, timer), (Vec2{850, 300}));
    EXPECT_EQ(snapToEdge({500, 60}, screen, timer), (Vec2{500, 0}));
    EXPECT_EQ(snapToEdge({100, 560}, screen, timer), (Vec2{100, 536})) << "upper half, nearer the top";
}

} // namespace
} // namespace veruvu::testing
