/*
 * Drives the sign-in, task and gift screens through taps against the app's local centre, then
 * checks what is shown, what the hall data holds and what the store has booked. The fixtures log a
 * guest in, after which the daily pop-ups come one after another as the test closes them: sign-in,
 * activity centre, daily tasks. Tests prepare progress by writing to the store, or seed or reset
 * the records in theHallDataMgr before a screen opens. Delayed web answers show what happens to a
 * dialog and its waiting indicator when the player leaves early.
 */
#include "engine/graphics/Textures.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/store/Ledger.h"
#include "local/store/Store.h"
#include "local/web/AccountServices.h"
#include "local/web/LocalWebApi.h"
#include "local/web/QuestBook.h"
#include "support/Driver.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace veruvu::testing {

namespace {

/// A guest in the hall of a first login, whose daily pop-ups the test handles itself.
class TaskScreensTest : public ::testing::Test {
protected:
    // The driver is a member with its own initialiser, so the app already runs when this body logs
    // in.
    TaskScreensTest() { logIn(); }

    // Also called after a restart. The fixed serial id brings back the same guest, so sign-ins
    // made before the restart still count for the player.
    void logIn() {
        thePlazaController->setLoginType(ServiceString::GlobalDef::LoginType::LOGIN_T_GUEST);
        thePlazaController->setGuestSerialId("task-screens");
        thePlazaController->connectPlaza();
        driver.wait(2).settle();
    }
    // Looked up on each call and not kept, so that it belongs to the centre of the app that is
    // running now.
    local::WebFaults& faults() { return driver.app().localCentre().web().faults(); }
    // Slots count from one, after the layout names item_1, item_2 and so on. The panel must be on
    // screen.
    bool slotMarked(int slot) {
        return driver.shown("signin_panel")
            .find(fmt::format("item_{}", slot))
            .find("signed_text")
            .isVisible();
    }

    Driver driver;
};

} // namespace

TEST_F(TaskScreensTest, TheSignInStripShowsTheRunThatTheServerCounted) {
    ASSERT_TRUE(driver.isShown("signin_bg_img"));
    driver.tap("signin_btn").wait(5).settle();
    driver.tap("back_btn").wait(1).settle();

    // Three days later the run has broken: the sign-in of that day starts a new run of one.
    driver.clock().advance(3 * kSecondsPerDay);
    // The clock moves before the restart, so the new login gets its sign-in record as of the later
    // day. Two days without a sign-in lie between, which is enough to end the run.
    driver.restartApp();
    logIn();
    ASSERT_TRUE(driver.isShown("signin_bg_img")) << driver.tree();
    // The broken run counts as zero until today is signed, so even the first slot is bare.
    EXPECT_FALSE(slotMarked(1));
    driver.tap("signin_btn").wait(0.5);
    EXPECT_TRUE(slotMarked(1)) << "the day signed is marked";
    EXPECT_FALSE(slotMarked(2));
    // The run starts again at one while the total goes on counting: the first day and this one
    // make two.
    EXPECT_EQ(theHallDataMgr->signInInfo->ContSignInTimes, 1);
    EXPECT_EQ(theHallDataMgr->signInInfo->TotalSignInTimes, 2);
}

TEST_F(TaskScreensTest, ClosingTheSignInWhileItsRecordIsAwaitedTakesItsIndicatorAlong) {
    driver.tap("back_btn").wait(1).settle();
    // Without a held record the dialog has to ask for one, and the delayed answer keeps its
    // indicator up.
    theHallDataMgr->signInInfo.reset();
    faults().delay("/v2/SignIn", 5);
    ASSERT_TRUE(openLayerByName("SignInLayer"));
    driver.wait(0.5);
    ASSERT_TRUE(theGameClientLibUtil->isWaitingLayerShown());
    // A single frame: the dialog is still closing, so this tells an indicator removed at the tap
    // from one removed when the dialog is gone.
    driver.tap("back_btn").wait(Driver::kFrameSeconds);
    EXPECT_FALSE(theGameClientLibUtil->isWaitingLayerShown()) << "gone while the dialog shrinks away";
    // Six seconds outlast the delay of five, so the late answer has come in by now and must not
    // have brought the dialog back.
    driver.wait(6).settle();
    EXPECT_FALSE(driver.isShown("signin_bg_img"));
}

