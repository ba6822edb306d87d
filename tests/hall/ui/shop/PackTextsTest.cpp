/*
 * Checks the texts and choices around recharge packs: short figures for bonus, price and wealth,
 * the pack proposed for a shortfall, and the message after a payment. The functions are called
 * directly with literal values, without a driver or login. Tables hold the boundary values, and
 * the pack tests build their packs with only the fields that matter.
 */
#include "hall/ui/shop/PackTexts.h"

#include "hall/config/ClientString.h"
#include "hall/ui/shop/PayResult.h"
#include "host/HallConstants.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using namespace HallConstants;

TEST(BonusFigure, CutsToOneDecimalInItsUnit) {
    struct Case {
        std::string_view bonus;
        std::string text;
        BonusUnit unit;
    };
    // Units start at 1000, 10000 and 100000000. The figure is cut, not rounded: 3590 gives 3.5,
    // and 99999999 stays at 9999.9 where rounding would reach 10000. A zero decimal is left out.
    const Case cases[] = {
        {"0", "0", BonusUnit::None},
        {"999", "999", BonusUnit::None},
        {"1000", "1", BonusUnit::Thousands},
        {"1500", "1.5", BonusUnit::Thousands},
        {"3590", "3.5", BonusUnit::Thousands},
        {"10000", "1", BonusUnit::TenThousands},
        {"100000", "10", BonusUnit::TenThousands},
        {"125000", "12.5", BonusUnit::TenThousands},
        {"5000000", "500", BonusUnit::TenThousands},
        {"99999999", "9999.9", BonusUnit::TenThousands},
        {"100000000", "1", BonusUnit::HundredMillions},
        {"1250000000", "12.5", BonusUnit::HundredMillions},
    };
    for (const auto& c : cases) {
        const auto figure = bonusFigure(c.bonus);
        ASSERT_TRUE(figure) << c.bonus;
        EXPECT_EQ(*figure, (BonusFigure{c.text, c.unit})) << c.bonus;
    }
    // A text that is not a number gives no figure at all, which differs from the figure 0.
    EXPECT_FALSE(bonusFigure("很多"));
    EXPECT_FALSE(bonusFigure(""));
}

TEST(PriceText, DropsTrailingZeros) {
    EXPECT_EQ(priceText(6), "6");
    EXPECT_EQ(priceText(6.5), "6.5");
    EXPECT_EQ(priceText(0.99), "0.99");
}

TEST(WealthAsNumber, DropsTheZerosThatTheConversionWrites) {
    EXPECT_EQ(wealthAsNumber(50000), (WealthText{"5", WealthUnit::TenThousands}));
    EXPECT_EQ(wealthAsNumber(25000), (WealthText{"2.5", WealthUnit::TenThousands}));
    // Unlike the bonus figure, wealth has no unit for thousands, so 8000 is written out.
    EXPECT_EQ(wealthAsNumber(8000), (WealthText{"8000", WealthUnit::None}));
    EXPECT_EQ(wealthAsNumber(300000000), (WealthText{"3", WealthUnit::HundredMillions}));
}

RechargePack packOfVb(int id, Amount vb) {
    RechargePack pack;
    pack.id = id;
    pack.vb = vb;
    return pack;
}

TEST(ChoosePackage, TakesTheFirstThatCoversThenOnlyStrictlyCloserOnes) {
    // One vb is worth 1000 wealth, so these packs are worth 100000, 500000 and 1000000 against a
    // shortfall of 500000.
    const std::vector ascending{packOfVb(1, 100), packOfVb(2, 500), packOfVb(3, 1000)};
    EXPECT_EQ(choosePackage(500000, ascending, wealthWorth)->id, 2);
    const std::vector descending{packOfVb(3, 1000), packOfVb(2, 500), packOfVb(1, 100)};
    // The answer depends on the order of the list. Here the pack worth 1000000 comes first and
    // covers, and the later one worth exactly 500000 does not replace it; in ascending order that
    // exact pack is met first and wins.
    EXPECT_EQ(choosePackage(500000, descending, wealthWorth)->id, 3) << "a pack worth just the shortfall";
    EXPECT_EQ(choosePackage(5000000, ascending, wealthWorth)->id, 3) << "none covers: the largest";
    const std::vector twins{packOfVb(1, 100), packOfVb(2, 900), packOfVb(3, 900), packOfVb(4, 2000)};
    EXPECT_EQ(choosePackage(500000, twins, wealthWorth)->id, 2) << "of two alike the earlier stays";
    EXPECT_FALSE(choosePackage(1, {}, wealthWorth));
    RechargePack worthless;
    // A pack with neither vb nor price is worth nothing and is not offered even as the largest.
    EXPECT_FALSE(choosePackage(1, {worthless}, wealthWorth));
}

