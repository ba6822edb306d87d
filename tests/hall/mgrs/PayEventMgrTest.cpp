/*
 * Runs the payment manager inside a whole app against the local centre, with fake plug-ins that
 * record the orders they get. A test starts a payment, gives the centre time to answer with an
 * order, and then answers in the plug-in's place. It then compares what the plug-in was handed,
 * the pending order in theConfigMgr and the codes published on the event bus. Managers are reached
 * through globals, so the fixture logs in and puts its plug-ins on the device before the manager
 * loads them.
 */
#include "hall/mgrs/PayEventMgr.h"

#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/HallConstants.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/device/LocalDevice.h"
#include "local/web/LocalWebApi.h"
#include "support/Driver.h"
#include "support/Login.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

/// A payment plug-in that keeps what it is handed and answers when the test says.
class HeldPayPlugin final : public PayPlugin {
public:
    explicit HeldPayPlugin(std::string name) : _name(std::move(name)) {}

    std::string getPluginName() const override { return _name; }
    std::string getPlatform() const override { return "test"; }
    std::string getOrderInfo() const override { return "held"; }
    // answer() calls whatever was stored here last, so a test can answer only after the manager
    // has installed its callback.
    void setCallback(PayCallback callback) override { _callback = std::move(callback); }
    void resetPayState() override { ++resets; }
    void payForProduct(const PayOrderInfo& order) override { paid.push_back(order); }
    void replaceOrder(const PayOrderInfo& order) override { replaced.push_back(order); }
    // The manager's callback runs inside this call. Published codes and the pending order can
    // therefore be checked right after it, while checks of what the screen shows wait first.
    void answer(int code, const std::optional<std::string>& message = "") { _callback(code, message); }

    std::vector<PayOrderInfo> paid;
    std::vector<PayOrderInfo> replaced;
    int resets = 0;

private:
    std::string _name;
    PayCallback _callback;
};

/// The payment flow of a logged-in guest, with plug-ins that the test holds in place of the device's.
class PayEventMgrTest : public ::testing::Test, public Tracked {
protected:
    // TEST_F needs a default constructor; the one that takes a platform is there for derived
    // fixtures.
    PayEventMgrTest() : PayEventMgrTest(Platform::Android) {}
    explicit PayEventMgrTest(Platform platform) : driver(DriverSettings{.platform = platform}) {
        connectAsGuestOf(driver, "02:00:00:00:0b:09");
        driver.showBlankScene();
        // The device gets plain pointers to members of this fixture. All three are handed over,
        // and leaving out the blacklisted one is the manager's work in the next call.
        driver.app().localCentre().device().plugins().payPlugins = {&first, &second, &blacklisted};
        thePayEventMgr->loadIAPPlugins();
        theHallEventMgr->registerUiHandler(
            HallEventType::EVENT_IAP_PLUGIN_CALL_BACK, *this,
            [this](int code, const std::optional<std::string>&) { published.push_back(code); });
    }
    // The handler captures this fixture, so it is removed here, while the published vector still
    // exists.
    ~PayEventMgrTest() override { theHallEventMgr->removeUiHandler(*this); }

    void pay(PayPlugin& plugin) {
        // Product 101 at price 6 reaches the plug-in as product_id "101" and product_price "6.00".
        // The order first has to come from the centre, hence the wait.
        thePayEventMgr->payInPlugin(PayPack{101, "6万金蛋", 6}, &plugin);
        driver.wait(0.3);
    }
    static std::string orderOf(const PayOrderInfo& order) {
        const auto found = order.find("OrderId");
        return found == order.end() ? "" : found->second;
    }

    Driver driver;
    HeldPayPlugin first{"Weixin"};
    HeldPayPlugin second{"Alipay"};
    HeldPayPlugin blacklisted{"UnionPay"};
    std::vector<int> published;
    // Refers into driver, which must therefore be declared above it.
    local::WebFaults& faults = driver.app().localCentre().web().faults();
};

TEST_F(PayEventMgrTest, OffersThePluginsThatTheBlacklistDoesNotName) {
    ASSERT_EQ(thePayEventMgr->getIAPCount(), 2);
    EXPECT_EQ(thePayEventMgr->getIAPPlugins()[0], &first);
    EXPECT_EQ(thePayEventMgr->getIAPPlugins()[1], &second);
}

TEST_F(PayEventMgrTest, HandsTheOrderToThePluginAndKeepsItUntilItsAnswer) {
    pay(first);
    ASSERT_EQ(first.paid.size(), 1u);
    const auto& order = first.paid.front();
    EXPECT_EQ(order.at("product_id"), "101");
    EXPECT_EQ(order.at("product_price"), "6.00");
    EXPECT_EQ(order.at("IsSuccess"), "true");
    EXPECT_FALSE(orderOf(order).empty()) << "the centre's fields come along";
    EXPECT_EQ(first.resets, 1) << "a payment left unfinished does not block this one";
    // The saved order is the same map that the plug-in received, the centre's fields included.
    EXPECT_EQ(theConfigMgr->loadPayOrderInfoJson(), order);

    // Even an answer that only says the payment is still going on clears the saved order, and its
    // code is published unchanged.
    first.answer(HallConstants::kPayNowPaying);
    EXPECT_EQ(published, std::vector{int{HallConstants::kPayNowPaying}});
    EXPECT_TRUE(theConfigMgr->loadPayOrderInfoJson().empty()) << "any answer clears the pending order";
}

