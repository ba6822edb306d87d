/*
 * Buys coins, VB, diamonds and items as a fresh guest through the shop, the recharge dialog and
 * the smaller offers, against a local centre. Most tests call `start`, open one screen, tap
 * through the purchase and the pay sheet, then compare the client's balances with amounts worked
 * out from the guest's starting purse; some also check the ledger or the text on the screen. The
 * platform decides the route to payment: the Android cases pass through a chooser of pay methods,
 * the iOS ones have a single plug-in. Short waits catch toasts and reward panels while they are
 * up, and `settle` lets a step finish.
 */
#include "engine/core/Scheduler.h"
#include "engine/storage/Preferences.h"
#include "engine/widget/Widgets.h"
#include "hall/common/TextHelpers.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/shop/FirstRechargeLayer.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "journeys/ShopGuest.h"
#include "local/LocalCentre.h"
#include "local/store/Ledger.h"
#include "support/Driver.h"
#include "support/Login.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using local::Purse;

/// The shop and the offers of a new guest: 20000 coins, 20 VB, 50 diamonds and two of item 3.
class ShopJourney : public ::testing::Test, public Tracked {
protected:
    // Must run before a test opens a screen or reads a balance, because `open` and `ledger`
    // dereference `driver`. A test that loops over cases calls it again: `emplace` destroys the
    // old driver before it builds the next, so two never live side by side.
    void start(Platform platform = Platform::Android) {
        driver.emplace(DriverSettings{.platform = platform});
        logInAsShopGuest(*driver, "02:00:00:00:0b:0a");
    }
    // Adds the screen on top of whatever is running and replaces nothing, so a test that opens two
    // screens has to close the first itself.
    void open(NodePtr screen) {
        addToRunningScene(std::move(screen));
        driver->settle();
    }
    void openShop(ShopTab tab) { open(theScreenOpeners->rechargeScene(tab)); }
    Amount ledger(Purse purse) { return ledgerBalance(*driver, purse); }
    Amount heldItems(int itemId) {
        // An item the player does not hold comes back as null and counts as 0, so a test can
        // compare against a plain number.
        const auto* held = theMyself->GetItemByID(itemId);
        return held ? held->count : 0;
    }
    /// The shop's box shows the balance as the client holds it, which is what the ledger holds.
    void expectBox(std::string_view box, Purse purse, Amount held) {
        // Two separate checks: the ledger against the number, then the label against the same
        // number after formatting. For "vb" the label read is `vb_atlas`. A failure of the first
        // points at the balances, of the second at a box that was not redrawn.
        EXPECT_EQ(ledger(purse), held) << box;
        EXPECT_EQ(driver->textOf(fmt::format("{}_atlas", box)), wealthConvertion(held).text) << box;
    }
    int shopsOpen() const {
        int count = 0;
        // Counts the nodes instead of asking whether one is shown, since a second shop may be
        // stacked on the first and the tests must tell 1 from 2. The comparison adds 1 for a match
        // and 0 otherwise.
        theDirector->runningScene().forEach([&](Node& node) { count += node.name() == "RechargeScene"; });
        return count;
    }

    // Empty until `start` fills it, because the platform is chosen by each test and not by the
    // fixture.
    std::optional<Driver> driver;
};

TEST_F(ShopJourney, AShortfallOfVbIsToppedUpAndThenExchanged) {
    start();
    openShop(ShopTab::Wealth);
    // Read before the purchase, so the check below measures only what the pack brought.
    const Amount wealth = theMyself->GetWealth();
    driver->tap("buy_pack_201").settle();
    ASSERT_TRUE(driver->isShown("pay_bg")) << "the 60 VB pack for the missing 40 VB is sold first";
    driver->tap("pay_Weixin_btn").settle();
    driver->tap("sheet_succeed_btn").wait(0.3);
    driver->settle();
    EXPECT_FALSE(driver->isShown("pay_bg")) << "the chooser goes once the VB has come";
    EXPECT_EQ(theMyself->GetWealth(), wealth + 60000);
    // The bought VB are spent at once: 20 held + 60 bought - 60 for the pack leaves 20 again, so
    // only the coins have grown.
    EXPECT_EQ(theMyself->GetGold(), 20);
    expectBox("wealth", Purse::Wealth, theMyself->GetWealth());
    expectBox("vb", Purse::Gold, theMyself->GetGold());
}

