/*
 * Checks how the centre pays out won prizes and pages through the prize lists. A prize is written
 * straight into the store, claimed through the hall's client, and the payment is then read back
 * from the ledger. The paging test goes round the client and hands its requests to the centre's
 * router, which lets it choose the page number freely. Each test logs in with a bound mobile
 * before it does anything else, because the claims and the router calls need a player with a
 * session.
 */
#include "base/Text.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/prize/PrizeTestSupport.h"
#include "support/PlayerLedger.h"

namespace veruvu::testing {

namespace {

class PrizeClaimServiceTest : public PrizeScreenTest {
protected:
    static constexpr int kDiamonds = 1005;

    /// Gives the player a won prize of that template and returns its id.
    std::int64_t win(int templateId, Amount count) {
        // The id is read in the same transaction as the insert, so the row it reports is the one
        // just written.
        return inStore([&](local::Transaction& transaction) {
            transaction.run(
                "INSERT INTO won_prizes (user_id, template_id, count, expires) VALUES (?, ?, ?, 0)",
                {theMyself->GetId(), std::int64_t{templateId}, count});
            return transaction.row("SELECT last_insert_rowid()")->integer(0);
        });
    }
    /// The centre's answer to one claim.
    ApiAnswer<Envelope> claim(std::int64_t prizeId) {
        std::optional<ApiAnswer<Envelope>> answer;
        auto owner = make<Node>();
        // Registered before the request goes out, so that an answer published at once is not
        // missed. Each claim has its own owner node.
        theHallEventMgr->registerUiHandler(HallEventType::EVENT_PRIZE_ECHANGE, *owner,
                                           [&](const ApiAnswer<Envelope>& got) { answer = got; });
        theVqApiRequest->requestPrizeExchange(static_cast<int>(prizeId));
        driver.settle();
        if (!answer)
            throw DriverError("the claim got no answer");
        return *answer;
    }
    /// The centre's answer to a call made straight through its router, with the player's session.
    Json call(std::string_view method, const std::string& path, std::string_view query) {
        // The session key is URL-encoded because a character such as + or & in it would change how
        // the fields are split and read.
        const std::string fields =
            fmt::format("Uid={}&Key={}&{}", theMyself->GetId(), encodeUrl(theMyself->GetSessionKey()), query);
        // The same fields travel behind the question mark in a GET and in the body in a POST.
        const bool post = method == "POST";
        const auto reply = driver.app().localCentre().web().router().handle(
            {std::string(method), post ? path : path + "?" + fields, post ? fields : ""});
        return parseJson(reply.body).value_or(Json());
    }
    Amount balance(local::Purse purse) { return ledgerBalance(driver, purse); }
};

} // namespace

TEST_F(PrizeClaimServiceTest, AClaimOfCoinsOrDiamondsPaysIntoTheWalletOnce) {
    logInWithBoundMobile();
    struct Case {
        int templateId;
        local::Purse purse;
        Amount paid;
    };
    // The sums are the prize's count times the worth of one: 2 * 5000 = 10000 coins and 2 * 20 =
    // 40 diamonds.
    for (const auto& [templateId, purse, paid] :
         {Case{kCoins, local::Purse::Wealth, 2 * 5000}, Case{kDiamonds, local::Purse::Diamond, 2 * 20}}) {
        SCOPED_TRACE(templateId);
        const auto prize = win(templateId, 2);
        const Amount before = balance(purse);
        ASSERT_TRUE(claim(prize).succeeded());
        EXPECT_EQ(balance(purse), before + paid);
        // The second claim must be refused by name and leave the balance at before + paid, so both
        // the message and the purse are checked.
        const auto again = claim(prize);
        EXPECT_FALSE(again.succeeded());
        EXPECT_EQ(again.message(), "该奖品已经领取过了");
        EXPECT_EQ(balance(purse), before + paid);
    }
    driver.checkLog();
}

TEST_F(PrizeClaimServiceTest, AClaimSaysWhenThePrizeArrivesAsTheExchangeTellsIt) {
    logInWithBoundMobile();
    for (const auto& [templateId, said] :
         {std::pair{kCoins, "已存入您的钱包"}, {kPhoneCredit, "24小时内充入您绑定的手机"}}) {
        const auto answer = claim(win(templateId, 1));
        ASSERT_TRUE(answer.succeeded()) << templateId;
        const auto message = answer.message().value_or("");
        // Only the part that tells when the prize arrives is compared, so the rest of the message
        // may change freely.
        EXPECT_TRUE(contains(message, said)) << message;
    }
    driver.checkLog();
}

TEST_F(PrizeClaimServiceTest, APageFarBeyondTheListsIsEmpty) {
    logInWithBoundMobile();
    // Beyond what an int holds: the page must not turn into a negative offset.
    for (const auto& [method, path] : {std::pair{"GET", "/v2/Prize/PrizeTemplateList"},
                                       {"POST", "/v2/Prize/MyPrizeList"},
                                       {"GET", "/v2/Prize/PrizeExchangeLogList"}}) {
        // 2147483649 is two to the 31st plus one. Cut to 32 bits it would become -2147483647, and
        // the offset worked out from it would be negative.
        const auto answer = call(method, path, "PageIndex=2147483649&PageSize=20");
        EXPECT_EQ(answer["IsSuccess"], true) << path;
        EXPECT_TRUE(answer["Items"].empty()) << path;
        // The answer may name another page than the one asked for, but neither a negative one nor
        // the first.
        EXPECT_GT(answer["CurrentPageIndex"].get<std::int64_t>(), 1) << path;
    }
    driver.checkLog();
}

} // namespace veruvu::testing
