/*
 * Follows a purchase from the buy button to the credited balance on devices with two payment
 * plug-ins, one or none, and on the desktop's web page. Each test starts a driver for its
 * platform, logs the shop guest in and opens a recharge screen. It then pays, cancels or stays
 * silent on the payment sheet, and compares the client's balance with an earlier one, and often
 * with the centre's ledger and the shown text. The saved order information links a purchase to its
 * later recovery after a restart.
 */
#include "engine/scene/Director.h"
#include "engine/storage/Preferences.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/PayEventMgr.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "journeys/ShopGuest.h"
#include "local/LocalCentre.h"
#include "local/store/Ledger.h"
#include "local/web/LocalWebApi.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using local::Purse;

/// Purchases of a new guest, who starts with 20000 coins, 20 VB and 50 diamonds, on a device of each kind.
class PayJourney : public ::testing::Test {
protected:
    // The first coin pack's worth. The second is twice that, 120000.
    static constexpr Amount kSixWanCoins = 60000;

    // The platform decides the way of paying: the tests count on a chooser on Android, a single
    // plug-in on iOS, none on Other and a web page on Windows.
    void start(Platform platform) {
        driver.emplace(DriverSettings{.platform = platform});
        logIn();
    }
    // Uses the same device address at every call, so a login after a restart comes back to the
    // same user and balance.
    void logIn() { logInAsShopGuest(*driver, "02:00:00:00:0b:07"); }
    void open(NodePtr screen) {
        addToRunningScene(std::move(screen));
        driver->settle();
    }
    /// The buy button of a coin pack of this device's channel: 6万 first, then 12万.
    static std::string wealthPack(std::size_t index) {
        // The id comes from the loaded configuration, as it differs between channels. An index
        // past the end throws.
        return fmt::format("buy_pack_{}", theConfigMgr->getRechargeJson().at(index).id);
    }
    void openRechargeDialog() { open(theScreenOpeners->rechargeLayer(RechargePage::Wealth)); }
    /// What the ledger holds for the user, which the client must show.
    Amount ledger(Purse purse) { return ledgerBalance(*driver, purse); }
    Amount pendingOrders() {
        auto& centre = driver->app().localCentre();
        return centre.store().transact([&](local::Transaction& transaction) {
            return transaction.row("SELECT COUNT(*) FROM recharge_orders WHERE paid IS NOT NULL")->integer(0);
        });
    }
    /// Pays on the device's sheet; the toasts are still up.
    void pay() { driver->tap("sheet_succeed_btn").wait(0.3); }

    std::optional<Driver> driver;
};

TEST_F(PayJourney, TwoPluginsPayThroughTheChooserAndShowTheReward) {
    start(Platform::Android);
    openRechargeDialog();
    const Amount before = theMyself->GetWealth();
    driver->tap(wealthPack(0)).settle();
    ASSERT_TRUE(driver->isShown("pay_Weixin_btn"));
    ASSERT_TRUE(driver->isShown("pay_Alipay_btn"));
    driver->tap("pay_Alipay_btn").settle();
    EXPECT_EQ(theMyself->GetWealth(), before) << "nothing is credited before the player pays";
    pay();
    EXPECT_EQ(theMyself->GetWealth(), before + kSixWanCoins);
    EXPECT_EQ(ledger(Purse::Wealth), theMyself->GetWealth());
    EXPECT_TRUE(driver->showsText(ClientString::STRING_PAY_SUCCESS));
    EXPECT_EQ(driver->textOf("wealth_count"), std::to_string(before + kSixWanCoins));
    // The reward comes after the toast: pay() has waited 0.3 s, in which the toast is checked, and
    // this makes it 0.9 s.
    driver->wait(0.6);
    EXPECT_TRUE(driver->isShown("receive_rewards_panel"));
    EXPECT_FALSE(driver->isShown("pay_bg")) << "the chooser goes with the reward";
    // A credited order must not stay saved, or it could be offered for recovery later.
    EXPECT_TRUE(theConfigMgr->loadPayOrderInfoJson().empty());
}

TEST_F(PayJourney, OnePluginPaysAtOnceAndCancelChangesNothing) {
    start(Platform::Ios);
    open(theScreenOpeners->rechargeLayer(RechargePage::Diamond));
    const Amount diamonds = theMyself->GetDiamond();
    driver->tap("buy_pack_401").settle();
    EXPECT_FALSE(driver->isShown("pay_bg")) << "no chooser for one plug-in";
    driver->tap("sheet_cancel_btn").settle();
    EXPECT_TRUE(driver->showsText(ClientString::STRING_PAY_CANCEL));
    EXPECT_EQ(theMyself->GetDiamond(), diamonds);
    EXPECT_EQ(ledger(Purse::Diamond), diamonds);
    // The cancel message has to go before the buy button can be tapped again.
    driver->tap("msgbox_ok_btn").settle();

    driver->tap("buy_pack_401").settle();
    pay();
    // From 50 diamonds the cancelled try leaves 50 and the paid one makes 60, so the cancelled
    // order adds nothing later either.
    EXPECT_EQ(theMyself->GetDiamond(), diamonds + 10);
    driver->wait(0.6);
    EXPECT_FALSE(driver->isShown("receive_rewards_panel")) << "a single plug-in shows only the toast";
}

