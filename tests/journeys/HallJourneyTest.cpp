#include "gallery/LobbyPages.h"
#include "hall/common/TextHelpers.h"
#include "hall/config/ClientString.h"
#include "host/Myself.h"
#include "local/LocalCentre.h"
#include "local/store/Ledger.h"
#include "support/Driver.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

constexpr std::string_view kBlackFive = "game_node_10";
/// Its stakes are high enough that any hand changes the shortened wealth the hall shows.
constexpr std::string_view kMiddleRoom = "room_btn_103";
/// How long a hand of computer players and a trustee takes at most, in virtual seconds.
constexpr double kHandLimit = 600;

/// Runs the clock in small steps until the widget of that name is shown.
void waitFor(Driver& driver, std::string_view name, double limit) {
    for (double waited = 0; waited < limit && !driver.isShown(name); waited += 0.5)
        driver.wait(0.5);
    if (!driver.isShown(name))
        throw DriverError(
            fmt::format("\"{}\" was not shown within {} seconds:\n{}", name, limit, driver.tree()));
}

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

Amount storedWealth(Driver& driver) {
    auto& centre = driver.app().localCentre();
    return centre.store().transact([&](local::Transaction& transaction) {
        return centre.ledger().balance(transaction, theMyself->GetId(), local::Purse::Wealth);
    });
}

/// A new guest of a first start, in the main hall with nothing in front of it.
void enterHall(Driver& driver) {
    logInAsNewGuest(driver);
    gallery::closeHallWelcomes(driver);
    ASSERT_TRUE(driver.isShown("hall_scene"));
    ASSERT_TRUE(driver.isShown(kBlackFive)) << driver.tree();
}

/// Leaves the table by its menu, as a player does between hands.
void leaveTable(Driver& driver) {
    driver.tap("btn_menu").settle(1).tap("btn_exit").wait(1).settle();
    waitFor(driver, "RoomScene", 10);
}

std::string shownWealth(const Driver& driver) {
    return driver.textOf("wealth_atlas");
}

TEST(HallJourney, ANewGuestPlaysAHandInTheMiddleRoomAndComesBackToTheRoomListWithTheNewWealth) {
    Driver driver;
    enterHall(driver);
    const Amount before = storedWealth(driver);
    EXPECT_EQ(shownWealth(driver), wealthConvertion(before).text);

    driver.tap(kBlackFive).wait(1).settle();
    ASSERT_TRUE(driver.isShown("RoomScene"));
    driver.tap(kMiddleRoom).wait(1).settle();
    waitFor(driver, "button_ready", 10);
    driver.tap("button_ready").wait(1).settle();

    // The computer players play their turns; the player's own are left to the trustee.
    waitFor(driver, "hand_cards", 10);
    driver.tap("btn_menu").settle(1).tap("btn_tuoguan").settle(1);
    waitFor(driver, "button_continue", kHandLimit);
    driver.tap("button_continue").settle(1);

    leaveTable(driver);
    const Amount after = storedWealth(driver);
    EXPECT_NE(wealthConvertion(after), wealthConvertion(before)) << "the hand was settled";
    EXPECT_EQ(theMyself->GetWealth(), after);
    EXPECT_EQ(shownWealth(driver), wealthConvertion(after).text);
    driver.checkScreen();
    driver.checkLog();
}

TEST(HallJourney, FastStartSeatsThePlayerAtATableAndLeavingComesBackToTheRoomList) {
    Driver driver;
    enterHall(driver);
    driver.tap(kBlackFive).wait(1).settle();
    driver.tap("fast_start_btn").wait(1).settle();
    waitFor(driver, "button_ready", 10);
    EXPECT_FALSE(driver.isShown("RoomScene"));
    leaveTable(driver);
    EXPECT_TRUE(driver.isShown(kMiddleRoom));
    driver.checkScreen();
    driver.checkLog();
}

TEST(HallJourney, ACategoryOpensBelowTheHallAndBackReturnsToTheTopWithoutItsBackButton) {
    Driver driver;
    enterHall(driver);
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
    enterHall(driver);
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
    enterHall(driver);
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