TEST_F(ShopJourney, WithOnePluginATopUpSaysWhatItBuysAndBothResultsCanBeRead) {
    start(Platform::Ios);
    openShop(ShopTab::Wealth);
    driver->tap("buy_pack_201").settle();
    ASSERT_TRUE(driver->isShown("confirm_recharge_msg")) << "not the pay sheet of a VB pack unexplained";
    EXPECT_EQ(driver->textOf("tip_vb"), "60V币(￥6)");
    EXPECT_EQ(driver->textOf("tip_item"), "60V币");
    EXPECT_EQ(driver->textOf("tip_wealth"), "6万金蛋");
    driver->tap("ok_btn").settle();
    // One tap on the sheet sets off both the payment and the exchange. The fixed wait ends while
    // the two toasts are still up, which the checks below need.
    driver->tap("sheet_succeed_btn").wait(0.8);
    EXPECT_TRUE(driver->showsText(ClientString::STRING_PAY_SUCCESS));
    EXPECT_TRUE(driver->showsText(ClientString::STRING_EXCHANGE_SUCCEED));
    std::vector<Rect> toasts;
    // The name belongs to the text, but what could cover the other toast is its whole frame, so
    // the parent's box is collected.
    theDirector->runningScene().forEach([&](Node& node) {
        if (node.name() == "toast_text")
            toasts.push_back(node.parent()->worldBox());
    });
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_TRUE(toasts[0].intersected(toasts[1]).empty()) << "one toast does not hide the other";
}

TEST_F(ShopJourney, AVbPackIsPaidWithOnePluginAndItsRewardShown) {
    start(Platform::Ios);
    openShop(ShopTab::Vb);
    driver->tap("buy_pack_311").settle();
    // The wait ends while the reward panel is up. The balance is checked at that point already, 20
    // + 60 = 80, and the shop's own box only after settling.
    driver->tap("sheet_succeed_btn").wait(0.6);
    EXPECT_TRUE(driver->isShown("receive_rewards_panel"));
    EXPECT_EQ(theMyself->GetGold(), 80);
    driver->settle();
    expectBox("vb", Purse::Gold, 80);
}

TEST_F(ShopJourney, TheChooserTellsItsClosingAtTheStartAndWhenItLeaves) {
    start();
    int closed = 0;
    // Registered before the shop opens, so that the notice sent when the chooser starts is counted
    // too. With the one sent when it leaves, that makes the 2 expected below.
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_CLOSE_PAY_LAYER, *this, [&] { ++closed; });
    openShop(ShopTab::Vb);
    driver->tap("buy_pack_311").settle();
    ASSERT_TRUE(driver->isShown("pay_bg"));
    driver->tap("close_btn").settle();
    EXPECT_FALSE(driver->isShown("pay_bg"));
    EXPECT_EQ(closed, 2);
    // The handler refers to the local `closed`, so it has to go before the test returns.
    theHallEventMgr->removeUiHandler(*this);
}

TEST_F(ShopJourney, AnExchangeRedrawsEveryBalanceItChanged) {
    start();
    openShop(ShopTab::Diamond);
    driver->tap("buy_pack_401").settle();
    ASSERT_TRUE(driver->isShown("confirm_msg"));
    driver->tap("ok_btn").wait(0.3);
    EXPECT_TRUE(driver->showsText(ClientString::STRING_EXCHANGE_SUCCEED));
    // The pack trades 10 VB for 10 diamonds: 50 + 10 = 60 and 20 - 10 = 10. Both boxes are checked
    // because the exchange changes the purse it takes from as well as the one it fills.
    EXPECT_EQ(theMyself->GetDiamond(), 60);
    EXPECT_EQ(theMyself->GetGold(), 10);
    expectBox("diamond", Purse::Diamond, 60);
    expectBox("vb", Purse::Gold, 10);
}

