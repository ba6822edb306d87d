/*
 * Calls the daily exchange and the play boxes through the local centre's own router, as a
 * logged-in guest, and checks both the answers and what they do to the purses. The fixture logs in
 * once per test, and its helpers build the web requests and read the ledger behind them. Tickets,
 * hands and the passing of a day are set directly, so no game has to be played.
 */
#include "base/Json.h"
#include "base/Text.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/store/Ledger.h"
#include "local/web/LocalWebApi.h"
#include "local/web/QuestBook.h"
#include "support/Driver.h"
#include "support/PlayerLedger.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using local::Purse;

constexpr std::string_view kExchange = "/v2/Activity/201708";
constexpr std::string_view kBoxes = "/v2/Activity/12";

/// A guest logged in to the real centre, whose activities are called straight through its router.
class ActivityCentreTest : public ::testing::Test {
protected:
    ActivityCentreTest() {
        // The login type and serial have to be set before connectPlaza, and the second settle lets
        // the login finish, since the calls below need the user's id and session key.
        driver.settle();
        thePlazaController->setLoginType(ServiceString::GlobalDef::LoginType::LOGIN_T_GUEST);
        thePlazaController->setGuestSerialId("activity-test");
        thePlazaController->connectPlaza();
        driver.settle();
    }

    local::LocalCentre& centre() { return driver.app().localCentre(); }

    // GET carries the fields in the query, POST the same fields in the body: a GET of kBoxes with
    // "GameId=299&Type=6" asks for /v2/Activity/12?Uid=...&GameId=299&Type=6. A reply that does
    // not parse comes back as an empty Json.
    Json call(std::string_view method, std::string_view path, std::string_view more = {}) {
        std::string fields = fmt::format("Uid={}&Key={}&AppId=1003", theMyself->GetId(),
                                         encodeUrl(theMyself->GetSessionKey()));
        if (!more.empty())
            fields += "&" + std::string(more);
        const bool post = method == "POST";
        const auto reply = centre().web().router().handle(
            {std::string(method), post ? std::string(path) : std::string(path) + "?" + fields,
             post ? fields : ""});
        return parseJson(reply.body).value_or(Json());
    }
    Json exchange(int kind) { return call("POST", kExchange, fmt::format("Type={}", kind)); }
    Json claim(int questId) {
        return call("POST", kBoxes, fmt::format("GameId=299&Type=6&QuestId={}", questId));
    }
    bool isOpen(int kind) {
        const auto answer = call("GET", std::string(kExchange) + "/Check");
        for (const auto& item : answer["Items"])
            if (item["Type"] == kind)
                return item["Check"].get<bool>();
        // A kind that is not listed reads as closed too.
        return false;
    }

    Amount balance(Purse purse) { return ledgerBalance(driver, purse); }
    void setTickets(Amount tickets) { setLedgerBalance(driver, Purse::AwardTicket, tickets); }
    std::int64_t wonPrizes(int templateId) {
        return centre().store().transact([&](local::Transaction& transaction) {
            // COUNT(*) gives one row even when nothing matches, so the row can be read unchecked.
            return transaction
                .row("SELECT COUNT(*) FROM won_prizes WHERE user_id = ? AND template_id = ?",
                     {theMyself->GetId(), std::int64_t{templateId}})
                ->integer(0);
        });
    }

    Driver driver;
};

} // namespace

TEST_F(ActivityCentreTest, AnExchangeIsChargedOnceADayAndRefusedWithoutTickets) {
    setTickets(2);
    EXPECT_FALSE(isOpen(1));
    const auto poor = exchange(1);
    EXPECT_EQ(poor["IsSuccess"], false);
    EXPECT_EQ(poor["Message"], "奖券不足，快去赢取奖券吧");
    EXPECT_EQ(balance(Purse::AwardTicket), 2);

    setTickets(40);
    const Amount diamonds = balance(Purse::Diamond);
    EXPECT_TRUE(isOpen(2));
    EXPECT_EQ(exchange(2)["IsSuccess"], true);
    EXPECT_EQ(balance(Purse::Diamond), diamonds + 30);
    EXPECT_EQ(balance(Purse::AwardTicket), 35);
    EXPECT_FALSE(isOpen(2));
    // 35 tickets are left and the exchange costs 5, so it is the day that refuses, not the price.
    EXPECT_EQ(exchange(2)["Message"], "今天已经兑换过了，明天再来吧");
    EXPECT_EQ(balance(Purse::AwardTicket), 35);

    // The film ticket is a prize, claimed later from the player's prizes.
    EXPECT_EQ(exchange(3)["IsSuccess"], true);
    // Counted by its template, as this exchange adds a row to the won prizes instead of filling a
    // purse.
    EXPECT_EQ(wonPrizes(1009), 1);
    EXPECT_EQ(exchange(9)["Message"], "没有这种兑换");

    driver.clock().advance(kSecondsPerDay);
    EXPECT_TRUE(isOpen(2)) << "a new day opens it again";
}

TEST_F(ActivityCentreTest, ABoxIsPaidOnceItsHandsArePlayedAndOnlyOnceADay) {
    const auto listed = call("GET", kBoxes, "GameId=299&Type=6");
    ASSERT_TRUE(listed.is_array());
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0]["Status"], 1);
    EXPECT_EQ(call("GET", kBoxes, "GameId=299&Type=7")["Message"], "活动参数有误");
    EXPECT_EQ(claim(1201)["Message"], "进度还没有达到，快去对局吧");

    // Writes one hand straight into the store, which is enough for the first box.
    centre().store().transact([&](local::Transaction& transaction) {
        local::recordHand(transaction, centre().ledger(), theMyself->GetId(), false);
    });
    const Amount wealth = balance(Purse::Wealth);
    const auto paid = claim(1201);
    ASSERT_EQ(paid["IsSuccess"], true);
    EXPECT_EQ(paid["Items"][0]["ItemType"], 0);
    EXPECT_EQ(paid["Items"][0]["ItemCount"], 2000);
    EXPECT_EQ(balance(Purse::Wealth), wealth + 2000);
    EXPECT_EQ(claim(1201)["Message"], "这个宝箱已经领取过了");
    EXPECT_EQ(call("GET", kBoxes, "GameId=299&Type=6")[0]["Rewarded"], true);
    EXPECT_EQ(claim(1299)["Message"], "没有找到这个宝箱");
    // Read last, so that it covers the repeated claim and the unknown box as well.
    EXPECT_EQ(balance(Purse::Wealth), wealth + 2000);
}

} // namespace veruvu::testing
