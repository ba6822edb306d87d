/*
 * Tests the centre's quests, daily sign-in and relief payments, mostly by handing requests to its
 * web router and reading the JSON that comes back. The fixture logs a guest in first, because
 * every such request carries his id and session key. Hands are recorded in the store instead of
 * being played, days pass by moving the driver's clock, and payments are checked in the ledger.
 * Two tests look at the number of waiting rewards that the running client keeps, which has to
 * follow hands, claims, shares and the change of day.
 */
#include "base/Json.h"
#include "base/Text.h"
#include "engine/storage/Codecs.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/HallDataMgr.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/host/LocalConfig.h"
#include "local/store/Ledger.h"
#include "local/web/LocalWebApi.h"
#include "local/web/QuestBook.h"
#include "support/Driver.h"
#include "support/PlayerLedger.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using local::Purse;

/// A guest logged in to the real centre, whose web API is called straight through its router.
class QuestCentreTest : public ::testing::Test {
protected:
    // Settles once so that the app's start is over before the login, and again so that the session
    // key is there before a test makes its first call.
    QuestCentreTest() {
        driver.settle();
        thePlazaController->setLoginType(ServiceString::GlobalDef::LoginType::LOGIN_T_GUEST);
        thePlazaController->setGuestSerialId("quest-test");
        thePlazaController->connectPlaza();
        driver.settle();
    }

    local::LocalCentre& centre() { return driver.app().localCentre(); }

    Json call(std::string_view method, const std::string& path, const std::string& query = {}) {
        // The same id and key go out under two pairs of names, so a route may read either pair.
        const std::string caller = fmt::format("Uid={}&Key={}&UserId={}&SessionKey={}", theMyself->GetId(),
                                               encodeUrl(theMyself->GetSessionKey()), theMyself->GetId(),
                                               encodeUrl(theMyself->GetSessionKey()));
        // The ampersand is added only when there is a query, so that no empty field trails behind
        // the caller's.
        const std::string fields = query.empty() ? caller : caller + "&" + query;
        const bool post = method == "POST";
        const auto reply = centre().web().router().handle(
            {std::string(method), post ? path : path + "?" + fields, post ? fields : ""});
        return parseJson(reply.body).value_or(Json());
    }
    /// The digest of the session key and the salt, in lower case.
    std::string signature() {
        // The salt is read from the centre's own configuration, so the digest here follows that
        // setting and does not repeat its value.
        return MD5String(theMyself->GetSessionKey() + centre().config().GetSetting("reliefWealthSignSalt"));
    }
    // A GET tells how many claims are left and a POST makes one. Both are signed in the same way.
    Json relief(std::string_view method) {
        return call(method, "/v2/Game/ReliefWealth", "SignKey=" + signature());
    }

    Json quest(int id) { return call("GET", "/v2/UserQuest", fmt::format("QuestId={}", id)); }
    Json claim(int id) { return call("POST", fmt::format("/v2/TaskReward/{}", id)); }

    // All the hands are booked in one transaction through recordHand, so the quests advance as
    // they would after a game without a table being opened.
    void playHands(int count, bool won) {
        centre().store().transact([&](local::Transaction& transaction) {
            for (int i = 0; i < count; ++i)
                local::recordHand(transaction, centre().ledger(), theMyself->GetId(), won);
        });
    }
    Amount balance(Purse purse) { return ledgerBalance(driver, purse); }
    void setWealth(Amount wealth) { setLedgerBalance(driver, Purse::Wealth, wealth); }

    Driver driver;
};

} // namespace

