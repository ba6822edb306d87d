#include "base/Random.h"
#include "engine/widget/Widgets.h"
#include "hall/common/TextHelpers.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "host/Myself.h"
#include "journeys/ShopGuest.h"
#include "local/web/LocalWebApi.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using local::Purse;

/// Random purchases in the shop on a phone with one payment plug-in: coin and diamond packs exchanged for VB
/// or topped up with a VB pack first, VB packs bought with money and items bought with coins or VB, while the
/// network drops, repeats and delays the answers to the orders. After every step the client holds, and the
/// shop's boxes show, what the ledger holds, and so do its items.
class ShopFaultsJourney : public ::testing::TestWithParam<std::uint64_t> {
protected:
    struct Tab {
        std::string_view button;
        const std::vector<RechargePack>* packs;
    };

    ShopFaultsJourney() : driver(DriverSettings{.platform = Platform::Ios, .seed = GetParam()}) {
        logInAsShopGuest(driver, "02:00:00:00:0b:0e");
        addToRunningScene(theScreenOpeners->rechargeScene(ShopTab::Wealth));
        driver.settle();
    }

    /// Answers what the step left open: message boxes, reward popups.
    void clearTheScreen() {
        for (int round = 0; round < 8; ++round) {
            // A shortfall's offer of another shop is declined.
            if (driver.isShown("msgbox_cancel_btn"))
                driver.tap("msgbox_cancel_btn");
            else if (driver.isShown("msgbox_ok_btn"))
                driver.tap("msgbox_ok_btn");
            else if (driver.isShown("receive_rewards_panel"))
                driver.tapAt({4, 4});
            else if (driver.isShown("close_btn"))
                driver.tap("close_btn");
            else
                return;
        }
    }
    /// Buys an item in its details dialog, with coins or with VB.
    void buyItem(Random& chance) {
        const int item = kItems[chance.between(0, 1)];
        if (driver.shown<Button>("item_tab").isEnabled())
            driver.tap("item_tab");
        driver.tap(fmt::format("buy_item_{}", item));
        const bool byVb = !driver.isShown("purchase_btn") || chance.between(0, 1) == 0;
        if (driver.isShown(byVb ? "vb_purchase_btn" : "purchase_btn"))
            driver.tap(byVb ? "vb_purchase_btn" : "purchase_btn");
        driver.wait(2);
    }
    void expectItems() {
        for (const int item : kItems) {
            const auto* held = theMyself->GetItemByID(item);
            ASSERT_EQ(held ? held->count : 0, ledgerItems(driver, item)) << "item " << item;
        }
    }
    void expectBoxes() {
        for (const auto& [box, purse, held] :
             {std::tuple{"wealth", Purse::Wealth, theMyself->GetWealth()},
              std::tuple{"vb", Purse::Gold, theMyself->GetGold()},
              std::tuple{"diamond", Purse::Diamond, theMyself->GetDiamond()}}) {
            ASSERT_EQ(ledgerBalance(driver, purse), held) << box;
            ASSERT_EQ(driver.textOf(fmt::format("{}_atlas", box)), wealthConvertion(held).text) << box;
        }
    }

    /// An item sold for coins and one sold only for VB.
    static constexpr int kItems[] = {3, 6};

    Driver driver;
    local::WebFaults& faults = driver.app().localCentre().web().faults();
};

TEST_P(ShopFaultsJourney, BalancesAlwaysEqualTheLedgerAndTheBoxesShowThem) {
    Random chance(GetParam());
    const Tab tabs[] = {{"wealth_tab", &theConfigMgr->getRechargeJson()},
                        {"diamond_tab", &theConfigMgr->getDiamondJson()},
                        {"vb_tab", &theConfigMgr->getVBJson()}};
    const Amount wealth = theMyself->GetWealth();
    const Amount diamonds = theMyself->GetDiamond();
    for (int step = 0; step < 20; ++step) {
        if (chance.between(0, 3) == 0) {
            SCOPED_TRACE(fmt::format("step {}: an item", step));
            buyItem(chance);
            clearTheScreen();
            ASSERT_NO_FATAL_FAILURE(expectItems());
            ASSERT_NO_FATAL_FAILURE(expectBoxes());
            continue;
        }
        // Reordered answers are left to the recharge dialog's run of faults.
        spoilTheNextOrder(faults, chance, false);
        const auto& tab = tabs[chance.between(0, 2)];
        const auto& packs = *tab.packs;
        const auto& pack = packs.at(chance.between(0, std::min<int>(2, static_cast<int>(packs.size()) - 1)));
        SCOPED_TRACE(fmt::format("step {}: {} pack {}", step, tab.button, pack.id));
        if (driver.shown<Button>(tab.button).isEnabled())
            driver.tap(tab.button);
        driver.tap(fmt::format("buy_pack_{}", pack.id));
        // The exchange's or the top-up's confirmation.
        if (driver.isShown("ok_btn"))
            driver.tap("ok_btn");
        driver.wait(11);
        answerPaySheet(driver, chance);
        driver.wait(4);
        clearTheScreen();
        driver.wait(4);
        clearTheScreen();

        ASSERT_FALSE(driver.isShown("WaitingLayer")) << "nothing is left waiting";
        ASSERT_NO_FATAL_FAILURE(expectBoxes());
        ASSERT_NO_FATAL_FAILURE(expectItems());
    }
    EXPECT_TRUE(theMyself->GetWealth() != wealth || theMyself->GetDiamond() != diamonds)
        << "some purchases went through";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShopFaultsJourney, ::testing::Values(7, 8, 9));

} // namespace

} // namespace veruvu::testing
