/*
 * Calls the rules behind the task and sign-in screens directly, with records written out by hand,
 * and compares what they return. No screen is opened here: the rules turn quest lists, amounts,
 * dates and rewards into row orders, bar shares, slot looks, labels and popup lines. The cases are
 * independent of one another and lean on the edges, such as a target of zero, an empty list, a sum
 * that overflows or a missing name. Two tests also start a Driver, one of them to read its clock.
 */
#include "hall/ui/task/TaskRules.h"

#include "hall/ui/task/ActivePointPanel.h"
#include "hall/ui/task/SignInLayer.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <limits>

namespace veruvu::testing {

namespace {

using ServiceString::QuestDefine::QUEST_STATUS_ACCEPT;
using ServiceString::QuestDefine::QUEST_STATUS_SUCCESS;

// Fields not named here keep their defaults, so such a quest has neither events nor a package.
// Designated initialisers must follow the order in which QuestRecord declares its fields.
QuestRecord quest(int id, ServiceString::QuestDefine::QuestStatus status, bool rewarded = false) {
    return {.QuestId = id, .Status = status, .Rewarded = rewarded};
}

} // namespace

TEST(TaskRules, ClaimableRowsComeFirstThenTheOnesInProgressThenTheRewarded) {
    // A in progress, B claimable, C rewarded, D claimable, E in progress.
    const QuestList quests{quest(1, QUEST_STATUS_ACCEPT), quest(2, QUEST_STATUS_SUCCESS),
                           quest(3, QUEST_STATUS_SUCCESS, true), quest(4, QUEST_STATUS_SUCCESS),
                           quest(5, QUEST_STATUS_ACCEPT)};
    // The result holds indices into quests, not quest ids. Indices 3 and 1 are the claimable rows,
    // 4 and 0 those in progress, 2 the rewarded one, so within a group the later entry comes
    // first.
    EXPECT_EQ(taskRowOrder(quests), (std::vector<std::size_t>{3, 1, 4, 0, 2}));
    EXPECT_TRUE(canClaim(quests[1]));
    EXPECT_FALSE(canClaim(quests[0]));
    // This quest has the success status too; its Rewarded flag alone rules the claim out.
    EXPECT_FALSE(canClaim(quests[2]));
    EXPECT_FALSE(canClaim(QuestRecord{}));
}

TEST(TaskRules, ABarOfNoTargetStaysEmpty) {
    // A target of zero must be caught before the division. Past the target the share is capped, so
    // 12 of 10 gives 1 and not 1.2.
    EXPECT_EQ(filledShare(3, 0), 0);
    EXPECT_EQ(filledShare(0, 10), 0);
    EXPECT_EQ(filledShare(5, 10), 0.5);
    EXPECT_EQ(filledShare(12, 10), 1);
    EXPECT_EQ(targetOf(QuestRecord{}), 0) << "a task without events";
}

TEST(TaskRules, TheActivityBarFillsOneEqualSegmentPerBox) {
    const std::vector<Amount> targets{20, 50, 80, 120};
    // Four boxes make segments of 25 percent, however far apart their targets lie. 65 points are
    // halfway from 50 to 80, hence 50 + 12.5 = 62.5; 100 are halfway from 80 to 120, hence 75 +
    // 12.5 = 87.5. Points beyond the last target stay at 100.
    const std::pair<Amount, double> cases[] = {{0, 0},      {50, 50},   {65, 62.5},
                                               {100, 87.5}, {120, 100}, {500, 100}};
    for (const auto& [points, percent] : cases)
        EXPECT_DOUBLE_EQ(activePercent(points, targets), percent) << points << " points";
    EXPECT_EQ(activePercent(40, {}), 0);
}

TEST(TaskRules, ReliefIsForWhoeverHoldsLessThanItsAmountInWalletAndBank) {
    constexpr Amount kMost = std::numeric_limits<Amount>::max();
    const ReliefWealthInfo relief{.Wealth = 1000};
    const struct {
        Amount wallet, bank;
        bool poor;
    } cases[] = {{0, 0, true}, {600, 399, true}, {600, 400, false}, {kMost, 0, false}, {kMost, kMost, false}};
    // The limit itself is excluded: 600 + 399 = 999 is below 1000, while 600 + 400 is not. Two
    // purses of kMost have a sum that no Amount can hold, so the rule must reach its answer
    // without being misled by an overflow.
    for (const auto& [wallet, bank, poor] : cases)
        EXPECT_EQ(isPoorEnoughForRelief(relief, wallet, bank), poor) << wallet << " and " << bank;
    EXPECT_FALSE(isPoorEnoughForRelief({}, 0, 0)) << "an answer that names no amount";
}

TEST(TaskRules, SignedTodayComparesLocalDays) {
    Driver driver;
    const UnixTime now = driver.clock().now();
    // One hour back is still the same local day provided that the Driver's clock starts at least
    // an hour after local midnight.
    EXPECT_TRUE(isSignedToday({.Today = now, .SignInDates = {now - kSecondsPerHour}}));
    EXPECT_FALSE(isSignedToday({.Today = now + kSecondsPerDay, .SignInDates = {now}}));
    EXPECT_FALSE(isSignedToday({.Today = now}));
}

TEST(TaskRules, TheSignInStripMarksTheRunAndTheNextDay) {
    using Background = SignInSlotLook::Background;
    // The first argument is the length of the run, the second whether today is already part of it.
    // Slots are indexed from zero, so with no run the slot at 0 is today's.
    const auto fresh = signInSlotLooks(0, false);
    EXPECT_EQ(fresh[0].background, Background::Today);
    EXPECT_FALSE(fresh[0].marked);
    EXPECT_EQ(fresh[1].background, Background::Layout);

    const auto twoToday = signInSlotLooks(2, true);
    EXPECT_TRUE(twoToday[0].marked && twoToday[0].faded && twoToday[1].marked);
    EXPECT_EQ(twoToday[2].background, Background::NextDay);
    EXPECT_FALSE(twoToday[2].marked);
    // The same run of two without today's sign-in: the slot at index 2 is now the one to sign
    // today, where it was the next day's above.
    EXPECT_EQ(signInSlotLooks(2, false)[2].background, Background::Today);

    const auto long_ = signInSlotLooks(7, true);
    EXPECT_TRUE(long_[3].marked);
    EXPECT_TRUE(long_[4].marked && long_[4].faded && long_[4].runLabel);
    // The slot at index 4 carries the run label in both cases, but is marked and faded only once
    // today is signed, so a day still open does not look done.
    const auto longNotToday = signInSlotLooks(7, false);
    EXPECT_FALSE(longNotToday[4].marked || longNotToday[4].faded);
    EXPECT_TRUE(longNotToday[4].runLabel);
}

TEST(TaskRules, ADaySlotWithoutItsOwnEntryTakesTheNameOfTheRewardOfItsNumberBelowTheLast) {
    const std::vector<SignInReward> three{{"一"}, {"二"}, {"三"}};
    const std::vector<SignInReward> unnamed{{"一"}, {""}, {"三"}};
    const std::vector<SignInReward> none;
    const std::vector<SignInReward> six{{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}};
    struct Case {
        // A reference, so the vectors above must outlive the table; the braces in the table copy
        // no rewards.
        const std::vector<SignInReward>& rewards;
        int slot;
        std::optional<std::string> label;
    };
    // Slots count from one here. A label needs a slot below both the number of rewards and five,
    // and a name that is not empty: slot 4 of six gives "4", slot 5 of six gives nothing.
    const Case cases[] = {
        {three, 1, "一"},           {three, 2, "二"}, {three, 3, std::nullopt}, // 3 is not below 3
        {unnamed, 2, std::nullopt}, {six, 4, "4"},    {six, 5, std::nullopt},   // 5 is not below 5
        {none, 1, std::nullopt},
    };
    for (const auto& [rewards, slot, label] : cases)
        EXPECT_EQ(rewardDayLabel(rewards, slot), label) << rewards.size() << " rewards, slot " << slot;
}

TEST(TaskRules, AClaimPopupShowsTheFirstCountThenTheItemsAndNoEmptyLine) {
    Driver driver;
    const auto full =
        claimRewards({.IsSuccess = true,
                      .WealthCount = 500,
                      .DiamondCount = 10,
                      .Items = {{.ItemId = 2, .ItemCount = 1}, {.ItemId = 999, .ItemCount = 3}}});
    // One line for the currency and one for each of the two items. The 500 coins get no line of
    // their own, because the diamonds take the single currency line.
    ASSERT_EQ(full.size(), 3u);
    EXPECT_EQ(full[0].wealth, 10) << "diamonds come before coins";
    EXPECT_EQ(full[0].img, "images/Task3/diamond.png");
    EXPECT_EQ(full[2].img, "images/Package3/default.png") << "an item without a picture";

    const auto itemsOnly = claimRewards({.IsSuccess = true, .Items = {{.ItemId = 3, .ItemCount = 2}}});
    ASSERT_EQ(itemsOnly.size(), 1u) << "no line of nothing before the items";
    EXPECT_EQ(itemsOnly[0].wealth, 2);
    EXPECT_TRUE(claimRewards({.IsSuccess = true}).empty());
    // One item has an explicit count of zero and the other leaves its count out; both are dropped,
    // which leaves the line of the coins.
    const auto uncounted = claimRewards(
        {.IsSuccess = true, .WealthCount = 500, .Items = {{.ItemId = 3, .ItemCount = 0}, {.ItemId = 2}}});
    ASSERT_EQ(uncounted.size(), 1u) << "an item of no count gets no line of 0";
    EXPECT_EQ(uncounted[0].wealth, 500);
}

TEST(TaskRules, TheGoLinkCarriesTheTaskId) {
    // The link already has a query, so the id is joined with an ampersand. Without a link the
    // result is nullopt and not a bare id.
    EXPECT_EQ(goUrlOf({.QuestId = 77, .DoQuestUrl = "vavuzu://goto_game?gameid=5"}),
              "vavuzu://goto_game?gameid=5&questId=77");
    EXPECT_EQ(goUrlOf({.QuestId = 77}), std::nullopt);
}

} // namespace veruvu::testing
