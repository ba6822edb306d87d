#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/prize/PrizeTestSupport.h"

namespace veruvu::testing {

namespace {

class PrizeClaimServiceTest : public PrizeScreenTest {
protected:
    static constexpr int kDiamonds = 1005;

    /// Gives the player a won prize of that template and returns its id.
    std::int64_t win(int templateId, Amount count) {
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
        theHallEventMgr->registerUiHandler(HallEventType::EVENT_PRIZE_ECHANGE, *owner,
                                           [&](const ApiAnswer<Envelope>& got) { answer = got; });
        theVqApiRequest->requestPrizeExchange(static_cast<int>(prizeId));
        driver.settle();
        if (!answer)
            throw DriverError("the claim got no answer");
        return *answer;
    }
    Amount balance(local::Purse purse) {
        return inStore([&](local::Transaction& transaction) {
            return driver.app().localCentre().ledger().balance(transaction, theMyself->GetId(), purse);
        });
    }
};

} // namespace

TEST_F(PrizeClaimServiceTest, AClaimOfCoinsOrDiamondsPaysIntoTheWalletOnce) {
    logInWithBoundMobile();
    struct Case {
        int templateId;
        local::Purse purse;
        Amount paid;
    };
    for (const auto& [templateId, purse, paid] :
         {Case{kCoins, local::Purse::Wealth, 2 * 5000}, Case{kDiamonds, local::Purse::Diamond, 2 * 20}}) {
        SCOPED_TRACE(templateId);
        const auto prize = win(templateId, 2);
        const Amount before = balance(purse);
        ASSERT_TRUE(claim(prize).succeeded());
        EXPECT_EQ(balance(purse), before + paid);
        const auto again = claim(prize);
        EXPECT_FALSE(again.succeeded());
        EXPECT_EQ(again.message(), "该奖品已经领取过了");
        EXPECT_EQ(balance(purse), before + paid);
    }
    driver.checkLog();
}

} // namespace veruvu::testing