TEST_F(QuestCentreTest, AQuestAdvancesWithHandsIsPaidOnceAndStartsAgainTheNextDay) {
    // Status 1 means under way and 2 means finished. Whether the reward was taken is told apart
    // from that, by Rewarded.
    EXPECT_EQ(quest(101)["Status"], 1);
    EXPECT_EQ(claim(101)["IsSuccess"], false) << "an unfinished quest pays nothing";

    // One lost hand is enough, so this quest counts the hands played and not those won.
    playHands(1, false);
    const auto done = quest(101);
    EXPECT_EQ(done["Status"], 2);
    EXPECT_EQ(done["Rewarded"], false);
    EXPECT_EQ(done["Events"][0]["CurrentCount"], 1);

    // Wealth is compared with what it was, since a new player already holds some. The two activity
    // purses start at 0 and can be checked against 20 directly.
    const Amount wealth = balance(Purse::Wealth);
    const auto paid = claim(101);
    ASSERT_EQ(paid["IsSuccess"], true) << paid;
    EXPECT_EQ(paid["WealthCount"], 1000);
    EXPECT_EQ(balance(Purse::Wealth), wealth + 1000);
    EXPECT_EQ(balance(Purse::ActiveScore), 20);
    EXPECT_EQ(balance(Purse::WeeklyActiveScore), 20);
    EXPECT_EQ(quest(101)["Rewarded"], true);
    EXPECT_EQ(claim(101)["IsSuccess"], false) << "a quest pays once a period";

    driver.clock().advance(kSecondsPerDay);
    EXPECT_EQ(quest(101)["Status"], 1) << "a daily quest starts again";
    EXPECT_EQ(balance(Purse::ActiveScore), 0) << "the day's points go at the day's end";
    EXPECT_EQ(balance(Purse::WeeklyActiveScore), 20) << "the week's stay within the week";
    // Seven days more lead into another week, whatever day of the week it was before.
    driver.clock().advance(7 * kSecondsPerDay);
    // Only the request matters here, not its answer: the centre is asked about the player in the
    // new week before his purse is read, as it was for the new day above.
    quest(101);
    EXPECT_EQ(balance(Purse::WeeklyActiveScore), 0);
}

TEST_F(QuestCentreTest, TheLoginTellsHowManyRewardsWait) {
    EXPECT_EQ(theHallDataMgr->QuestCount, 0);
    // The hand is recorded after the first login, and the app is then restarted, so the count seen
    // below can only come from the second login.
    playHands(1, true);
    driver.restartApp();
    thePlazaController->setLoginType(ServiceString::GlobalDef::LoginType::LOGIN_T_GUEST);
    // The same serial as in the fixture's constructor, so the same guest comes back with his
    // finished task.
    thePlazaController->setGuestSerialId("quest-test");
    thePlazaController->connectPlaza();
    driver.settle();
    EXPECT_EQ(theHallDataMgr->QuestCount, 1) << "one hand finished the first task; the gift is not counted";
}

TEST_F(QuestCentreTest, ATaskFinishedDuringTheLoginIsCountedAtOnceAndItsClaimOnlyOnce) {
    // There is no restart in this test: the count has to change within the running session.
    playHands(1, true);
    driver.settle();
    EXPECT_EQ(theHallDataMgr->QuestCount, 1) << "the hand finished the first task";

    // Its reward brings the activity points that open the first box: one off, one on.
    theVqApiRequest->requestTaskReward(101);
    driver.settle();
    EXPECT_EQ(theHallDataMgr->QuestCount, 1);

    // The share is reported through the plaza session and not the web API, and the count must
    // follow it all the same: the open box makes 1, the share task 2.
    thePlazaSession->SendQuestShareWechat(104);
    driver.settle();
    EXPECT_EQ(theHallDataMgr->QuestCount, 2) << "the share finished the share task";

    // Both waiting rewards belong to the day that ends here. They drop out, and the one hand
    // played afterwards brings the count from 0 to 1.
    driver.clock().advance(kSecondsPerDay);
    playHands(1, false);
    driver.settle();
    EXPECT_EQ(theHallDataMgr->QuestCount, 1) << "a new day: the day's box and share are gone, a hand is back";
}

TEST_F(QuestCentreTest, ListsByCategoryAndTheActivityBoxesApart) {
    // Keeps the order of the answer, so the comparisons below check the order of the quests as
    // well as which ones are listed.
    const auto ids = [](const Json& list) {
        std::vector<int> result;
        for (const auto& quest : list)
            result.push_back(quest["QuestId"].get<int>());
        return result;
    };
    EXPECT_EQ(ids(call("GET", "/v2/UserTasks", "CategoryId=2")), (std::vector<int>{201, 202}));
    EXPECT_EQ(ids(call("GET", "/v2/UserTasks", "Type=7")), (std::vector<int>{701, 702, 703, 704, 751, 752}));
    const auto all = ids(call("GET", "/v2/UserTasks"));
    EXPECT_EQ(all.size(), 8u);
    EXPECT_EQ(std::ranges::count(all, 9001), 0) << "the gift is asked for by its id alone";
    // The first reward of the first quest in category 2, which is quest 201 according to the list
    // above.
    const auto item = call("GET", "/v2/UserTasks", "CategoryId=2")[0]["Package"]["PackageItem"][0];
    EXPECT_EQ(item["PackageType"], 2);
    EXPECT_EQ(item["Param1"], 3) << "an item's kind";
    EXPECT_EQ(item["Param2"], 2) << "and its count";
    EXPECT_FALSE(item["Name"].get<std::string>().empty());
    // The gift that the full list leaves out is still found by its id, while an id that belongs to
    // no quest is refused.
    EXPECT_EQ(quest(9001)["IsSuccess"], true);
    EXPECT_EQ(quest(12345)["IsSuccess"], false);
}

