/*
 * Tests the lottery wheels from the client's request to the centre's store. A rigged resource
 * folder fixes which slot each wheel draws, so a test knows the prize beforehand and can check the
 * answer, the purse and the stored rows against it. Answers are awaited on the hall's bus, while
 * balances and counts come directly from the ledger and the store. Two further tests need no rig:
 * one compares the shipped wheels of client and centre, the other the ordering of version numbers.
 */
#include "local/web/LotteryServices.h"

#include "hall/config/ConfigMgr.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/Myself.h"
#include "local/LocalCentre.h"
#include "local/store/Ledger.h"
#include "local/web/BusAnswer.h"
#include "local/web/LotteryRig.h"
#include "local/web/QuestBook.h"
#include "local/web/UpdateServices.h"
#include "support/Driver.h"
#include "support/Login.h"
#include "support/PlayerLedger.h"

#include <gtest/gtest.h>

#include <set>

namespace veruvu::testing {

namespace {

using namespace HallEventType;
using local::Purse;

constexpr int kOrdinary = 1;
constexpr int kCollection = 2;
constexpr Amount kFee = 20000;

/// The wheels as the centre serves them to the ready account, asked through the hall's client, with a
/// centre that draws the coins slot 11 on the free wheel and the playing cards on the paid one.
class LotteryServicesTest : public ::testing::Test {
protected:
    LotteryServicesTest() { testing::logInWithBoundMobile(driver); }

    template <class T>
    ApiAnswer<T> answerOf(Event<ApiAnswer<T>> event, const std::function<void()>& send) {
        return awaitBusAnswer(driver, event, send);
    }
    ApiAnswer<LotteryDrawAnswer> draw(int lotteryId) {
        return answerOf(EVENT_LOTTERY_BTN_CLICK, [=] { theVqApiRequest->requestLottery(lotteryId); });
    }
    // Asks the centre afresh each time, since the draws left come with the user's login info;
    // gives nothing when the free wheel is not in the list.
    std::optional<int> drawsLeft() {
        const auto info = answerOf(EVENT_USER_LOGIN_INFO, [] { theVqApiRequest->requestUserLoginInfo(); });
        for (const auto& lottery : info.data->Lottery)
            if (lottery.Id == kOrdinary)
                return lottery.Count;
        return std::nullopt;
    }
    template <class F>
    auto inStore(F&& request) {
        return driver.app().localCentre().store().transact(std::forward<F>(request));
    }
    Amount balance(Purse purse) { return ledgerBalance(driver, purse); }
    void setWealth(Amount wealth) { setLedgerBalance(driver, Purse::Wealth, wealth); }
    // The statement must have exactly one placeholder, for the user's id, and give a row even when
    // nothing matches, as COUNT does, because the row is read unchecked.
    std::int64_t countOf(std::string_view sql) {
        return inStore([&](local::Transaction& transaction) {
            return transaction.row(sql, {theMyself->GetId()})->integer(0);
        });
    }

