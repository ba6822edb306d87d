#include "engine/scene/Director.h"
#include "engine/storage/Preferences.h"
#include "hall/mgrs/HallHarness.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

class PopupQueueTest : public ::testing::Test {
protected:
    PopupQueueTest() {
        for (const auto* name : {"SignInLayer", "ActivityLayer", "TaskLayer", "LotteryLayer", "GuideLayer",
                                 "MessageLayer", "GuestGuideLayer"})
            hall.registerScreen(name);
        theScreenOpeners->guestGuideLayer = [] { return theScreenOpeners->makeLayer("GuestGuideLayer"); };
        // Out of order: the queue follows sortId.
        hall.setPopups({{"lottery", "", 3}, {"signIn", "", 1}, {"activity", "", 2}});
    }

    /// A login, and the hall coming up.
    void logInAndEnterHall() {
        hall.logIn();
        theHallEventMgr->PopUpEvent();
    }
    std::vector<std::string> opened() const { return hall.linesStartingWith("open "); }

    HallHarness hall;
};

TEST_F(PopupQueueTest, ThePopUpsComeOneAfterAnotherOnceADayInTheOrderOfTheirSortId) {
    logInAndEnterHall();
    EXPECT_EQ(opened(), (Journal{"open SignInLayer"}));
    hall.closePopup("SignInLayer", "signIn");
    hall.closePopup("ActivityLayer", "activity");
    hall.closePopup("LotteryLayer", "lottery");
    EXPECT_EQ(opened(), (Journal{"open SignInLayer", "open ActivityLayer", "open LotteryLayer"}));
    EXPECT_EQ(theConfigMgr->user().lastPopupFinishDate, hall.clock.today());

    hall.journal.clear();
    logInAndEnterHall();
    EXPECT_TRUE(opened().empty());

    hall.moveToNextDay();
    logInAndEnterHall();
    EXPECT_EQ(opened(), (Journal{"open SignInLayer"}));
}

TEST_F(PopupQueueTest, WithoutBit256OrWithAFeatureOffItsPopUpNeverQueues) {
    hall.setPopups({{"lottery", "", 3}, {"signIn", "", 1}, {"activity", "", 2}, {"task", "", 4}});
    hall.hostConfig.switchOptions = 0;
    logInAndEnterHall();
    EXPECT_TRUE(theHallEventMgr->popups().entries().empty());

    hall.hostConfig.switchOptions =
        HallConstants::SWITCH_OPT_POPUP_HIDE | HallConstants::SWITCH_OPT_SIGN_HIDE;
    hall.hostConfig.switchedOff = {CONFIG_BOOL_SHOW_LOTTERY};
    hall.hostConfig.switchedOff.insert(CONFIG_BOOL_SHOW_TASK);
    hall.logIn();
    const auto& entries = theHallEventMgr->popups().entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().event, "activity");
}

TEST_F(PopupQueueTest, AnOpenPopUpIsNotOpenedAgainNorCoveredWhenAnotherDialogCloses) {
    hall.setPopups({{"message", "MessageLayer", 1}, {"signIn", "", 2}});
    logInAndEnterHall();
    EXPECT_EQ(opened(), (Journal{"open MessageLayer"}));

    // A web view without a name and an unrelated dialog close while the message centre is open.
    hall.closePopup("nothing", std::string());
    hall.closePopup("nothing", std::string("webview"));
    EXPECT_EQ(opened(), (Journal{"open MessageLayer"}));

    hall.closePopup("MessageLayer", "message");
    EXPECT_EQ(opened(), (Journal{"open MessageLayer", "open SignInLayer"}));
}

TEST_F(PopupQueueTest, APopUpThatTellsTheQueueBeforeItsClosingEndsIsFollowedOnceItHasLeft) {
    logInAndEnterHall();
    // The sign-in dialog says it is done, then plays its closing animation for a while.
    theHallEventMgr->removePopUpHandler("signIn");
    hall.wait(0.5);
    // A hall that comes up meanwhile changes nothing.
    theHallEventMgr->PopUpEvent();
    hall.wait(0.5);
    EXPECT_EQ(opened(), (Journal{"open SignInLayer"}));
    hall.shownLayer("SignInLayer")->removeFromParent();
    hall.wait(0.2);
    EXPECT_EQ(opened(), (Journal{"open SignInLayer", "open ActivityLayer"}));
}

TEST_F(PopupQueueTest, TheQueueGoesOnOnlyInTheHallThatAskedForIt) {
    logInAndEnterHall();
    // The sign-in leaves by a way of its own, without telling the queue, and the player logs out.
    hall.shownLayer("SignInLayer")->removeFromParent();
    theDirector->replaceScene(make<Scene>());
    hall.wait(0.1);
    // A web page on the login screen closes: the last login's pop-ups stay away from it.
    hall.closePopup("nothing", std::string("DialogBase"));
    hall.wait(0.5);
    EXPECT_EQ(opened(), (Journal{"open SignInLayer"}));

    // A hall that comes up asks for the queue again and gets the next pop-up.
    theHallEventMgr->PopUpEvent();
    EXPECT_EQ(opened(), (Journal{"open SignInLayer", "open ActivityLayer"}));
}

TEST_F(PopupQueueTest, TheGuideIsShownOncePerUserAndAnUnregisteredScreenDoesNotStopTheQueue) {
    hall.setPopups({{"guide", "", 1}, {"extra", "hall.ui.NoSuchLayer", 2}, {"task", "", 3}});
    logInAndEnterHall();
    hall.closePopup("GuideLayer", "guide");
    EXPECT_EQ(opened(), (Journal{"open GuideLayer", "open TaskLayer"}));
    hall.closePopup("TaskLayer", "task");

    hall.moveToNextDay();
    hall.journal.clear();
    logInAndEnterHall();
    EXPECT_EQ(opened(), (Journal{"open TaskLayer"}));
}

TEST_F(PopupQueueTest, AGuestSeesTheGuestGuideOnTheThirdDayThenEverySecondDay) {
    hall.myself.userType = ServiceString::UserDefine::UT_GUEST;
    hall.setPopups({});
    std::vector<int> days;
    for (int day = 1; day <= 5; ++day) {
        hall.journal.clear();
        logInAndEnterHall();
        logInAndEnterHall();
        if (!opened().empty())
            days.push_back(day);
        hall.moveToNextDay();
    }
    EXPECT_EQ(days, (std::vector<int>{3, 5}));
}

TEST_F(PopupQueueTest, TheStoreRatingComesOnTheFourthHallDayOncePerVersion) {
    hall.hostConfig.switchOptions |= HallConstants::SWITCH_OPT_STORE_RATING_OPEN;
    std::vector<int> days;
    for (int day = 1; day <= 8; ++day) {
        theHallEventMgr->checkStoreRating();
        theHallEventMgr->checkStoreRating();
        if (thePreferences->getString("evaluated-version") == "2.0.0" && days.empty())
            days.push_back(day);
        hall.moveToNextDay();
    }
    EXPECT_EQ(days, (std::vector<int>{4}));
    EXPECT_EQ(thePreferences->getInt("login-count"), 0);
}

} // namespace

} // namespace veruvu::testing