TEST_F(ShopJourney, TheConfirmationsStandInTheMiddleOfTheScreenAndShieldThePage) {
    const struct {
        Platform platform;
        ShopTab tab;
        std::string_view buy;
        std::string_view box;
    } cases[] = {{Platform::Android, ShopTab::Diamond, "buy_pack_401", "confirm_msg"},
                 {Platform::Ios, ShopTab::Wealth, "buy_pack_201", "confirm_recharge_msg"}};
    // Each round starts a new driver, as the two confirmations belong to different platforms. The
    // trace names the box, so a failure tells which round it came from.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        start(c.platform);
        openShop(c.tab);
        driver->tap(c.buy).settle();
        auto& box = driver->shown(c.box);
        const Size screen = theDirector->screenSize();
        const Rect covered = box.worldBox();
        EXPECT_NEAR(covered.x, 0, 0.5);
        EXPECT_NEAR(covered.y, 0, 0.5);
        EXPECT_NEAR(covered.width, screen.width, 0.5);
        EXPECT_NEAR(covered.height, screen.height, 0.5);
        // The box itself spans the screen as a shield; the visible frame is its first child.
        // Putting another child in front of the frame would make this measure the wrong node.
        const Rect frame = box.children().front()->worldBox();
        EXPECT_NEAR(frame.x + frame.width / 2, screen.width / 2, 0.5);
        EXPECT_NEAR(frame.y + frame.height / 2, screen.height / 2, 0.5);
        const Rect back = driver->shown("back_btn").worldBox();
        // Taps the bare point where the back button lies, so that whatever is on top there
        // receives the touch. If the shield let it through, the page would close and the count
        // would drop to 0.
        driver->tapAt({back.x + back.width / 2, back.y + back.height / 2}).settle();
        EXPECT_EQ(shopsOpen(), 1) << "the page's back button lies under the box";
        EXPECT_TRUE(driver->isShown(c.box));
    }
}

TEST_F(ShopJourney, AnItemIsBoughtAndAShortfallOffersASecondShop) {
    start();
    openShop(ShopTab::Items);
    driver->tap("buy_item_3").settle();
    driver->tap("purchase_btn").wait(0.3);
    EXPECT_TRUE(driver->isShown("receive_rewards_panel"));
    // The guest starts with two of item 3 and 20000 coins. One more at 10000 makes three and
    // leaves 10000.
    EXPECT_EQ(heldItems(3), 3);
    EXPECT_EQ(theMyself->GetWealth(), 10000);
    driver->settle();
    expectBox("wealth", Purse::Wealth, 10000);

    // The dialog stays open after the purchase with its count at 1. Two taps make 3, and 3 x 10000
    // = 30000 is more than the 10000 left.
    driver->tap("add_btn").tap("add_btn");
    auto& price = driver->shown<Label>("price_text");
    EXPECT_EQ(price.text(), "30000");
    EXPECT_EQ(price.style().color.front(), (Color{255, 0, 0})) << "more than the wallet holds";
    // Back to one item at 10000, exactly what the wallet holds. A price equal to the balance must
    // not be red, so this pins the edge of the comparison.
    driver->tap("reduce_btn").tap("reduce_btn");
    EXPECT_NE(driver->shown<Label>("price_text").style().color.front(), (Color{255, 0, 0}));
    // Two items cost 20000 against 10000 held, so the purchase turns into the question about a
    // recharge and the item count stays at 3.
    driver->tap("add_btn").tap("purchase_btn").settle();
    ASSERT_TRUE(driver->showsText(ClientString::STRING_WEALTH_NOT_ENOUGH_RECHARGE));
    driver->tap("msgbox_ok_btn").settle();
    EXPECT_EQ(shopsOpen(), 2);
    EXPECT_EQ(heldItems(3), 3);
}

TEST_F(ShopJourney, TheItemDialogWaitsUnderTheShortfallBoxAndClosesAfterEitherButton) {
    const struct {
        std::string_view buy;
        std::string_view count;
        std::string_view answer;
        int shops;
    } cases[] = {{"purchase_btn", "3", "msgbox_ok_btn", 2},
                 {"vb_purchase_btn", "30", "msgbox_cancel_btn", 1}};
    // Both counts exceed the purse they draw on: 3 x 10000 coins against 20000, and 30 items
    // against 20 VB, which would not do even at 1 VB each. Accepting stacks a second shop on the
    // first, cancelling leaves the one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buy);
        start();
        openShop(ShopTab::Items);
        driver->tap("buy_item_3").settle();
        driver->tap("count_edit").type(c.count).press(EditKey::Return).settle();
        driver->tap(c.buy).settle();
        ASSERT_TRUE(driver->isShown("msgbox_ok_btn"));
        EXPECT_TRUE(driver->isShown("props_img")) << "the dialog waits for the answer";
        driver->tap(c.answer).settle();
        EXPECT_FALSE(driver->isShown("props_img"));
        EXPECT_EQ(shopsOpen(), c.shops);
    }
}