TEST_F(TaskScreensTest, ThePageTakesDownItsWaitingIndicatorWhenItLeaves) {
    faults().delay("/v2/UserTasks", 8, 10);
    // With no list in memory the page must send its request and show that it waits.
    theHallDataMgr->activeTaskInfo.reset();
    ASSERT_TRUE(openLayerByName("TaskScene"));
    driver.wait(0.5);
    ASSERT_TRUE(driver.isShown("WaitingLayer"));
    switchToHallScene(ConfigHallSceneType::NORMAL_HALL_SCENE);
    driver.wait(0.5);
    EXPECT_FALSE(driver.isShown("TaskScene"));
    // About one second has passed since the page opened, far less than the delay of eight. The
    // indicator can therefore not have gone because an answer came; leaving the page removed it.
    EXPECT_FALSE(driver.isShown("WaitingLayer")) << "no indicator is left waiting for an answer nobody hears";
}

TEST_F(TaskScreensTest, AClaimedDailyTaskStaysClaimedAndItsButtonNoLongerReacts) {
    driver.tap("back_btn").wait(1).settle();  // the sign-in
    driver.tap("close_btn").wait(1).settle(); // the activity centre
    ASSERT_TRUE(driver.isShown("quest_bg_img"));
    driver.tap("back_btn").wait(1).settle();
    auto& centre = driver.app().localCentre();
    // The hand is written straight into the store, so no game has to be played. It must be there
    // before TaskLayer opens, since the row's button is expected to be claimable on the first
    // drawing.
    centre.store().transact([&](local::Transaction& transaction) {
        local::recordHand(transaction, centre.ledger(), theMyself->GetId(), false);
    });
    ASSERT_TRUE(openLayerByName("TaskLayer"));
    driver.wait(1).settle();
    // Rows share the widget name item_get_reward, so the wanted button is told apart by its tag. A
    // row without such a widget, or with one that is no Button, fails the cast and is skipped;
    // nullptr means that no row matched.
    auto* claim = [&]() -> Button* {
        for (const auto& row : driver.shown<ListView>("quest_list").children())
            if (auto* button = dynamic_cast<Button*>(row->seek("item_get_reward"));
                button && button->tag() == 101)
                return button;
        return nullptr;
    }();
    ASSERT_NE(claim, nullptr);
    // Tapped by its place, because a tap by name could land on the button of another row.
    driver.tapAt(claim->worldBox().centre()).wait(0.5);
    EXPECT_TRUE(driver.isShown("receive_rewards_panel"));
    driver.wait(5).settle();
    // The pointer is borrowed from the list, so these checks need the row to outlive the claim:
    // the widget is changed in place, not replaced by a new one.
    EXPECT_FALSE(claim->isTouchEnabled());
    EXPECT_FALSE(claim->find("text").isVisible()) << "the claimed picture stands alone";
}

} // namespace veruvu::testing

namespace veruvu::testing {

TEST_F(TaskScreensTest, AClaimedGiftGoesFromThePageAtOnce) {
    driver.tap("back_btn").wait(1).settle();
    driver.tap("close_btn").wait(1).settle(); // the activity centre
    driver.tap("back_btn").wait(1).settle();
    auto& centre = driver.app().localCentre();
    // Three hands in one transaction, booked before the page opens so that its first drawing
    // already offers the gift.
    centre.store().transact([&](local::Transaction& transaction) {
        for (int hand = 0; hand < 3; ++hand)
            local::recordHand(transaction, centre.ledger(), theMyself->GetId(), false);
    });
    ASSERT_TRUE(openLayerByName("TaskScene"));
    driver.wait(1).settle();
    ASSERT_TRUE(driver.isShown("get_text")) << "three hands make the gift claimable";
    // Taken before the tap, so that the last check measures the gift alone and not what the guest
    // started with.
    const Amount before = theMyself->GetWealth();
    driver.tap("new_player_reward_img").wait(0.5);
    // Half a second after the tap, ahead of the longer wait below: the picture goes with the claim
    // and does not stay for a second tap.
    EXPECT_FALSE(driver.isShown("new_player_reward_img")) << "a given gift is not offered again";
    driver.wait(5).settle();
    EXPECT_EQ(theMyself->GetWealth(), before + 8000);
}

/// A centre whose sign-ins carry the code of a captcha picture.
class CaptchaSignInTest : public ::testing::Test {
protected:
    // The settings file has to exist before the app starts, which is why the driver is optional
    // and is built here, after the file. The stream is a temporary and closes at the end of its
    // statement, so the text is on disk when the app reads it.
    CaptchaSignInTest() {
        std::ofstream(_settings) << "[SignIn]\nVerify=1\n";
        driver.emplace(DriverSettings{.configFile = _settings});
        thePlazaController->setLoginType(ServiceString::GlobalDef::LoginType::LOGIN_T_GUEST);
        thePlazaController->setGuestSerialId("captcha-sign-in");
        thePlazaController->connectPlaza();
        driver->wait(2).settle();
    }
    // The app goes first and its settings file second, so the file is there for as long as
    // something may read it.
    ~CaptchaSignInTest() override {
        driver.reset();
        std::filesystem::remove(_settings);
    }