TEST_F(PayJourney, TheRechargeDialogRedrawsEveryBalanceThatAnUpdateFlags) {
    start(Platform::Ios);
    openRechargeDialog();
    // The first-recharge offer brings coins and diamonds in one update, paid from another screen.
    thePayEventMgr->payInPlugin(PayPack{501, "首充超值礼包", 6}, thePayEventMgr->getIAPPlugins().front());
    driver->settle();
    pay();
    EXPECT_EQ(driver->textOf("wealth_count"), std::to_string(theMyself->GetWealth()));
    EXPECT_EQ(driver->textOf("diamond_count"), std::to_string(theMyself->GetDiamond()));
    // The guest's 50 diamonds and the offer's 20. The fixed number shows that the update really
    // brought diamonds, which comparing the label with the client would not.
    EXPECT_EQ(theMyself->GetDiamond(), 70);
}

TEST_F(PayJourney, WithoutPluginsAPurchaseOnlyToasts) {
    start(Platform::Other);
    openRechargeDialog();
    driver->tap(wealthPack(0)).wait(0.3);
    EXPECT_TRUE(driver->showsText(ClientString::STRING_FAILED_TO_GET_DATA)) << driver->tree();
    EXPECT_EQ(pendingOrders(), 0);
}

TEST_F(PayJourney, TheDesktopPaysOnTheWebOrdersPage) {
    start(Platform::Windows);
    openRechargeDialog();
    const Amount before = theMyself->GetWealth();
    driver->tap(wealthPack(1)).settle();
    driver->tap("pay_Weixin_btn").settle();
    ASSERT_TRUE(driver->isShown("sheet_succeed_btn")) << "the pay page asks over the web dialog";
    pay();
    // From 20000 coins the 12万 pack leads to 140000.
    EXPECT_EQ(theMyself->GetWealth(), before + 2 * kSixWanCoins);
    EXPECT_EQ(ledger(Purse::Wealth), theMyself->GetWealth());
}

TEST_F(PayJourney, ADesktopOrderOnItsWayWhenAGameTakesTheScreenLeavesNoWaitingInFront) {
    start(Platform::Windows);
    openRechargeDialog();
    // Set before the tap that sends the order. Half a second after it the answer is still 4.5 s
    // away, so the waiting layer must be up.
    driver->app().localCentre().web().faults().delay("/v2/Recharge/WebOrder", 5);
    driver->tap(wealthPack(0)).settle();
    driver->tap("pay_Weixin_btn").wait(0.5);
    ASSERT_TRUE(driver->isShown("WaitingLayer"));
    // As the start of a match's game does, whatever is in front.
    theDirector->replaceScene(make<Scene>());
    // Outlasts the 4.5 s that remain, so the checks below run after the late answer has come in.
    driver->wait(6).settle();
    EXPECT_FALSE(driver->isShown("WaitingLayer")) << driver->tree();
    EXPECT_FALSE(driver->isShown("sheet_succeed_btn")) << "the late order opened no pay page";
}

TEST_F(PayJourney, SilenceLeavesAPendingOrderThatSurvivesARestartAndIsCreditedOnce) {
    start(Platform::Ios);
    openRechargeDialog();
    const Amount before = theMyself->GetWealth();
    driver->tap(wealthPack(0)).settle();
    ASSERT_TRUE(driver->isShown("sheet_succeed_btn"));
    // The order is saved on the device before anything is paid, which is what the recovery after
    // the restart builds on.
    ASSERT_FALSE(theConfigMgr->loadPayOrderInfoJson().empty());

    // The sheet is left unanswered, so the client goes down without a result for this order.
    driver->restartApp();
    logIn();
    EXPECT_EQ(theMyself->GetWealth(), before);
    openRechargeDialog();
    // Takes up the saved order and brings the payment sheet back, without a new tap on a pack.
    driver->tap("replace_order_btn").settle();
    pay();
    EXPECT_TRUE(driver->showsText(ClientString::STRING_REPLACE_ORDER_SUCCESS));
    EXPECT_EQ(theMyself->GetWealth(), before + kSixWanCoins);
    driver->wait(4);
    // Nothing is left to recover, so the second try reports an error. The balance stays at 20000 +
    // 60000 = 80000 and does not become 140000.
    driver->tap("replace_order_btn").wait(0.3);
    EXPECT_TRUE(driver->showsText(ClientString::STRING_REPLACE_ORDER_ERROR));
    EXPECT_EQ(theMyself->GetWealth(), before + kSixWanCoins);
    EXPECT_EQ(ledger(Purse::Wealth), before + kSixWanCoins);
}

} // namespace

} // namespace veruvu::testing
