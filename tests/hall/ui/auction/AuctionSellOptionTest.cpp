/*
 * Works the sell dialog through its buttons and edit boxes and reads the count and price it shows.
 * Each test opens the dialog for an item held a given number of times, which is the upper limit of
 * the count. Steps and typed entries act on the same shown value, so the order of the taps
 * matters.
 */
#include "engine/widget/Widgets.h"
#include "hall/controller/Openers.h"
#include "hall/ui/auction/AuctionSellOptionLayer.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

/// The sell dialog on a blank scene, for an item held so many times.
class AuctionSellOptionTest : public ::testing::Test {
protected:
    void open(Amount held) {
        driver.showBlankScene();
        addToRunningScene(AuctionSellOptionLayer::createWithData(
            AuctionPackageItem{.ItemId = 3, .ItemName = "记牌器", .ItemCount = held}));
        driver.settle();
    }
    // Return ends the entry, and only then is the typed count expected to be brought into range.
    void typeCount(std::string_view count) { driver.tap("count_edit").type(count).press(EditKey::Return); }
    bool enabled(std::string_view button) const { return driver.shown<Button>(button).isEnabled(); }

    Driver driver;
};

} // namespace

TEST_F(AuctionSellOptionTest, TheCountStaysWithinOneAndWhatIsHeld) {
    open(5);
    EXPECT_EQ(driver.textOf("count_text"), "1");
    EXPECT_FALSE(enabled("reduce_btn"));
    EXPECT_TRUE(enabled("add_btn"));

    struct Case {
        std::string_view typed;
        std::string shown;
        bool add, reduce;
    };
    // Out of range entries move to the nearest limit, and the button that would go past it is
    // disabled: with 5 held, 0 becomes 1 and 9 becomes 5. The last case leaves 3, from which two
    // steps reach the limit.
    for (const auto& [typed, shown, add, reduce] : {
             Case{"0", "1", true, false},
             Case{"9", "5", false, true},
             Case{"3", "3", true, true},
         }) {
        typeCount(typed);
        EXPECT_EQ(driver.textOf("count_text"), shown) << typed;
        EXPECT_EQ(enabled("add_btn"), add) << typed;
        EXPECT_EQ(enabled("reduce_btn"), reduce) << typed;
    }
    driver.tap("add_btn").tap("add_btn");
    EXPECT_EQ(driver.textOf("count_text"), "5");
    EXPECT_FALSE(enabled("add_btn")) << "stepping stops at what is held";
}

TEST_F(AuctionSellOptionTest, AnItemHeldOnceCannotBeStepped) {
    open(1);
    EXPECT_FALSE(enabled("add_btn"));
    EXPECT_FALSE(enabled("reduce_btn"));
}

TEST_F(AuctionSellOptionTest, QuickPricesAddToTheShownPriceAndAnEmptyEntryFallsBackToTheDefault) {
    open(5);
    driver.tap("price_btn_1").tap("price_btn_2").tap("price_btn_3");
    EXPECT_EQ(driver.textOf("price_text"), "6600000");
    driver.tap("price_edit").press(EditKey::Return);
    EXPECT_EQ(driver.textOf("price_text"), "100000") << "not the raised price";
}

TEST_F(AuctionSellOptionTest, StepsWhileTheBoxesAreEmptiedForTypingCountFromOneAndTheDefaultPrice) {
    open(5);
    // Raised first, so that a return to the default price can be told from keeping the earlier
    // one.
    driver.tap("price_btn_3");
    driver.tap("price_edit");
    EXPECT_EQ(driver.textOf("price_text"), "");
    driver.tap("price_btn_1");
    // The emptied box counts as the default: 100000 + 500000 = 600000.
    EXPECT_EQ(driver.textOf("price_text"), "600000");
    typeCount("4");
    driver.tap("count_edit");
    driver.tap("add_btn");
    // Counted from 1, not from the 4 entered before, which would have given 5.
    EXPECT_EQ(driver.textOf("count_text"), "2");
}

} // namespace veruvu::testing
