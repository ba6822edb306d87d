/*
 * Checks the rules behind the progress quests: how full the bar is, where the boxes stand, which
 * rewards are listed and how a claim is written. The functions are called directly with small
 * records built in the tests, and no screen is opened. Missing counts and empty lists are tried
 * beside the normal cases, because these records have optional fields.
 */
#include "hall/ui/activity/ProgressQuestRules.h"

#include "hall/config/ClientString.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

TEST(ProgressQuestRules, EachReachedDemandFillsOneSegmentAndTheNextFillsInProportion) {
    struct Case {
        Amount score;
        std::vector<Amount> demands;
        double percent;
    };
    // Segments are equally wide whatever their demands. A score of 25 fills two of three and has
    // gone 5 of the 20 from 20 to 40, so 66.67 + 8.33 = 75 percent. Without demands, or with only
    // zeros, the bar stays empty.
    const Case cases[] = {
        {25, {10, 20, 40}, 2 * 100.0 / 3 + 5.0 / 20 * 100.0 / 3},
        {40, {10, 20, 40}, 100},
        {99, {10, 20, 40}, 100},
        {5, {10}, 50},
        {10, {10}, 100},
        {0, {10, 20}, 0},
        {-3, {10, 20}, 0},
        {5, {}, 0},
        {5, {0}, 0},
        {5, {0, 0}, 0},
        // A demand below the one before counts as reached with it.
        {15, {10, 5, 20}, 2 * 100.0 / 3 + 10.0 / 15 * 100.0 / 3},
    };
    // Compared with a tolerance, as thirds have no exact double.
    for (const auto& [score, demands, percent] : cases)
        EXPECT_NEAR(barPercent(score, demands), percent, 1e-9) << score << " of " << demands.size();
}

TEST(ProgressQuestRules, BoxesStandAtTheEndsOfTheirSegments) {
    // Boxes count from 1, and the position is the box's share of the width: box 1 of 3 on 600
    // stands at 200.
    EXPECT_DOUBLE_EQ(boxPosition(1, 1, 600), 600);
    EXPECT_DOUBLE_EQ(boxPosition(1, 3, 600), 200);
    EXPECT_DOUBLE_EQ(boxPosition(3, 3, 600), 600);
}

TEST(ProgressQuestRules, AQuestWithoutEventsNeedsAndReachesNothing) {
    QuestRecord quest;
    EXPECT_EQ(demandOf(quest), 0);
    EXPECT_EQ(progressText(quest), "(0/0)");
    // A missing current count is written as 0, just like a missing event.
    quest.Events.push_back({.EventCount = 6, .CurrentCount = std::nullopt});
    EXPECT_EQ(progressText(quest), "(0/6)");
}

class RewardLinesTest : public ::testing::Test {
protected:
    Driver driver;
};

TEST_F(RewardLinesTest, ABoxPromisesNoBlankLineAndAnEmptyPackageShowsTheBox) {
    QuestRecord quest;
    quest.Package = QuestPackage{.Name = "对局宝箱", .PackageItem = {}};
    const auto boxed = rewardRowsOf(quest, 2);
    ASSERT_EQ(boxed.size(), 1u);
    EXPECT_EQ(boxed[0].picture, "activities/uibehave_3/images/process_activity/box_fever.png");
    EXPECT_EQ(boxed[0].text, "对局宝箱");

    // Of these five only the first and the last give a row. The second has no amount, the third
    // has an amount of 0, and the fourth has an amount but no name to show. The first needs no
    // name, since its text is built from the amount and the wealth word.
    quest.Package->PackageItem = {
        {.PackageType = 0, .Param1 = 2000, .Param2 = std::nullopt, .Name = ""},
        {.PackageType = 11, .Param1 = std::nullopt, .Param2 = std::nullopt, .Name = ""},
        {.PackageType = 0, .Param1 = 0, .Param2 = std::nullopt, .Name = ""},
        {.PackageType = 9, .Param1 = 1, .Param2 = std::nullopt, .Name = ""},
        {.PackageType = 9, .Param1 = 1, .Param2 = std::nullopt, .Name = "神秘礼包"},
    };
    const auto rows = rewardRowsOf(quest, 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, "2000" + std::string(ClientString::STRING_SCORE_TYPE_WEALTH));
    EXPECT_TRUE(rows[0].naturalSize);
    EXPECT_EQ(rows[1].text, "神秘礼包");
    EXPECT_EQ(rows[1].picture, "images/Package3/default.png");
}

TEST_F(RewardLinesTest, AClaimShowsOnlyWhatCameWithACount) {
    ActivityRewardAnswer answer{.IsSuccess = true, .Message = "", .Items = {}};
    EXPECT_TRUE(claimRewardsOf(answer).empty());
    // A missing count and a count of 0 are dropped alike, which leaves the first and the last
    // item. Their names are empty, so the name expected below has to come from the item type.
    answer.Items = {
        {.ItemType = 11, .ItemCount = 5, .ItemId = std::nullopt, .ItemName = ""},
        {.ItemType = 0, .ItemCount = std::nullopt, .ItemId = std::nullopt, .ItemName = ""},
        {.ItemType = 4, .ItemCount = 0, .ItemId = std::nullopt, .ItemName = ""},
        {.ItemType = 4, .ItemCount = 2, .ItemId = std::nullopt, .ItemName = ""},
    };
    const auto rewards = claimRewardsOf(answer);
    ASSERT_EQ(rewards.size(), 2u) << "no \"/0\" line";
    EXPECT_EQ(rewards[0].wealth, 5);
    EXPECT_EQ(rewards[0].img, "images/Task3/diamond.png");
    EXPECT_EQ(rewards[1].name, "奖券");
    EXPECT_FALSE(rewards[1].ignoreImg);
}

TEST(ProgressQuestRules, TheSessionKeyIsFormEncoded) {
    // The key holds characters with a meaning in a form: a bare & would end the field and a bare +
    // would be read as a space. Type is not passed in; the function adds it.
    const auto form = questClaimForm(7, "a+b/c=&d", 1003, 299, 1201);
    EXPECT_EQ(form.text(), "Uid=7&Key=a%2Bb%2Fc%3D%26d&AppId=1003&GameId=299&Type=6&QuestId=1201");
}

} // namespace veruvu::testing
