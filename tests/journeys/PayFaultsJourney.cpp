#include "base/Random.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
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

/// A pack of the recharge dialog and what the centre credits for it.
struct SoldPack {
    int id;
    bool diamonds;
    Amount worth;
};
constexpr SoldPack kPacks[] = {{201, false, 60000}, {202, false, 120000}, {401, true, 10}, {402, true, 60}};

/// Random purchases on a phone with one payment plug-in, while the network drops, repeats, delays and
/// reorders the centre's answers. After every step the client holds, and the dialog shows, what the ledger
/// holds, and the ledger holds what the paid orders are worth.
class PayFaultsJourney : public ::testing::TestWithParam<std::uint64_t> {
protected:
    PayFaultsJourney() : driver(DriverSettings{.platform = Platform::Ios, .seed = GetParam()}) {
        logInAsShopGuest(driver, "02:00:00:00:0b:0c");
        addToRunningScene(theScreenOpeners->rechargeLayer(RechargePage::Wealth));
        driver.settle();
    }

    Amount ledger(Purse purse) { return ledgerBalance(driver, purse); }
    /// What the paid orders are worth, in coins and in diamonds.
    std::pair<Amount, Amount> paidWorth() {
        auto& centre = driver.app().localCentre();
        return centre.store().transact([&](local::Transaction& transaction) {
            std::pair<Amount, Amount> worth;
            for (const auto& row :
                 transaction.rows("SELECT recharge_id FROM recharge_orders WHERE paid IS NOT NULL"))
                for (const auto& pack : kPacks)
                    if (pack.id == row.integer(0))
                        (pack.diamonds ? worth.second : worth.first) += pack.worth;
            return worth;
        });
    }
    void closeMessageBoxes() {
        while (driver.isShown("msgbox_ok_btn"))
            driver.tap("msgbox_ok_btn");
    }

    Driver driver;
    local::WebFaults& faults = driver.app().localCentre().web().faults();
};

TEST_P(PayFaultsJourney, BalancesAlwaysEqualTheLedgerAndTheScreenShowsThem) {
    Random chance(GetParam());
    const Amount wealth = theMyself->GetWealth();
    const Amount diamonds = theMyself->GetDiamond();
    for (int step = 0; step < 24; ++step) {
        const bool overtaken = spoilTheNextOrder(faults, chance, true);
        const auto& pack = kPacks[chance.between(0, 3)];
        driver.tap(pack.diamonds ? "diamond_mall_label" : "mall_label");
        if (chance.between(0, 5) == 0)
            driver.tap("replace_order_btn");
        else
            driver.tap(fmt::format("buy_pack_{}", pack.id));
        if (overtaken)
            theVqApiRequest->requestIsRecharged();
        driver.wait(11);
        answerPaySheet(driver, chance);
        driver.wait(4);
        closeMessageBoxes();
        driver.wait(4);

        SCOPED_TRACE(fmt::format("step {}", step));
        ASSERT_EQ(theMyself->GetWealth(), ledger(Purse::Wealth));
        ASSERT_EQ(theMyself->GetDiamond(), ledger(Purse::Diamond));
        const auto [coins, gems] = paidWorth();
        ASSERT_EQ(theMyself->GetWealth(), wealth + coins);
        ASSERT_EQ(theMyself->GetDiamond(), diamonds + gems);
        ASSERT_EQ(driver.textOf("wealth_count"), std::to_string(theMyself->GetWealth()));
        ASSERT_EQ(driver.textOf("diamond_count"), std::to_string(theMyself->GetDiamond()));
    }
    const auto [coins, gems] = paidWorth();
    EXPECT_GT(coins + gems, 0) << "some payments went through";
}

INSTANTIATE_TEST_SUITE_P(Seeds, PayFaultsJourney, ::testing::Values(7, 8, 9));

} // namespace

} // namespace veruvu::testing