TEST_F(QuestCentreTest, SignsInOnceADayAndTheRunGrowsOnlyOnConsecutiveDays) {
    // One route reads the record and the other, under SignInV2, signs in. Both take the player's
    // id in the path, though call also sends it among the fields.
    const std::string info = fmt::format("/v2/SignIn/ClassId/1/UserId/{}", theMyself->GetId());
    const std::string signIn = fmt::format("/v2/SignInV2/ClassId/1/UserId/{}", theMyself->GetId());
    EXPECT_EQ(call("GET", info)["ContSignInTimes"], 0);

    const Amount wealth = balance(Purse::Wealth);
    const auto first = call("POST", signIn);
    ASSERT_EQ(first["IsSuccess"], true) << first;
    EXPECT_EQ(first["ContSignInTimes"], 1);
    EXPECT_EQ(first["HasGivenReward"].size(), 5u);
    EXPECT_EQ(balance(Purse::Wealth), wealth + 2000);
    EXPECT_EQ(call("POST", signIn)["IsSuccess"], false) << "once a day";

    driver.clock().advance(kSecondsPerDay);
    EXPECT_EQ(call("POST", signIn)["ContSignInTimes"], 2);
    const auto record = call("GET", info);
    EXPECT_EQ(record["ContSignInTimes"], 2);
    EXPECT_EQ(record["SignInDates"].size(), 2u);
    EXPECT_EQ(record["MaxContSignInTimes"], 2);

    // The last sign-in was on the second day and this is the fifth, so two days were missed. The
    // run reads 0 at once, and the next sign-in starts it at 1 instead of going on to 3.
    driver.clock().advance(3 * kSecondsPerDay);
    EXPECT_EQ(call("GET", info)["ContSignInTimes"], 0) << "a missed day breaks the run";
    EXPECT_EQ(call("POST", signIn)["ContSignInTimes"], 1);
    // A sign-in class that the centre does not know is refused and not answered with an empty
    // record.
    EXPECT_EQ(call("GET", fmt::format("/v2/SignIn/ClassId/9/UserId/{}", theMyself->GetId()))["IsSuccess"],
              false);
}

TEST_F(QuestCentreTest, ReliefIsPaidOnlyToThePoorAndOnlyWhileClaimsAreLeft) {
    EXPECT_EQ(relief("POST")["IsSuccess"], false) << "a new player holds enough";
    setWealth(100);
    EXPECT_EQ(call("POST", "/v2/Game/ReliefWealth", "SignKey=0123")["IsSuccess"], false)
        << "a claim without the signature is refused";
    // The very same digest in capitals must fail, so the comparison has to heed case.
    EXPECT_EQ(call("POST", "/v2/Game/ReliefWealth", "SignKey=" + toUpper(signature()))["IsSuccess"], false)
        << "the signature is written in lower-case digits";
    // Still the 100 set above, so neither refused claim has paid anything.
    EXPECT_EQ(balance(Purse::Wealth), 100);
    const auto paid = relief("POST");
    ASSERT_EQ(paid["IsSuccess"], true) << paid;
    // Two of the day's three claims are left, so the three refused attempts above have used none
    // up.
    EXPECT_EQ(paid["CurrentCount"], 2);
    // The 100 held before and the 3000 of one relief payment.
    EXPECT_EQ(balance(Purse::Wealth), 3100);
    // The wealth goes back to 0 before each claim, so that the player is poor every time and only
    // the number of claims can decide.
    for (int claim = 0; claim < 2; ++claim) {
        setWealth(0);
        EXPECT_EQ(relief("POST")["IsSuccess"], true);
    }
    setWealth(0);
    EXPECT_EQ(relief("POST")["IsSuccess"], false) << "three claims a day";
    EXPECT_EQ(relief("GET")["CurrentCount"], 0);

    driver.clock().advance(kSecondsPerDay);
    EXPECT_EQ(relief("GET")["CurrentCount"], 3) << "the claims come back the next day";
    // The wallet is still at 0 and three claims are open, so the 5000 in the bank are the one
    // reason left for the refusal that follows.
    centre().store().transact([&](local::Transaction& transaction) {
        ASSERT_TRUE(centre().ledger().post(transaction, theMyself->GetId(), {{Purse::Bank, 5000}}, "test"));
    });
    EXPECT_EQ(relief("POST")["IsSuccess"], false) << "what the bank holds counts too";
    EXPECT_EQ(balance(Purse::Wealth), 0);
}

} // namespace veruvu::testing
