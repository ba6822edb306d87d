/*
 * Reads the shipped configuration through the manager and checks that its lists are filled and
 * agree with one another. The pack and list checks of the loop run for two app channels, the rest
 * once on the manager fetched after it. Expected counts, ids and orders stand here as literals, so
 * a change to the shipped data needs the matching change in this test.
 */
#include "ConfigFixture.h"

#include <set>

namespace veruvu::testing {

namespace {

/// One money unit buys ten of the second currency, which buys a thousand wealth each.
constexpr Amount kVbPerMoneyUnit = 10;

} // namespace

using ShippedFilesTest = ConfigTest;

TEST_F(ShippedFilesTest, EveryFileReadsWholeAndAgreesWithItself) {
    for (const auto* appChannel : {"release", "huawei"}) {
        channel = appChannel;
        auto& mgr = config(true);
        for (const auto* packs : {&mgr.getRechargeJson(), &mgr.getDiamondJson()}) {
            ASSERT_FALSE(packs->empty()) << appChannel;
            // A price of 2.5 must come with 25; the cast drops any fraction before the comparison.
            for (const auto& pack : *packs)
                EXPECT_EQ(pack.vb, static_cast<Amount>(pack.price * kVbPerMoneyUnit)) << pack.name;
        }
        EXPECT_FALSE(mgr.getVBJson().empty());
        EXPECT_FALSE(mgr.coinFirstRecharges().empty());
        EXPECT_FALSE(mgr.vbFirstRecharges().empty());
        EXPECT_FALSE(mgr.getActivityJson().empty());
        EXPECT_FALSE(mgr.getAdsJson().empty());
        EXPECT_TRUE(mgr.getExtraActivityJson());
    }

    // The loop leaves `channel` at "huawei", so the checks below run with that channel.
    auto& mgr = config(true);
    std::set<int> awardIds, prizeIds;
    for (const auto& award : mgr.getAwardJson())
        awardIds.insert(award.id);
    for (const auto& prize : mgr.getPrizeJson())
        prizeIds.insert(prize.prizeId);
    // Sets ignore order and repeats, but an id found on one side only fails.
    EXPECT_EQ(awardIds, prizeIds);

    for (const auto* wheel : {&mgr.getLotteryJson(), &mgr.getCollectionLotteryJson()}) {
        const auto miss =
            std::ranges::find(wheel->LotteryItems, wheel->NotHitItem, &LotteryItem::LotteryItemId);
        // Stops the test when the id names no item, because `miss` is dereferenced next.
        ASSERT_NE(miss, wheel->LotteryItems.end());
        EXPECT_EQ(miss->ItemType, 0);
    }
    EXPECT_GT(mgr.getLotteryJson().MaxCount, 0);

    const auto& gifts = mgr.getFirstRechargeJson().reward;
    EXPECT_TRUE(std::ranges::any_of(
        gifts, [](const auto& gift) { return gift.itemId == HallConstants::ITEM_BIG_HORN; }));

    std::vector<std::string> popups;
    for (const auto& popup : mgr.getPopupJson())
        popups.push_back(popup.event);
    EXPECT_EQ(popups, (std::vector<std::string>{"signIn", "activity", "task", "lottery", "guide"}));

    const auto& names = mgr.getAllBtnNameJson();
    // Going through a set makes a repeated name lower the count.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 19u);
    EXPECT_EQ(mgr.getBottomBtnsCount(), 7);
    EXPECT_EQ(mgr.getSignInJson().SignInDisplayInfo.size(), 5u);
    EXPECT_EQ(mgr.getTaskCfg().front().CategoryId, 1);
    EXPECT_TRUE(mgr.taskGift());
    EXPECT_EQ(mgr.getApproachJson().front().approachId, 1);
    EXPECT_FALSE(mgr.getGeographyJson().front().Provinces.empty());
    EXPECT_EQ(mgr.getPaymentJson().size(), 2u);
    EXPECT_EQ(mgr.getFaceJson(), 10);
    EXPECT_EQ(mgr.getBlackPayChannelJson().BlackPayChannel.size(), 1u);
    EXPECT_FALSE(contains(mgr.getShareInfo().text, "$GameName$"));

    mgr.loadConfig();
    EXPECT_EQ(mgr.wechatPublicNum(), "黑五棋牌");
}

} // namespace veruvu::testing