    // A file of each test's own: ctest runs the tests of this fixture side by side.
    Path _settings = std::filesystem::temp_directory_path() /
                     fmt::format("veruvu-captcha-sign-in-{}-{}.ini", ::getpid(),
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::optional<Driver> driver;
};

TEST_F(CaptchaSignInTest, AWrongCodeSpendsItsPictureButNotTheSignInAndTheRightOneOfANewPictureSignsInOnce) {
    constexpr Amount kFirstDayCoins = 2000;
    auto& centre = driver->app().localCentre();
    const local::UserId user = theMyself->GetId();
    // Reads the balance from the centre's own ledger, whereas theMyself is the client's copy. The
    // test compares both, so a gift that is booked but not shown, or shown but not booked, is
    // noticed.
    const auto wallet = [&] {
        return centre.store().transact([&](local::Transaction& transaction) {
            return centre.ledger().balance(transaction, user, local::Purse::Wealth);
        });
    };
    // Counts the stored sign-ins of this user; a COUNT query yields one row even when there are
    // none.
    const auto signIns = [&] {
        return centre.store().transact([&](local::Transaction& transaction) {
            return transaction.row("SELECT COUNT(*) FROM sign_ins WHERE user_id = ?", {user})->integer(0);
        });
    };
    // An empty string stands for no picture outstanding, which is how the test sees that an answer
    // has spent it.
    const auto answerShown = [&] {
        const auto sum = centre.accounts().pictureShownTo(user);
        return sum ? std::to_string(sum->answer()) : std::string();
    };
    const Amount before = wallet();
    ASSERT_TRUE(driver->isShown("signin_bg_img"));

    driver->tap("signin_btn").wait(1).settle();
    ASSERT_TRUE(driver->isShown("verify_code_picture")) << "the captcha comes first";
    driver->tap("close_btn").settle();
    EXPECT_FALSE(driver->isShown("verify_code_textfield"));
    EXPECT_TRUE(driver->isShown("signin_bg_img")) << "only the captcha closes";

    driver->tap("signin_btn").wait(1).settle();
    const auto first = answerShown();
    // One more digit makes the number wrong whatever the sum is: an answer of 15 is sent as 159.
    driver->tap("verify_code_textfield").type(first + "9").tap("submit_btn").wait(0.5);
    EXPECT_TRUE(driver->showsText("验证码不正确")) << "the server's refusal is shown";
    driver->settle();
    // A refused code must leave the centre as it was: no sign-in stored and no coins booked.
    EXPECT_EQ(signIns(), 0);
    EXPECT_EQ(wallet(), before);
    EXPECT_EQ(answerShown(), "") << "one answer per picture: a guess needs a new one";
    EXPECT_TRUE(driver->shown<Button>("signin_btn").isEnabled()) << "the player may try again";

    driver->tap("signin_btn").wait(1).settle();
    // Something has to stand in the box before the refresh, or finding it empty afterwards would
    // prove nothing.
    driver->tap("verify_code_textfield").type("12").tap("refresh_btn").wait(1).settle();
    EXPECT_EQ(driver->textOf("verify_code_textfield"), "") << "a new picture empties the box";
    ASSERT_TRUE(driver->isShown("verify_code_picture"));
    // Read only after the refresh, because the new picture has a sum of its own and the former
    // answer no longer counts.
    const auto shown = answerShown();
    driver->tap("verify_code_textfield").type(shown).tap("submit_btn").wait(0.5).settle();
    EXPECT_EQ(signIns(), 1);
    EXPECT_EQ(theHallDataMgr->signInInfo->ContSignInTimes, 1);
    EXPECT_FALSE(driver->shown<Button>("signin_btn").isEnabled());
    EXPECT_EQ(answerShown(), "") << "a right answer spends the picture";
    EXPECT_EQ(wallet(), before + kFirstDayCoins) << "one day's gift, once";
    EXPECT_EQ(theMyself->GetWealth(), before + kFirstDayCoins);
}

TEST_F(CaptchaSignInTest, TheCodeBoxRisesOnIosWhileItIsTyped) {
    // The fixture's app runs on the default platform, so it is replaced by one for iOS on the same
    // settings file, with a login of its own.
    driver.reset();
    driver.emplace(DriverSettings{.platform = Platform::Ios, .configFile = _settings});
    thePlazaController->setLoginType(ServiceString::GlobalDef::LoginType::LOGIN_T_GUEST);
    thePlazaController->setGuestSerialId("captcha-sign-in-ios");
    thePlazaController->connectPlaza();
    driver->wait(2).settle();
    driver->tap("signin_btn").wait(1).settle();
    // The resting height is measured first, so the checks below depend on the shift of 50 and not
    // on where the layout puts the dialog.
    const double rest = driver->shown("bg_img").worldBox().centre().y;
    driver->tap("verify_code_textfield").wait(0.2);
    EXPECT_NEAR(driver->shown("bg_img").worldBox().centre().y, rest + 50, 0.5);
    // Return ends the editing, and the dialog goes back to its place.
    driver->press(EditKey::Return).wait(0.2);
    EXPECT_NEAR(driver->shown("bg_img").worldBox().centre().y, rest, 0.5);
}

} // namespace veruvu::testing

namespace veruvu::testing {

TEST_F(TaskScreensTest, ABoxTooltipIsAsHighAsItsRewardsAndStaysSoWhenDrawnAgain) {
    driver.tap("back_btn").wait(1).settle();
    driver.tap("close_btn").wait(1).settle(); // the activity centre
    driver.tap("back_btn").wait(1).settle();
    // Makes a quest in progress with one event and a package of as many rewards as asked for. A
    // limit of 1 puts it on a daily point and a limit of 2 on a weekly box, as the names checked
    // below show.
    const auto record = [](int questId, int limit, Amount target, int rewards) {
        QuestRecord quest{.QuestId = questId, .Status = ServiceString::QuestDefine::QUEST_STATUS_ACCEPT};
        quest.TimeLimitType = limit;
        quest.Events = {{.EventCount = target, .CurrentCount = 0}};
        // The package must be given a value before the loop reaches into it.
        quest.Package = QuestPackage{.Name = "宝箱"};
        for (int reward = 1; reward <= rewards; ++reward)
            quest.Package->PackageItem.push_back({.PackageType = 0, .Param1 = 1000 * reward});
        return quest;
    };
    // Set before the page opens, so that the page draws these four records and the heights follow
    // from known reward counts.
    theHallDataMgr->activeTaskInfo =
        QuestList{record(1, 1, 20, 1), record(2, 1, 50, 2), record(3, 1, 80, 3), record(4, 2, 200, 3)};
    ASSERT_TRUE(openLayerByName("TaskScene"));
    driver.wait(1).settle();
    // The layout's tooltip holds one reward in 64; each more adds a row of 50.4.
    const auto tipHeight = [&](Node& holder) { return holder.find("reward").size().height; };
    // Two rewards give 64 + 50.4 = 114.4 and three give 64 + 2 * 50.4 = 164.8; the weekly box with
    // its three rewards follows the same sum.
    for (const auto& [box, height] :
         std::vector<std::pair<std::string, double>>{{"process_point_1", 64},
                                                     {"process_point_2", 114.4},
                                                     {"process_point_3", 164.8},
                                                     {"week_reward_box_1", 164.8}}) {
        EXPECT_NEAR(tipHeight(driver.shown(box)), height, 1e-6) << box;
        auto& list = driver.shown(box).find("box_reward_list");
        // The list is 13.6 lower than its tooltip, which leaves exactly its rows: 164.8 - 13.6 =
        // 151.2, or three times 50.4.
        EXPECT_NEAR(list.size().height, height - 13.6, 1e-6) << box;
        for (const auto& row : list.children())
            EXPECT_LE(row->size().width, list.size().width) << box << ": a row fits its tooltip";
    }
    // Changes a daily record and announces the list again, which makes the panel draw its boxes
    // anew. Had the extra rows been added to the present height and not to the layout's, the
    // weekly tooltip would now be 164.8 + 100.8 = 265.6 high.
    theHallDataMgr->activeTaskInfo->front().Rewarded = true;
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_TASK_ACITVE,
                                   ApiAnswer<QuestList>{.ok = true, .data = theHallDataMgr->activeTaskInfo});
    driver.wait(1);
    EXPECT_NEAR(tipHeight(driver.shown("week_reward_box_1")), 164.8, 1e-6) << "drawn again, still three rows";
}

TEST_F(TaskScreensTest, AClaimedWeeklyBoxIsDrawnAsClaimedAndTakesNoSecondClaim) {
    driver.tap("back_btn").wait(1).settle();
    driver.tap("close_btn").wait(1).settle(); // the activity centre
    driver.tap("back_btn").wait(1).settle();
    auto& centre = driver.app().localCentre();
    // Posts both scores in one entry: 30 for the daily points and 200 for the weekly box.
    // ASSERT_TRUE needs a lambda without a return value, and a failure leaves the lambda, not the
    // test.
    centre.store().transact([&](local::Transaction& transaction) {
        ASSERT_TRUE(centre.ledger().post(
            transaction, theMyself->GetId(),
            {{local::Purse::ActiveScore, 30}, {local::Purse::WeeklyActiveScore, 200}}, "test"));
    });
    driver.settle();
    theHallDataMgr->activeTaskInfo.reset(); // the boxes as they were at login are asked for again
    ASSERT_TRUE(openLayerByName("TaskScene"));
    driver.wait(5).settle();
    // The reference is used again after the claim, so the panel has to update this button and not
    // build another.
    auto& box = driver.shown<Button>("week_reward_box_1");
    ASSERT_TRUE(box.isEnabled());
    EXPECT_TRUE(driver.isShown("week_reward_light_1"));
    EXPECT_TRUE(driver.shown("process_point_1").find<Button>("box").isEnabled())
        << "30 points reach the first box";
    // Measured after the scores are posted and before the claim, so the difference below is the
    // box's own reward.
    const Amount before = theMyself->GetWealth();
    driver.tap("week_reward_box_1").wait(5).settle();
    EXPECT_EQ(theMyself->GetWealth(), before + 10000);
    EXPECT_FALSE(box.isEnabled()) << "a claimed box shows so at once";
    EXPECT_FALSE(driver.isShown("week_reward_light_1"));
    EXPECT_TRUE(theHallDataMgr->activeTaskInfo);
    const auto& held = *theHallDataMgr->activeTaskInfo;
    // The held list is checked as well as the widget, because a panel drawn from it later would
    // otherwise offer the box again.
    EXPECT_TRUE(std::ranges::any_of(held, [](const QuestRecord& quest) {
        return quest.QuestId == 751 && quest.Rewarded;
    })) << "and is held so, for the panel's next drawing";
}

} // namespace veruvu::testing