TEST_F(ShopJourney, AnItemSoldOnlyForVbShowsItsVbPriceAndOneButton) {
    start();
    // Uses the recharge dialog and not the full shop. Its item page lies behind `coin_label`, so
    // that is tapped before any row is looked up.
    open(theScreenOpeners->rechargeLayer(RechargePage::Wealth));
    driver->tap("coin_label").settle();
    auto& row = driver->shown("item_6");
    EXPECT_EQ(row.find<Label>("price_text").text(), "3") << "its VB price, not an empty wealth price";
    EXPECT_EQ(row.find<ImageView>("wealth_icon").texturePath(), "images/Misc3/vb_img.png");
    driver->tap("buy_item_6").settle();
    EXPECT_FALSE(driver->isShown("purchase_btn"));
    EXPECT_FALSE(driver->isShown("or"));
    EXPECT_EQ(driver->textOf("price_text"), "3");
    driver->tap("vb_purchase_btn").wait(0.3);
    // 20 VB less the price of 3 leaves 17, and the guest held none of item 6 before.
    EXPECT_EQ(theMyself->GetGold(), 17);
    EXPECT_EQ(heldItems(6), 1);
}

TEST_F(ShopJourney, TheItemCellsShowTheirPricesAsNumbersWithTheirUnit) {
    start();
    openShop(ShopTab::Items);
    // With a unit picture the number counts ten thousands: "1" for item 3 is the 10000 the
    // purchase tests pay. Prices below that, such as 8000, stand in full and the picture is
    // hidden, which the empty string marks here.
    const struct {
        int item;
        std::string_view price;
        std::string_view unit;
    } cases[] = {{2, "2", "images/RechargeFull3/wan.png"},
                 {3, "1", "images/RechargeFull3/wan.png"},
                 {4, "8000", ""},
                 {6, "3", ""}};
    for (const auto& c : cases) {
        auto& cell = driver->shown(fmt::format("item_{}", c.item));
        EXPECT_EQ(cell.find<Label>("price_text").text(), c.price) << c.item;
        auto& unit = cell.find<ImageView>("wan_img");
        EXPECT_EQ(unit.isVisible(), !c.unit.empty()) << c.item;
        if (!c.unit.empty()) {
            EXPECT_EQ(unit.texturePath(), c.unit) << c.item;
        }
    }
}

TEST_F(ShopJourney, APackCellShowsItsBonusAsANumberWithItsUnitInPlaceOfTheTypeLabel) {
    start();
    openShop(ShopTab::Wealth);
    // Pack 203 shows "3" beside the unit for ten thousand, a bonus of 30000. Pack 201 has none, so
    // only the hidden label is checked and the loop moves on.
    const struct {
        int pack;
        bool shown;
        std::string_view count;
    } cases[] = {{201, false, ""}, {203, true, "3"}};
    for (const auto& c : cases) {
        auto& cell = driver->shown(fmt::format("pack_{}", c.pack));
        ASSERT_EQ(cell.find("extra_label").isVisible(), c.shown) << c.pack;
        if (!c.shown)
            continue;
        EXPECT_EQ(cell.find<Label>("extra_count").text(), c.count) << c.pack;
        EXPECT_FALSE(cell.find("extral_type").isVisible()) << c.pack;
        auto& unit = cell.find<ImageView>("extral_unit");
        EXPECT_TRUE(unit.isVisible()) << c.pack;
        EXPECT_EQ(unit.texturePath(), "images/Recharge3/blue_wan.png") << c.pack;
    }
}

