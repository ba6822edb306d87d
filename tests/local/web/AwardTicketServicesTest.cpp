/*
 * Exchanges award tickets for prizes through the hall's client and checks both the answer and what
 * the centre stored. An exchange goes out as a request and comes back as an event on the hall's
 * bus, while balances and records are read straight from the local centre's store. The tests can
 * thus tell a refusal that changed nothing from one that only reported failure.
 */
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/prize/PrizeTestSupport.h"

namespace veruvu::testing {

namespace {

class AwardTicketServicesTest : public PrizeScreenTest {
protected:
    /// The centre's answer to one exchange.
    ApiAnswer<Envelope> exchange(int templateId, const PrizeReceiver& receiver = {}) {
        std::optional<ApiAnswer<Envelope>> answer;
        auto owner = make<Node>();
        theHallEventMgr->registerUiHandler(HallEventType::EVENT_AWARD_TICKET_EXCHANGE, *owner,
                                           [&](const ApiAnswer<Envelope>& got) { answer = got; });
        theVqApiRequest->requestAwardTicket2(templateId, 1, receiver);
        // The answer reaches the handler while the driver settles, so it can be read only after
        // this; an exchange that publishes nothing ends in the throw below instead of an empty
        // result.
        driver.settle();
        if (!answer)
            throw DriverError("the exchange got no answer");
        return *answer;
    }
    Amount balance(local::Purse purse) {
        return inStore([&](local::Transaction& transaction) {
            return driver.app().localCentre().ledger().balance(transaction, theMyself->GetId(), purse);
        });
    }
    std::int64_t records() {
        return inStore([&](local::Transaction& transaction) {
            return transaction
                .row("SELECT COUNT(*) FROM prize_exchanges WHERE user_id = ?", {theMyself->GetId()})
                ->integer(0);
        });
    }
};

} // namespace

TEST_F(AwardTicketServicesTest, RefusesWhatCannotBeDeliveredOrPaidAndChangesNothing) {
    logInWithBoundMobile();
    setTickets(20);
    struct Case {
        int templateId;
        PrizeReceiver receiver;
        std::string_view message;
    };
    // The third case has a complete receiver, so only the price against the 20 tickets can refuse
    // it.
    const Case cases[] = {
        {kPlayingCards, {}, "请完整填写收货人、地址和联系电话"},
        {kPlayingCards, {"北京市", "", "13912345678"}, "请完整填写收货人、地址和联系电话"},
        {1008, {"北京市", "王芳", "13912345678"}, "奖券不足"},
        {kSoldOut, {}, "该奖品已兑完"},
        {9999, {}, "该奖品暂不可兑换"},
    };
    for (const auto& [templateId, receiver, message] : cases) {
        const auto answer = exchange(templateId, receiver);
        EXPECT_FALSE(answer.succeeded()) << templateId;
        EXPECT_EQ(answer.message(), std::string(message)) << templateId;
    }
    EXPECT_EQ(balance(local::Purse::AwardTicket), 20);
    EXPECT_EQ(records(), 0);
    driver.checkLog();
}

TEST_F(AwardTicketServicesTest, PaysWithTicketsAndKeepsTheRecordAndTheStock) {
    logInWithBoundMobile();
    setTickets(20);
    const Amount wealth = balance(local::Purse::Wealth);
    ASSERT_TRUE(exchange(kCoins).succeeded());
    EXPECT_EQ(balance(local::Purse::Wealth), wealth + 5000);
    EXPECT_EQ(balance(local::Purse::AwardTicket), 19);

    // The flask has 10 in stock; its exchanges take them one by one.
    setTickets(12 * 10 + 12);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(exchange(kFlask, {"北京市", "王芳", "13912345678"}).succeeded()) << i;
    const auto eleventh = exchange(kFlask, {"北京市", "王芳", "13912345678"});
    EXPECT_EQ(eleventh.message(), "该奖品已兑完");
    EXPECT_EQ(balance(local::Purse::AwardTicket), 12);
    // One record for the coins and ten for the flasks; the refused eleventh leaves none.
    EXPECT_EQ(records(), 11);
    EXPECT_EQ(lastReceiverAddress(), "北京市");
    driver.checkLog();
}

TEST_F(AwardTicketServicesTest, GoodsAndPhoneCreditNeedABoundMobile) {
    logInAsGuest();
    const auto answer = exchange(kPhoneCredit);
    EXPECT_EQ(answer.message(), "请先绑定手机号");
    EXPECT_EQ(balance(local::Purse::AwardTicket), 10);
    driver.checkLog();
}

} // namespace veruvu::testing