TEST_F(PayEventMgrTest, ALateResultClearsOnlyItsOwnPendingOrder) {
    pay(first);
    pay(second);
    ASSERT_EQ(second.paid.size(), 1u);
    const auto later = orderOf(second.paid.front());
    // Without two different order ids the check after the first answer would prove nothing.
    ASSERT_NE(orderOf(first.paid.front()), later);

    // The second payment's order has already replaced the first one in the store. An answer from
    // the first plug-in must therefore not clear what is stored now, although its own code is
    // still published.
    first.answer(HallConstants::kPayCancel);
    EXPECT_EQ(orderOf(theConfigMgr->loadPayOrderInfoJson()), later) << "the later payment is still pending";
    second.answer(HallConstants::kPaySuccess);
    EXPECT_TRUE(theConfigMgr->loadPayOrderInfoJson().empty());
    EXPECT_EQ(published.size(), 2u);
}

TEST_F(PayEventMgrTest, AnOrderAnswerThatComesTwicePaysOnce) {
    faults.repeat("/v2/Recharge/Order");
    pay(first);
    EXPECT_EQ(first.paid.size(), 1u);
}

TEST_F(PayEventMgrTest, AFailedOrderHandsNothingOverAndStoresNothing) {
    // Two kinds of failure follow each other: an unreadable answer, then a refusal whose text the
    // player gets to see. As paid only ever grows, one check at the end covers both payments.
    faults.garble("/v2/Recharge/Order");
    pay(first);
    faults.refuse("/v2/Recharge/Order", "该商品不存在或已下架");
    pay(first);
    EXPECT_TRUE(driver.showsText("该商品不存在或已下架"));
    EXPECT_TRUE(first.paid.empty());
    EXPECT_TRUE(theConfigMgr->loadPayOrderInfoJson().empty());
}

TEST_F(PayEventMgrTest, AReSubmissionIsMarkedSoAndNeedsAPendingOrder) {
    // With nothing pending the plug-in is not called at all, and the player sees an error text
    // instead.
    thePayEventMgr->replaceOrder(&first);
    driver.wait(0.1);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_REPLACE_ORDER_ERROR));
    EXPECT_TRUE(first.replaced.empty());

    pay(first);
    thePayEventMgr->replaceOrder(&first);
    ASSERT_EQ(first.replaced.size(), 1u);
    first.answer(HallConstants::kPaySuccess);
    // The mark is set by the result of a re-submission. The ordinary payment below has to take it
    // back, or its own result would pass for a re-submitted one.
    EXPECT_TRUE(theHallDataMgr->replaceOrder);
    pay(first);
    first.answer(HallConstants::kPaySuccess);
    EXPECT_FALSE(theHallDataMgr->replaceOrder) << "an ordinary payment's result is not marked";
}

TEST_F(PayEventMgrTest, APaymentStillUnderWayMayBeWaitedForOrGivenUp) {
    addToRunningScene(theScreenOpeners->rechargeLayer(RechargePage::Wealth));
    driver.settle();
    pay(first);
    // Starting a payment resets the plug-in too, so the count is taken after pay() and the one
    // further reset can come only from the cancel button.
    const int resets = first.resets;
    first.answer(HallConstants::kPayNowPaying);
    driver.wait(0.3);
    ASSERT_TRUE(driver.showsText(ClientString::STRING_PAY_NOW_PAYING));
    driver.tap("msgbox_cancel_btn");
    EXPECT_EQ(first.resets, resets + 1) << "giving up ends the plug-in's payment";

    first.answer(HallConstants::kPayNowPaying);
    driver.wait(0.3);
    driver.tap("msgbox_ok_btn");
    EXPECT_TRUE(driver.isShown("WaitingLayer")) << "waiting, until the plug-in's next answer";
    first.answer(HallConstants::kPaySuccess);
    driver.wait(0.3);
    EXPECT_FALSE(driver.isShown("WaitingLayer"));
    EXPECT_TRUE(driver.showsText(ClientString::STRING_PAY_SUCCESS));
}

// The same fixture on iOS. The store plug-in is a member of the derived class and does not exist
// yet while the base constructor runs, so the test installs it itself.
class IosPayEventMgrTest : public PayEventMgrTest {
protected:
    IosPayEventMgrTest() : PayEventMgrTest(Platform::Ios) {}
    HeldPayPlugin store{"iOS"};
};

TEST_F(IosPayEventMgrTest, TheAppStoresPluginReSubmitsEvenWithNothingPending) {
    driver.app().localCentre().device().plugins().payPlugins = {&store};
    // The manager has already loaded the three plug-ins of the base fixture, so it must load again
    // to see the new list.
    thePayEventMgr->loadIAPPlugins();
    pay(store);
    store.answer(HallConstants::kPaySuccess);
    thePayEventMgr->replaceOrder(&store);
    driver.wait(0.1);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_REPLACING_ORDER));
    ASSERT_EQ(store.replaced.size(), 1u);
    // The success above cleared the pending order. On Android that ends in an error text, whereas
    // here the plug-in is still called, with an empty order.
    EXPECT_TRUE(store.replaced.front().empty());
}

} // namespace

} // namespace veruvu::testing