TEST_F(ShopJourney, AShortfallInsideTheRechargeDialogOpensItsWealthPageOrTheShopsVbTab) {
    start();
    open(theScreenOpeners->rechargeLayer(RechargePage::Wealth));
    driver->tap("coin_label").settle();
    driver->tap("buy_item_3").settle();
    // Two taps raise the count from 1 to 3, and 30000 coins are more than the 20000 the guest has.
    for (int i = 0; i < 2; ++i)
        driver->tap("add_btn");
    driver->tap("purchase_btn").settle();
    driver->tap("msgbox_ok_btn").settle();
    EXPECT_TRUE(driver->isShown("buy_pack_201")) << "the dialog's own wealth page";
    EXPECT_FALSE(driver->isShown("buy_item_3"));
    // No full shop was opened: for missing coins the dialog just turns to its other page. Missing
    // VB, tried next, does open one.
    EXPECT_EQ(shopsOpen(), 0);

    driver->tap("coin_label").settle();
    driver->tap("buy_item_3").settle();
    driver->shown<EditBox>("count_edit");
    driver->tap("count_edit").type("30").press(EditKey::Return).settle();
    EXPECT_EQ(driver->textOf("count_text"), "30");
    driver->tap("vb_purchase_btn").settle();
    ASSERT_TRUE(driver->showsText(ClientString::STRING_VB_NOT_ENOUGH_RECHARGE));
    driver->tap("msgbox_ok_btn").settle();
    // The selected tab is the disabled one, so a disabled `vb_tab` below shows which page the new
    // shop came up on.
    ASSERT_EQ(shopsOpen(), 1);
    EXPECT_FALSE(driver->shown<Button>("vb_tab").isEnabled()) << "the VB tab is the selected one";
}

TEST_F(ShopJourney, TheFirstRechargeEndsWellWhenItsDialogIsClosedAtOnce) {
    start();
    int refreshed = 0;
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_REFRESH_FIRST_RECHARGE, *this,
                                       [&] { ++refreshed; });
    auto offer = theScreenOpeners->firstRechargeLayer();
    std::weak_ptr<Node> shown = offer;
    open(offer);
    // Gives up the test's own reference, leaving the scene to own the dialog. With it kept,
    // removing the dialog would not destroy it and `shown` would never expire.
    offer.reset();
    const Amount wealth = theMyself->GetWealth();
    driver->tap("pay_Weixin_btn").settle();
    // The player closes the offer a moment after paying, before its rewards come up.
    const auto closing = theScheduler->after(0.1, [shown] {
        if (auto dialog = shown.lock())
            dialog->removeFromParent();
    });
    // The closing is due after 0.1 seconds and the wait lasts 0.6, so the dialog goes in between.
    // The weak pointer in the callback keeps it from being held alive there, and the checks below
    // then prove that the rewards, the stored flag and the refresh do not depend on it.
    driver->tap("sheet_succeed_btn").wait(0.6);
    ASSERT_TRUE(shown.expired());
    EXPECT_TRUE(driver->isShown("receive_rewards_panel"));
    EXPECT_TRUE(thePreferences->getBool(FirstRechargeLayer::kUsedPreference));
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(theMyself->GetWealth(), wealth + 120000);
    EXPECT_EQ(theMyself->GetDiamond(), 70);
    EXPECT_EQ(heldItems(27), 2);
    theHallEventMgr->removeUiHandler(*this);
}

TEST_F(ShopJourney, AFailedFirstRechargeLeavesTheOfferOpenAndUnused) {
    start(Platform::Ios);
    open(theScreenOpeners->firstRechargeLayer());
    // No pay button is tapped first: with a single plug-in the sheet is already up once the offer
    // has opened.
    driver->tap("sheet_cancel_btn").wait(0.3);
    EXPECT_TRUE(driver->showsText(ClientString::STRING_PAY_CANCEL));
    EXPECT_TRUE(driver->isShown("reward_img"));
    EXPECT_FALSE(thePreferences->getBool(FirstRechargeLayer::kUsedPreference));
}

TEST_F(ShopJourney, TheQuickRechargeOffersAFirstPackThenAnExchange) {
    start(Platform::Ios);
    open(theScreenOpeners->quickRechargeLayer(50000));
    EXPECT_TRUE(driver->isShown("btn_text")) << "a player who never paid is offered a first pack for money";
    driver->tap("pay_now_btn").settle();
    driver->tap("sheet_succeed_btn").settle();
    EXPECT_TRUE(driver->isShown("pay_now_btn")) << "the first pack needs no exchange";
    // The first pack gives coins and VB together: 20000 + 60000 = 80000 and 20 + 60 = 80.
    EXPECT_EQ(theMyself->GetWealth(), 80000);
    EXPECT_EQ(theMyself->GetGold(), 80);
    driver->tap("close_btn").settle();

    // Now 80000 coins are held, 20000 short of the 100000 asked for, and the 80 VB cover a pack of
    // 60, so no money is needed.
    open(theScreenOpeners->quickRechargeLayer(100000));
    ASSERT_TRUE(driver->isShown("btn_text_2")) << "the 60 VB now held buy the 6万 pack";
    EXPECT_FALSE(driver->isShown("item_extra"));
    const auto item = driver->shown("item").worldBox();
    const auto panel = driver->shown("bg").worldBox();
    EXPECT_NEAR(item.x + item.width / 2, panel.x + panel.width / 2, 1) << "a pack without a bonus is centred";
    driver->tap("pay_now_btn").wait(0.3);
    EXPECT_TRUE(driver->showsText(ClientString::STRING_EXCHANGE_SUCCEED));
    driver->wait(0.4);
    EXPECT_TRUE(driver->isShown("receive_rewards_panel")) << "although the quick dialog has closed";
    EXPECT_FALSE(driver->isShown("pay_now_btn"));
    // 80000 + 60000 = 140000 coins, and 80 - 60 = 20 VB. The VB are read from the ledger, so the
    // centre has booked the exchange too.
    EXPECT_EQ(theMyself->GetWealth(), 140000);
    EXPECT_EQ(ledger(Purse::Gold), 20);
}