TEST(WealthWorth, TakesTheVbElseTheWholePrice) {
    RechargePack byPrice;
    byPrice.price = 2.3;
    // A price counts 10000 wealth per unit when there is no vb. 2.3 and 0.7 have no exact binary
    // form, so cutting the product instead of rounding it could lose a coin.
    EXPECT_EQ(wealthWorth(byPrice), 23000) << "not a coin short of what the centre credits";
    byPrice.price = 0.7;
    EXPECT_EQ(wealthWorth(byPrice), 7000);
    EXPECT_EQ(wealthWorth(packOfVb(1, 300)), 300000);
    byPrice.price = 2.3;
    RechargePack dearer;
    dearer.price = 5;
    // The shortfall equals the worth of the cheaper pack. Were that worth one coin lower, the pack
    // at 5 would be chosen instead.
    EXPECT_EQ(choosePackage(23000, {byPrice, dearer}, wealthWorth)->price, 2.3) << "it covers the shortfall";
}

TEST(PayFailureText, NamesEveryFailureAndNothingForTheOtherCodes) {
    struct Case {
        int code;
        std::optional<std::string> message;
        std::optional<std::string_view> shown;
    };
    const std::string_view fail = ClientString::STRING_PAY_FAIL;
    const std::string_view noData = ClientString::STRING_FAILED_TO_GET_DATA;
    // For a failure code a missing message means that no data came, an empty one gives the text of
    // the code, and the plug-in's own words are shown as they are. Codes without a failure give
    // nothing, even with a message or with none.
    const Case cases[] = {
        {kPayCancel, "", ClientString::STRING_PAY_CANCEL},
        {kPayCancel, "用户取消", "用户取消"},
        {kPayNetworkError, std::nullopt, noData},
        {kPayProductionInforIncomplete, "", ClientString::STRING_PAY_PRODUCTION_INFOR_INCOMPLETE},
        {kPayFail, "", fail},
        // A time-out or a failed set-up is a failure, not an empty box.
        {kPayTimeOut, "", fail},
        {kPayInitFail, "", fail},
        {kPayTimeOut, std::nullopt, noData},
        // Codes that report no failure show nothing, whatever the plug-in says.
        {kPayInitSuccess, "", std::nullopt},
        {kPayRechargeSuccess, "到账", std::nullopt},
        {kPayRechargeSuccess, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto shown = payFailureText(c.code, c.message);
        EXPECT_EQ(shown.has_value(), c.shown.has_value()) << c.code;
        // Both sides are checked so that a mismatch is reported by the line above and no empty
        // optional is read.
        if (shown && c.shown) {
            EXPECT_EQ(*shown, *c.shown) << c.code;
        }
    }
}

TEST(FirstRechargeFailureText, NeverShowsThePluginsMessage) {
    // Unlike payFailureText, which would show 用户取消 here, this gives the client's own text for the
    // code. A missing message still counts as missing data.
    EXPECT_EQ(firstRechargeFailureText(kPayCancel, "用户取消"), ClientString::STRING_PAY_CANCEL);
    EXPECT_EQ(firstRechargeFailureText(kPayTimeOut, "超时"), ClientString::STRING_PAY_FAIL);
    EXPECT_EQ(firstRechargeFailureText(kPayTimeOut, std::nullopt), ClientString::STRING_FAILED_TO_GET_DATA);
    EXPECT_FALSE(firstRechargeFailureText(kPayInitSuccess, std::nullopt));
}

} // namespace

} // namespace veruvu::testing