namespace veruvu::testing {

TEST_F(TaskScreensTest, TheDailyTaskDialogClosesWhileItsListIsAwaitedAndLeavesNoIndicator) {
    // Set before the pop-ups are closed, because the task dialog comes up by itself and asks for
    // its list as it opens.
    faults().delay("/v2/UserTasks", 5);
    driver.tap("back_btn").wait(1).settle(); // the sign-in gives way to the activity centre
    driver.tap("close_btn").wait(1);         // and that to the task dialog
    ASSERT_TRUE(driver.isShown("quest_bg_img"));
    ASSERT_TRUE(driver.shown("quest_bg_img").seek("WaitingLayer")) << "the dialog waits on its own panel";
    // One frame after the tap the dialog has barely begun to close and the list is still on its
    // way, so it is the tap that removes the indicator.
    driver.tap("back_btn").wait(Driver::kFrameSeconds);
    EXPECT_FALSE(driver.isShown("WaitingLayer")) << "the indicator goes as the dialog starts closing";
    // Waits past the delay of five seconds, so the list does arrive, with no dialog left to draw
    // it.
    driver.wait(6).settle();
    EXPECT_FALSE(driver.isShown("quest_bg_img"));
    EXPECT_FALSE(driver.isShown("quest_item")) << "the late list is drawn nowhere";
}

} // namespace veruvu::testing

namespace veruvu::testing {

TEST_F(TaskScreensTest, TheReliefRowsOfBothTaskScreensKeepTheLookOfTheirRowTemplate) {
    driver.tap("back_btn").wait(1).settle();  // the sign-in
    driver.tap("close_btn").wait(1).settle(); // the activity centre
    ASSERT_TRUE(driver.isShown("quest_bg_img"));
    ASSERT_TRUE(driver.isShown("relief_item")) << driver.tree();
    // The picture is compared by path: the relief row must have kept the one of its template and
    // not a blank or a neighbour's.
    EXPECT_EQ(driver.shown("relief_item").find<ImageView>("text").texturePath(),
              "images/Task3/goto_text.png");
    driver.tap("back_btn").wait(1).settle();

    ASSERT_TRUE(openLayerByName("TaskScene"));
    driver.settle();
    driver.tap("task_tab_2").wait(1).settle();
    ASSERT_TRUE(driver.isShown("relief_row"));
    // Here the texture itself is compared, which relies on theTextures handing out the same one
    // for the same path.
    EXPECT_EQ(driver.shown("relief_row").find<Button>("task_btn").background(),
              theTextures->get("images/TaskFull3/task_list/goto_btn.png"));
}

} // namespace veruvu::testing
