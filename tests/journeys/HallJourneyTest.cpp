#include "hall/common/TextHelpers.h"
#include "hall/config/ClientString.h"
#include "host/Myself.h"
#include "journeys/HallPlay.h"
#include "support/Login.h"
#include "support/PlayerLedger.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

/// A first start: the agreement opens at the first login, and the guest logs in once it is agreed.
void logInAsNewGuest(Driver& driver) {
    driver.settle();
    driver.tap("guest_login_btn").settle(1);
    ASSERT_TRUE(driver.isShown("AgreementLayer"));
    driver.tap("confirm_btn").settle();
    driver.tap("guest_login_btn").settle(1);
    ASSERT_TRUE(driver.showsText(ClientString::STRING_FIRST_GUEST_LOGIN_TIP));
    driver.tap("msgbox_ok_btn").wait(2).settle();
}

/// A new guest of a first start, in the main hall with nothing in front of it.
void enterHallAsNewGuest(Driver& driver) {
    logInAsNewGuest(driver);
    testing::closeHallWelcomes(driver);
    ASSERT_TRUE(driver.isShown("hall_scene"));
    ASSERT_TRUE(driver.isShown(kBlackFive)) << driver.tree();
}

std::string shownWealth(const Driver& driver) {
    return driver.textOf("wealth_atlas");
}

TEST(HallJourney, ANewGuestPlaysAHandInTheMiddleRoomAndComesBackToTheRoomListWithTheNewWealth) {
    Driver driver;
    enterHallAsNewGuest(driver);
    const Amount before = ledgerBalance(driver, local::Purse::Wealth);
    EXPECT_EQ(shownWealth(driver), wealthConvertion(before).text);

    playAHandInTheMiddleRoom(driver);
    const Amount after = ledgerBalance(driver, local::Purse::Wealth);
    EXPECT_NE(wealthConvertion(after), wealthConvertion(before)) << "the hand was settled";
    EXPECT_EQ(theMyself->GetWealth(), after);
    EXPECT_EQ(shownWealth(driver), wealthConvertion(after).text);
    driver.checkScreen();
    driver.checkLog();
}

TEST(HallJourney, FastStartSeatsThePlayerAtATableAndLeavingComesBackToTheRoomList) {
    Driver driver;
    enterHallAsNewGuest(driver);
    driver.tap(kBlackFive).wait(1).settle();
    driver.tap("fast_start_btn").wait(1).settle();
    driver.waitFor("button_ready", 10);
    EXPECT_FALSE(driver.isShown("RoomScene"));
    leaveTable(driver);
    EXPECT_TRUE(driver.isShown(kMiddleRoom));
    driver.checkScreen();
    driver.checkLog();
}

TEST(HallJourney, ACategoryOpensBelowTheHallAndBackReturnsToTheTopWithoutItsBackButton) {
    Driver driver;
    enterHallAsNewGuest(driver);
    EXPECT_FALSE(driver.isShown("back_btn"));
    driver.tap("game_node_40").wait(1).settle();
    EXPECT_TRUE(driver.isShown("game_node_41")) << "the category's own games";
    EXPECT_FALSE(driver.isShown(kBlackFive));
    EXPECT_FALSE(driver.isShown("head_info_node"));
    driver.tap("back_btn").wait(1).settle();
    EXPECT_TRUE(driver.isShown(kBlackFive));
    EXPECT_TRUE(driver.isShown("head_info_node"));
    EXPECT_FALSE(driver.isShown("back_btn"));

    // The room list of a top-level game goes back to the top level too, by its button or the back key.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "back button");
        driver.tap(kBlackFive).wait(1).settle();
        ASSERT_TRUE(driver.isShown("RoomScene"));
        if (byKey)
            driver.back();
        else
            driver.tap("back_btn");
        driver.wait(1).settle();
        EXPECT_FALSE(driver.isShown("RoomScene"));
        EXPECT_TRUE(driver.isShown(kBlackFive));
        EXPECT_TRUE(driver.isShown("head_info_node"));
        EXPECT_FALSE(driver.isShown("back_btn"));
    }
    driver.checkLog();
}

TEST(HallJourney, AfterTheWindowChangesShapeTheSlidingPanelsComeToRestInsideIt) {
    Driver driver;
    enterHallAsNewGuest(driver);
    for (const double width : {1792.0, 2400.0}) {
        SCOPED_TRACE(width);
        driver.resize({width, kDesignSize.height});
        driver.tap("game_node_40").wait(1).settle();
        driver.checkScreen();
        driver.tap("back_btn").wait(1).settle();
        EXPECT_TRUE(driver.isShown(kBlackFive));
        driver.checkScreen();
    }
}

TEST(HallJourney, TheBackKeyInTheHallAsksBeforeTheAppCloses) {
    Driver driver;
    enterHallAsNewGuest(driver);
    driver.back().settle();
    ASSERT_TRUE(driver.isShown("CloseLayer"));
    driver.tap("cancel_btn").settle();
    EXPECT_FALSE(driver.isShown("CloseLayer"));
    EXPECT_FALSE(driver.shell().exitCode) << "cancelling keeps the app open";
    EXPECT_TRUE(driver.isShown(kBlackFive));
    driver.back().settle();
    driver.tap("ok_btn");
    EXPECT_EQ(driver.shell().exitCode, 0);
}

} // namespace

} // namespace veruvu::testing
