/*
 * Plays the hall's daily pop-ups, its tasks and the relief for poor players, from the login taps
 * to the ledger. Each test builds its own driver, brings the player into the hall, and then either
 * watches which dialog comes up or claims something. Balances are read from the ledger just before
 * a claim and again after it, so a check covers that gift alone. The short waits see the reward
 * panel while it is up, and the long ones let it go before the next tap.
 */
#include "engine/widget/Widgets.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "journeys/HallPlay.h"
#include "support/Login.h"
#include "support/PlayerLedger.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using local::Purse;

/// Taps a widget inside the shown node of that name, where several nodes hold widgets of one name.
void tapInside(Driver& driver, std::string_view holder, std::string_view widget) {
    // Searches below the holder only, then taps the middle of what it found as a point on the
    // screen. `task_btn`, for one, is in the task row as well as in the relief row, so a tap by
    // name alone would not say which is meant.
    driver.tapAt(driver.shown(holder).find(widget).worldBox().centre());
}

/// A player in the hall, its pop-ups closed, who has lost all but `wealth` coins.
void enterHallWith(Driver& driver, Amount wealth) {
    // The balance is set last, after the pop-ups are closed, so that nothing on the way into the
    // hall can add to it and the tests can expect exact sums.
    logInByTaps(driver);
    testing::closeHallWelcomes(driver);
    setLedgerBalance(driver, Purse::Wealth, wealth);
    driver.settle();
}

// Counts the days signed in within the current run by the visible marks on slots 1 to 5; the strip
// has to be on the screen.
int markedSlots(Driver& driver) {
    int marked = 0;
    auto& strip = driver.shown("signin_panel");
    for (int slot = 1; slot <= 5; ++slot)
        marked += strip.find(fmt::format("item_{}", slot)).find("signed_text").isVisible() ? 1 : 0;
    return marked;
}

} // namespace

TEST(TaskJourney, TheDailyPopUpsComeInOrderOnceADayAndTheSignInRunGrows) {
    Driver driver;
    logInByTaps(driver);
    ASSERT_TRUE(driver.isShown("signin_bg_img")) << "the sign-in comes first:\n" << driver.tree();
    EXPECT_EQ(markedSlots(driver), 0);
    driver.tap("signin_btn").wait(1).settle();
    EXPECT_EQ(markedSlots(driver), 1);
    driver.wait(5).settle(); // the reward popup turns its page by itself
    driver.tap("back_btn").wait(1).settle();
    ASSERT_TRUE(driver.isShown("activity_list")) << "the activity centre comes next:\n" << driver.tree();
    driver.tap("close_btn").wait(1).settle();
    ASSERT_TRUE(driver.isShown("quest_bg_img")) << "the daily tasks come next:\n" << driver.tree();
    driver.tap("back_btn").wait(1).settle();
    EXPECT_FALSE(driver.isShown("quest_bg_img"));
    // Closes whatever else greets the player, so the check that follows is about the hall itself.
    testing::closeHallWelcomes(driver);
    EXPECT_TRUE(driver.isShown("hall_scene"));

    // Restarts the app without moving the clock, so the centre still counts the same day and must
    // remember that the pop-ups were shown.
    driver.restartApp();
    logInByTaps(driver);
    EXPECT_FALSE(driver.isShown("signin_bg_img")) << "a second login of the day opens no pop-up";
    EXPECT_FALSE(driver.isShown("quest_bg_img"));

    // The clock moves before the restart, so the login already falls on the next day. One day, not
    // two, keeps the run unbroken.
    driver.clock().advance(kSecondsPerDay);
    driver.restartApp();
    logInByTaps(driver);
    ASSERT_TRUE(driver.isShown("signin_bg_img")) << "the next day they come again";
    // Read right before the second sign-in, so the 3000 below is that day's gift without the first
    // day's.
    const Amount before = ledgerBalance(driver, Purse::Wealth);
    driver.tap("signin_btn").wait(1).settle();
    EXPECT_EQ(markedSlots(driver), 2) << "the run has grown to two days";
    EXPECT_EQ(ledgerBalance(driver, Purse::Wealth), before + 3000) << "the second day's gift";
    EXPECT_FALSE(driver.shown<Button>("signin_btn").isEnabled());
    driver.checkLog();
}

TEST(TaskJourney, OnSlowFramesTheDailyPopUpsWaitForTheLoginToFinishAndAllCome) {
    // Frames that each take long, as the first ones of a hall being built do: the hall's entry slide ends
    // within a frame or two, while the login's last steps still come one a frame.
    bool slow = false;
    // The hook wraps each frame: it runs the normal step and, while `slow` is set, moves the
    // director another 0.3 seconds. Five such frames add 1.5 seconds to the animations although
    // the login has had only five steps. `slow` is declared first because the hook refers to it
    // and it must outlive the driver.
    Driver driver({.aroundFrame = [&slow](const std::function<void()>& step) {
        step();
        if (slow)
            theDirector->advance(0.3);
    }});
    driver.settle();
    driver.tap("guest_login_btn").settle(1);
    driver.tap("confirm_btn").settle();
    driver.tap("guest_login_btn").settle(1);
    // Only the last tap of the login and the half second after it run slowly. The frames before
    // and after are normal, so the strain falls on the entry into the hall.
    slow = true;
    driver.tap("msgbox_ok_btn").wait(0.5);
    slow = false;
    driver.wait(2).settle();
    ASSERT_TRUE(driver.isShown("signin_bg_img")) << "the sign-in stays open:\n" << driver.tree();
    driver.tap("back_btn").wait(1).settle();
    EXPECT_TRUE(driver.isShown("activity_list")) << "the activity centre comes next:\n" << driver.tree();
}