TEST_F(ShopJourney, TheQuickRechargeTopsUpTheVbItLacksAndExchangesAtOnce) {
    start(Platform::Ios);
    // Set before the layer is made, so that it treats the guest as someone who has paid before and
    // does not offer the first pack of the previous test.
    theHallDataMgr->IsRecharged = true;
    const Amount wealth = theMyself->GetWealth();
    open(theScreenOpeners->quickRechargeLayer(wealth + 100000));
    ASSERT_TRUE(driver->isShown("btn_text")) << "20 VB buy no pack: a VB pack is sold for money first";
    EXPECT_TRUE(driver->isShown("tip_text"));
    driver->tap("pay_now_btn").settle();
    driver->tap("sheet_succeed_btn").wait(0.3);
    EXPECT_TRUE(driver->showsText(ClientString::STRING_EXCHANGE_SUCCEED));
    driver->wait(0.6);
    EXPECT_TRUE(driver->isShown("receive_rewards_panel"));
    EXPECT_FALSE(driver->isShown("pay_now_btn"));
    // A lower bound, since the test does not fix which pack is chosen. The next two checks then
    // tie the client's balances to the ledger, whatever the amounts are.
    EXPECT_GE(theMyself->GetWealth(), wealth + 100000) << "the room is within reach";
    EXPECT_EQ(theMyself->GetWealth(), ledger(Purse::Wealth));
    EXPECT_EQ(theMyself->GetGold(), ledger(Purse::Gold));
}

TEST(ShopFromTheHall, TheHallsRechargeButtonOpensTheShopWhereAnExchangeIsMade) {
    // Stands outside the fixture, with a driver of its own, because `start` would put a blank
    // scene where this test needs the hall.
    Driver driver;
    driver.settle();
    driver.tap("guest_login_btn").settle(1);
    driver.tap("confirm_btn").settle();
    driver.tap("guest_login_btn").settle(1);
    driver.tap("msgbox_ok_btn").wait(2).settle();
    testing::closeHallWelcomes(driver);
    ASSERT_TRUE(driver.isShown("hall_scene"));

    driver.tap("add_wealth_btn").settle();
    EXPECT_FALSE(driver.shown<Button>("wealth_tab").isEnabled()) << "on its wealth tab";
    driver.tap("diamond_tab").settle();
    driver.tap("buy_pack_401").settle();
    driver.tap("ok_btn").settle();
    // Compares client, ledger and label with each other and not with a fixed amount, so the test
    // does not depend on what the way through the hall has already given the player.
    EXPECT_EQ(theMyself->GetDiamond(), ledgerBalance(driver, Purse::Diamond));
    EXPECT_EQ(driver.textOf("diamond_atlas"), std::to_string(theMyself->GetDiamond()));
    driver.tap("back_btn").settle();
    EXPECT_FALSE(driver.isShown("RechargeScene"));
    EXPECT_TRUE(driver.isShown("hall_scene"));
}

TEST_F(ShopJourney, AWalletThatCoversTheRoomOffersNothing) {
    start();
    // 20000 coins already cover the 10000 asked for. The layer is still created and added, but
    // neither its button nor its panel may show.
    open(theScreenOpeners->quickRechargeLayer(10000));
    EXPECT_FALSE(driver->isShown("pay_now_btn"));
    EXPECT_FALSE(driver->isShown("bg"));
}

} // namespace

} // namespace veruvu::testing
