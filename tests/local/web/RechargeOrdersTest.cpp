/*
 * Tests the sale of recharge packs in its two forms: orders paid with money on the device's
 * payment sheet, and packs bought for VB in the mall. An order is asked of the centre, handed to
 * the pay plugin and confirmed by a tap on the sheet, and only then may the ledger change. The
 * plugin's result codes are gathered in the order they come, so a test can tell a payment that was
 * reported from one that was credited. The pack values themselves are checked without any
 * purchase.
 */
#include "local/web/RechargeOrders.h"

#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/device/LocalDevice.h"
#include "local/store/Ledger.h"
#include "local/store/Store.h"
#include "local/store/Users.h"
#include "support/Driver.h"
#include "support/PlayerLedger.h"

#include <gtest/gtest.h>

namespace veruvu::local {

namespace {

/// The centre's orders, paid on the device's sheet, and its VB exchange of packs, for a new guest.
class RechargeOrdersTest : public ::testing::Test, public Tracked {
protected:
    RechargeOrdersTest() {
        thePlazaController->setLoginType(ServiceString::GlobalDef::LoginType::LOGIN_T_GUEST);
        thePlazaController->setGuestSerialId(thePlazaController->getSerialId("02:00:00:00:0b:0d"));
        thePlazaController->connectPlaza();
        driver.wait(2);
        driver.showBlankScene();
        plugin.setCallback([this](int code, const std::optional<std::string>&) { results.push_back(code); });
    }
    // Drops the handler that a test may have registered with the fixture as its owner. The members
    // go only after this body, so the app and its event manager are still there.
    ~RechargeOrdersTest() override { theHallEventMgr->removeUiHandler(*this); }

    Amount balance(Purse purse) { return testing::ledgerBalance(driver, purse); }
    /// The order that the centre makes for the pack, as the payment flow hands it over.
    PayOrderInfo order(int rechargeId) {
        std::optional<RechargeOrderAnswer> answer;
        theVqApiRequest->requestCreateOrder(
            rechargeId, plugin, [&](const ApiAnswer<RechargeOrderAnswer>& done) { answer = done.data; });
        driver.settle();
        // An answer without data gives a PayOrderInfo with no fields, which differs from a
        // refusal, where IsSuccess is "false".
        return answer ? answer->fields : PayOrderInfo{};
    }

    // Declared before the two references because members are built in this order and both lead
    // into the app that the driver runs. A test here must not restart the app, or they would refer
    // to what is gone.
    testing::Driver driver;
    LocalCentre& centre = driver.app().localCentre();
    PayPlugin& plugin = *centre.device().plugins().payPlugins.front();
    std::vector<int> results;
};

TEST_F(RechargeOrdersTest, PacksAreValuedByTheShopsFilesAtTheCentresRates) {
    const auto packs = loadPackValues();
    using Flat = std::vector<std::pair<Purse, Amount>>;
    // Turns the postings into plain pairs that can be compared at a glance, keeping their order:
    // pack 351 has to give gold first and then wealth.
    const auto coins = [&](int id) {
        Flat flat;
        for (const auto& posting : packs.at(id).postings)
            flat.emplace_back(posting.purse, posting.delta);
        return flat;
    };
    // 60 VB at 1000 coins each make 60000.
    EXPECT_EQ(coins(101), (Flat{{Purse::Wealth, 60000}})) << "60 VB's worth";
    EXPECT_EQ(packs.at(101).vbPrice, 60);
    EXPECT_EQ(coins(103), (Flat{{Purse::Wealth, 330000}})) << "with its bonus";
    EXPECT_EQ(coins(301), (Flat{{Purse::Gold, 60}}));
    EXPECT_FALSE(packs.at(301).vbPrice) << "money alone buys VB";
    EXPECT_EQ(coins(401), (Flat{{Purse::Diamond, 10}}));
    EXPECT_EQ(coins(351), (Flat{{Purse::Gold, 60}, {Purse::Wealth, 60000}}));
    EXPECT_EQ(packs.at(501).items, (std::map<int, Amount>{{2, 3}, {27, 1}}));
}

TEST_F(RechargeOrdersTest, AnOrderIsCreditedOnceAndOnlyForAPackOnSale) {
    // A pack that is not on sale still gets an answer, one whose IsSuccess is the text "false".
    EXPECT_EQ(order(999).at("IsSuccess"), "false");
    const auto paid = order(102);
    ASSERT_EQ(paid.at("IsSuccess"), "true");
    const Amount before = balance(Purse::Wealth);
    // This only opens the sheet. The balance is checked once before the tap on its button and once
    // after.
    plugin.payForProduct(paid);
    driver.settle();
    EXPECT_EQ(balance(Purse::Wealth), before) << "nothing before the player pays";
    driver.tap("sheet_succeed_btn").settle();
    EXPECT_EQ(balance(Purse::Wealth), before + 120000);

    // The same order again, paid or re-submitted, credits nothing more.
    plugin.payForProduct(paid);
    driver.settle().tap("sheet_succeed_btn").settle();
    // Submits the order again without the sheet, so no tap follows.
    plugin.replaceOrder(paid);
    driver.settle();
    EXPECT_EQ(balance(Purse::Wealth), before + 120000);
    using namespace HallConstants;
    // All three attempts report success, though only the first one moved any coins: a repeated
    // order is not an error to the player.
    EXPECT_EQ(results, (std::vector<int>{kPaySuccess, kPaySuccess, kPaySuccess}));
}

TEST_F(RechargeOrdersTest, TheMallSellsAPackForVbAllOrNothing) {
    std::vector<int> bought;
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_BUY_MALL, *this,
                                       [&](int result) { bought.push_back(result); });
    const Amount wealth = balance(Purse::Wealth);
    thePlazaSession->SendBuyMallItem(101, 1, PlazaSession::PAY_WITH_VB);
    driver.settle();
    // Pack 401 costs 10 of the 20 VB held, which leaves 10, and adds 10 diamonds. The same pack
    // asked for with coins is denied, so it must not add 10 more.
    thePlazaSession->SendBuyMallItem(401, 1, PlazaSession::PAY_WITH_VB);
    thePlazaSession->SendBuyMallItem(401, 1, PlazaSession::PAY_WITH_WEALTH);
    driver.settle();
    using namespace ServiceString::BuyItemResult;
    EXPECT_EQ(bought,
              (std::vector<int>{BUY_ITEM_ERR_NOT_ENOUGH_VB, BUY_ITEM_ERR_SUCCESS, BUY_ITEM_ERR_DENYED}));
    EXPECT_EQ(balance(Purse::Wealth), wealth) << "60 VB are more than the 20 held";
    EXPECT_EQ(balance(Purse::Gold), 10);
    EXPECT_EQ(balance(Purse::Diamond), 60);
}

} // namespace

} // namespace veruvu::local