TEST(TaskJourney, AHandPlayedAdvancesATaskWhoseClaimPaysAndOpensABox) {
    Driver driver;
    logInByTaps(driver);
    testing::closeHallWelcomes(driver);
    playAHandInTheMiddleRoom(driver);

    ASSERT_TRUE(openLayerByName("TaskScene"));
    driver.wait(1).settle();
    ASSERT_TRUE(driver.isShown("task_row_101")) << driver.tree();
    EXPECT_EQ(driver.shown("task_row_101").find<Label>("finish_cont").text(), "1");
    // Read after the hand, whose result may have moved the coins, so the claim is seen to pay
    // exactly 1000.
    const Amount wealth = ledgerBalance(driver, Purse::Wealth);
    tapInside(driver, "task_row_101", "task_btn");
    driver.wait(0.5);
    EXPECT_TRUE(driver.isShown("receive_rewards_panel"));
    driver.wait(5).settle();
    EXPECT_EQ(ledgerBalance(driver, Purse::Wealth), wealth + 1000);
    EXPECT_EQ(ledgerBalance(driver, Purse::ActiveScore), 20);
    EXPECT_TRUE(driver.shown("task_row_101").find("finish_img").isVisible())
        << "the claimed task is drawn so";

    // The points reached the first box, which the panel redraws as claimable.
    driver.wait(5).settle();
    EXPECT_EQ(driver.textOf("active_count_today"), "20");
    auto& box = driver.shown("process_point_1").find<Button>("box");
    ASSERT_TRUE(box.isEnabled());
    // A new starting value, because the task's own 1000 is already in the ledger and the box pays
    // another 1000.
    const Amount beforeBox = ledgerBalance(driver, Purse::Wealth);
    tapInside(driver, "process_point_1", "box");
    driver.wait(1).settle();
    EXPECT_EQ(ledgerBalance(driver, Purse::Wealth), beforeBox + 1000);
    // Looks the button up afresh instead of using `box`, which may no longer be the one on the
    // screen once the panel has been redrawn.
    EXPECT_FALSE(driver.shown("process_point_1").find<Button>("box").isEnabled());

    // Another tab and back: the claims stay claimed.
    driver.wait(5).settle();
    // Switching tabs makes the page show its rows again, so a claim that was only drawn and not
    // kept would show up here.
    driver.tap("task_tab_2").settle().tap("task_tab_1").settle();
    EXPECT_TRUE(driver.shown("task_row_101").find("finish_img").isVisible());
    driver.checkScreen();
    driver.checkLog();
}

TEST(TaskJourney, APoorPlayerClaimsReliefFromTheTaskCentre) {
    Driver driver;
    enterHallWith(driver, 100);

    ASSERT_TRUE(openLayerByName("TaskScene"));
    driver.settle();
    driver.tap("task_tab_2").wait(1).settle();
    ASSERT_TRUE(driver.isShown("relief_row")) << driver.tree();
    EXPECT_TRUE(driver.shown("relief_row").find<Button>("task_btn").isEnabled());
    // Both rows name their button `task_btn`, hence the tap through the row.
    tapInside(driver, "relief_row", "task_btn");
    driver.wait(1).settle();
    ASSERT_TRUE(driver.isShown("relief_bg_img")) << "the task centre gives way to the relief dialog";
    EXPECT_FALSE(driver.isShown("TaskScene"));
    driver.tap("get_btn").wait(0.5);
    EXPECT_TRUE(driver.isShown("receive_rewards_panel"));
    driver.wait(5).settle();
    // The relief is added to what is left and does not fill up to a fixed sum: 100 + 3000 = 3100.
    EXPECT_EQ(ledgerBalance(driver, Purse::Wealth), 3100);
    EXPECT_FALSE(driver.isShown("relief_bg_img"));
    EXPECT_EQ(theHallDataMgr->reliefWealthInfo->CurrentCount, 2);
    driver.checkLog();
}

TEST(TaskJourney, APoorPlayerWhoChoosesARoomIsOfferedReliefInstead) {
    Driver driver;
    enterHallWith(driver, 0);
    driver.tap(kBlackFive).wait(1).settle();
    // With 0 coins, choosing the room brings up the relief dialog where a seat would otherwise
    // follow.
    driver.tap(kMiddleRoom).wait(1).settle();
    ASSERT_TRUE(driver.isShown("relief_bg_img")) << driver.tree();
    EXPECT_TRUE(driver.showsText("3000金蛋"));
    driver.tap("get_btn").wait(5).settle();
    EXPECT_EQ(ledgerBalance(driver, Purse::Wealth), 3000);
    // The client's own figure is checked beside the ledger's, so the hall shows the relief without
    // another login.
    EXPECT_EQ(theMyself->GetWealth(), 3000);
    driver.checkLog();
}

} // namespace veruvu::testing