    // Must stand before the driver: the folder has to be written before the driver is given it as
    // a resource folder, and it is removed only after the driver is gone.
    LotteryRig rig{11, 27, kFee};
    Driver driver{{.extraResourceFolders = {rig.folder()}}};
};

} // namespace

TEST_F(LotteryServicesTest, FreeDrawsCountAgainstTheDayAndComeBackTomorrow) {
    // The account has a bound mobile, yet only the 3 daily draws count, because the rig's default
    // rules give no bonus draws.
    ASSERT_EQ(drawsLeft(), 3);
    const Amount before = balance(Purse::Wealth);
    for (const int left : {2, 1, 0}) {
        const auto answer = draw(kOrdinary);
        ASSERT_TRUE(answer.succeeded()) << answer.message().value_or("");
        EXPECT_EQ(answer.data->ItemId, 11);
        EXPECT_EQ(answer.data->Opportunities, left);
    }
    // The rig pays a coin slot its id times 1000, so slot 11 gives 11000 for each of the three
    // draws.
    EXPECT_EQ(balance(Purse::Wealth), before + 3 * 11000);
    const auto refused = draw(kOrdinary);
    EXPECT_FALSE(refused.succeeded());
    EXPECT_EQ(refused.message(), "今天的抽奖机会已经用完了");
    EXPECT_EQ(balance(Purse::Wealth), before + 3 * 11000);

    // One day in seconds, which brings the free draws back.
    driver.clock().advance(86400);
    EXPECT_EQ(drawsLeft(), 3);
}

/// The free wheel as the centre ships it: one free draw a day, bonus draws for hands and a bound mobile,
/// three draws a day at most.
TEST(LotteryBonusTest, TheApproachesEarnBonusDrawsThatOutlastTheDayWithinItsCap) {
    LotteryRig rig{
        11, 27, kFee, 0,
        Json{{"dailyDraws", 1}, {"maxDrawsADay", 3}, {"handsPerBonusDraw", 5}, {"mobileBonusDraws", 1}}};
    Driver driver{{.extraResourceFolders = {rig.folder()}}};
    testing::logInWithBoundMobile(driver);
    const auto left = [&] {
        const auto info =
            awaitBusAnswer(driver, EVENT_USER_LOGIN_INFO, [] { theVqApiRequest->requestUserLoginInfo(); });
        return info.data->Lottery.at(0).Count;
    };
    const auto drawOnce = [&] {
        return awaitBusAnswer(driver, EVENT_LOTTERY_BTN_CLICK, [] { theVqApiRequest->requestLottery(1); });
    };
    const auto spent = [&] {
        return driver.app().localCentre().store().transact([&](local::Transaction& transaction) {
            return transaction
                .row("SELECT COUNT(*) FROM lottery_bonus_draws WHERE user_id = ?", {theMyself->GetId()})
                ->integer(0);
        });
    };
    const auto play = [&](int hands) {
        driver.app().localCentre().store().transact([&](local::Transaction& transaction) {
            // The hands go straight into the store, with no game played, and all in one
            // transaction.
            for (int hand = 0; hand < hands; ++hand)
                local::recordHand(transaction, driver.app().localCentre().ledger(), theMyself->GetId(),
                                  false);
        });
    };
    EXPECT_EQ(left(), 2) << "the day's free draw and one for the bound mobile";
    // Four hands are one short of the five that earn a draw. The next single hand completes them,
    // which also shows that hands add up over separate transactions.
    play(4);
    EXPECT_EQ(left(), 2);
    play(1);
    EXPECT_EQ(left(), 3) << "five hands earn a draw";
    // Ten hands have now earned two draws. With the free one and the mobile's that makes 4, but no
    // more than 3 can be used in a day.
    play(5);
    EXPECT_EQ(left(), 3) << "the day's cap holds the fourth back";

    for (const int opportunities : {2, 1, 0}) {
        const auto answer = drawOnce();
        ASSERT_TRUE(answer.succeeded()) << answer.message().value_or("");
        EXPECT_EQ(answer.data->Opportunities, opportunities);
    }
    // Three draws were made, one free and two bonus. Had the bonus draws gone first, all three
    // would be spent and none left for tomorrow.
    EXPECT_EQ(spent(), 2) << "the free draw goes first";
    EXPECT_FALSE(drawOnce().succeeded()) << "three a day at most";

    driver.clock().advance(86400);
    // Three bonus draws were earned and two spent, so one remains beside the new day's free draw:
    // 1 + 1 = 2.
    EXPECT_EQ(left(), 2) << "a new free draw and the bonus one left over";
}

TEST_F(LotteryServicesTest, APaidDrawIsChargedAndItsPhysicalPrizeWaitsToBeClaimed) {
    // The request for the fee names no wheel; which one it asks about is taken from here.
    theHallDataMgr->collectionLotteryId = kCollection;
    const auto fee = answerOf(EVENT_LOTTERY_FEE_TYPE, [] { theVqApiRequest->requestLotteryFeeType(); });
    ASSERT_TRUE(fee.succeeded());
    EXPECT_EQ(fee.data->FeeType, 1);
    EXPECT_EQ(fee.data->FeeValue, kFee);

    // Enough for one draw with 5 coins over, so the second draw below must be refused for its
    // price.
    setWealth(kFee + 5);
    // Counted beforehand because the account may already hold such a prize; the check afterwards
    // is on the difference.
    const auto prizesBefore =
        countOf("SELECT COUNT(*) FROM won_prizes WHERE user_id = ? AND template_id = 1003");
    const auto won = draw(kCollection);
    ASSERT_TRUE(won.succeeded()) << won.message().value_or("");
    EXPECT_EQ(won.data->ItemId, 27);
    // A paid wheel has no daily allowance, so its answer carries no number of draws left.
    EXPECT_FALSE(won.data->Opportunities);
    EXPECT_EQ(balance(Purse::Wealth), 5);
    EXPECT_EQ(countOf("SELECT COUNT(*) FROM won_prizes WHERE user_id = ? AND template_id = 1003"),
              prizesBefore + 1);

    const auto refused = draw(kCollection);
    EXPECT_FALSE(refused.succeeded());
    EXPECT_EQ(balance(Purse::Wealth), 5) << "a refused draw charges nothing";
    // Only the paid draw was recorded; the refused one left no row.
    EXPECT_EQ(countOf("SELECT COUNT(*) FROM lottery_draws WHERE user_id = ?"), 1);

    const auto winners = answerOf(EVENT_LOTTERY_DRAW_RESULT,
                                  [] { theVqApiRequest->requestLotteryDrawResults(true, kCollection); });
    ASSERT_TRUE(winners.succeeded());
    ASSERT_FALSE(winners.data->Records.empty());
    // The player's own win, just made, heads the list.
    EXPECT_EQ(winners.data->Records.front().Nickname, theMyself->GetNickname());
    EXPECT_EQ(winners.data->Records.front().ItemName, "奖品27");
}

TEST_F(LotteryServicesTest, UnknownWheelsAreRefused) {
    EXPECT_EQ(draw(99).message(), "该抽奖活动不存在");
    // Points the fee request at the free wheel, for which the rig sets no fee.
    theHallDataMgr->collectionLotteryId = kOrdinary;
    const auto fee = answerOf(EVENT_LOTTERY_FEE_TYPE, [] { theVqApiRequest->requestLotteryFeeType(); });
    EXPECT_FALSE(fee.succeeded()) << "the free wheel has no price";
}

TEST(LotteryBookTest, TheShippedWheelsOfClientAndCentreHoldTheSameSlots) {
    // Started without a rig, so that both sides load the shipped data.
    Driver driver;
    const auto book = local::loadLotteryBook();
    for (const auto* wheel : {&theConfigMgr->getLotteryJson(), &theConfigMgr->getCollectionLotteryJson()}) {
        const auto* served = book.wheel(wheel->LotteryId);
        // Stops the test here when the centre lacks the wheel, since the pointer is dereferenced
        // below.
        ASSERT_TRUE(served) << wheel->LotteryId;
        std::set<int> client, centre;
        for (const auto& item : wheel->LotteryItems)
            client.insert(item.LotteryItemId);
        for (const auto& slot : served->items) {
            centre.insert(slot.lotteryItemId);
            const auto item =
                std::ranges::find(wheel->LotteryItems, slot.lotteryItemId, &LotteryItem::LotteryItemId);
            ASSERT_NE(item, wheel->LotteryItems.end());
            // The kind of item that the client shows must agree with what the centre gives: type 0
            // for a slot that pays nothing, and type 2 for one with a prize template.
            EXPECT_EQ(slot.paysNothing(), item->ItemType == 0) << slot.name;
            EXPECT_EQ(slot.prizeTemplateId != 0, item->ItemType == 2) << slot.name;
        }
        // The loop has shown that each slot of the centre exists at the client; comparing the sets
        // also catches a slot that only the client has.
        EXPECT_EQ(client, centre);
    }
    const auto* free = book.wheel(theConfigMgr->getLotteryJson().LotteryId);
    EXPECT_EQ(free->maxDrawsADay, theConfigMgr->getLotteryJson().MaxCount) << "both cap the day alike";
    EXPECT_LT(free->dailyDraws, free->maxDrawsADay) << "the day leaves room for the bonus draws";
}

TEST(UpdateVersionTest, OnlyALaterReleaseIsNewer) {
    EXPECT_TRUE(local::isNewerVersion("3.2.0", "3.1.0"));
    EXPECT_TRUE(local::isNewerVersion("3.10", "3.9.9"));
    EXPECT_TRUE(local::isNewerVersion("3.1.0.1", "3.1"));
    EXPECT_FALSE(local::isNewerVersion("3.1.0", "3.1.0"));
    EXPECT_FALSE(local::isNewerVersion("3.1", "3.1.0"));
    EXPECT_FALSE(local::isNewerVersion("2.9.9", "3.0"));
}

} // namespace veruvu::testing
