#include "hall/ui/match/MatchRows.h"

#include "hall/ui/match/MatchTimerLayer.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using namespace HallConstants;

TEST(MatchRows, TheCountdownShowsMinutesAndSecondsAndNothingBelowZero) {
    for (const auto& [seconds, shown] : std::vector<std::pair<int, std::string>>{
             {75, "01.15"}, {59, "00.59"}, {0, "00.00"}, {-3, "00.00"}, {6000, "100.00"}})
        EXPECT_EQ(matchTimerText(seconds), shown) << seconds;
}

TEST(MatchRows, RewardLinesSplitIntoPlaceAndTaggedCounts) {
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

TEST(MatchTimer, ALetGoCountdownRestsAtTheNearestEdge) {
    const Size screen{1000, 600};
    const Size timer{150, 64};
    EXPECT_EQ(snapToEdge({900, 300}, screen, timer), (Vec2{850, 300}));
    EXPECT_EQ(snapToEdge({500, 60}, screen, timer), (Vec2{500, 0}));
    EXPECT_EQ(snapToEdge({100, 560}, screen, timer), (Vec2{100, 536})) << "upper half, nearer the top";
}

} // namespace
} // namespace veruvu::testing
