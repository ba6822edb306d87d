#include "base/Text.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/Label.h"
#include "hall/config/ClientString.h"
#include "hall/controller/MatchRoomDaemon.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/lobby/HallScene.h"
#include "hall/ui/match/MatchRows.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/room/MatchHouse.h"
#include "local/store/Ledger.h"
#include "local/web/QuestBook.h"
#include "support/Driver.h"
#include "support/HallScreens.h"
#include "support/Login.h"
#include "support/PlayerLedger.h"
#include "vaz/GameApp.h"
#include "vaz/core/ModuleRegist.h"
#include "vaz/core/control/DataCenter.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

constexpr int kFillUp = 201;
constexpr int kTimed = 202;
constexpr int kTimedFeeItem = 3;
constexpr Amount kFillUpFee = 500;
/// How long a hand of computer players and a trustee takes at most, in virtual seconds.
constexpr double kHandLimit = 600;

/// Signing up, quitting, playing and reconnecting, by taps on the match list of a new guest.
class MatchJourney : public ::testing::Test {
protected:
    void SetUp() override { testing::openMatchList(driver); }

    MatchRoomDaemon& daemon(int roomId) {
        return dynamic_cast<MatchRoomDaemon&>(*theHallDataMgr->matchRoomDaemonMap.at(roomId));
    }
    /// Opens the match's detail from its row and signs up there.
    void signUp(int roomId) {
        // Short waits: a toast lasts three seconds, and computer players sign up for a fill-up match.
        driver.tap(fmt::format("match_row_{}", roomId)).wait(1);
        ASSERT_TRUE(driver.isShown("MatchInfoLayer")) << driver.tree();
        ASSERT_TRUE(driver.shown<Button>("sign_btn").isEnabled()) << "the run takes sign-ups";
        driver.tap("sign_btn").wait(1);
    }
    std::string rowText(int roomId, std::string_view label) const {
        return driver.shown(fmt::format("match_row_{}", roomId)).find<Label>(label).text();
    }
    std::string dayTextOf(int roomId) const { return rowText(roomId, "data_text"); }
    /// The start's time of day, or the sign-up condition.
    std::string conditionTextOf(int roomId) const { return rowText(roomId, "condition_text"); }
    /// The picture that the row's sign button shows, as the list picks it.
    bool signPictureIs(int roomId, std::string_view picture) {
        return signButtonPicture(daemon(roomId).geRoomInfo(), daemon(roomId).isSignedMatch()) == picture;
    }
    /// Waits until the match's record, which its row is drawn from, reaches the stage.
    void waitForStage(int roomId, HallConstants::MatchStage stage, double limit) {
        const auto stageNow = [&] { return daemon(roomId).geRoomInfo().GetMatchStage(); };
        for (double waited = 0; waited < limit && stageNow() != stage; waited += 1)
            driver.wait(1);
        ASSERT_EQ(stageNow(), stage) << "within " << limit << " s";
    }
    /// Readies the player once the table asks, leaves the play to the trustee and goes on after each hand but
    /// the last, which ends in the ranking and back in the hall.
    void playTheMatchOut(double readyWithin) {
        driver.waitFor("button_ready", readyWithin);
        driver.tap("button_ready").wait(1).settle();
        driver.waitFor("hand_cards", 20);
        driver.tap("btn_menu").settle(1).tap("btn_tuoguan").settle(1);
        for (int hand = 1; hand < local::MatchHouse::kHands; ++hand) {
            driver.waitFor("button_continue", kHandLimit);
            driver.tap("button_continue").settle(1);
        }
        driver.waitFor("hall_scene", kHandLimit);
    }
    static std::string timerOf(int roomId) { return fmt::format("MatchTimerLayer{}", roomId); }
    static std::string prepareOf(int roomId) { return fmt::format("MatchPrepareLayer{}", roomId); }
    /// Waits for the centre's notice a minute before the timed start, then waits under the floating
    /// countdown.
    void waitUnderTheCountdown() {
        driver.waitFor(prepareOf(kTimed), local::MatchHouse::kTimedLeadSeconds);
        driver.tap("wait_moment_btn").wait(1).settle();
        ASSERT_TRUE(driver.isShown(timerOf(kTimed)));
    }

    Driver driver;
};

TEST_F(MatchJourney, QuittingBeforeTheStartPaysTheFeeBack) {
    const Amount before = ledgerBalance(driver, local::Purse::Wealth);
    signUp(kFillUp);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_MATCH_SIGN_SUCCESS));
    EXPECT_EQ(ledgerBalance(driver, local::Purse::Wealth), before - kFillUpFee);
    EXPECT_TRUE(daemon(kFillUp).isSignedMatch());

    driver.tap(fmt::format("match_row_{}", kFillUp)).wait(1);
    ASSERT_TRUE(driver.isShown("quit_btn")) << "a signed-up player is offered to quit";
    driver.tap("quit_btn").wait(1);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_QUIT_MATCH_SUCCESS));
    driver.tap("msgbox_ok_btn").settle();
    EXPECT_EQ(ledgerBalance(driver, local::Purse::Wealth), before);
    EXPECT_EQ(theMyself->GetWealth(), before);
    EXPECT_FALSE(daemon(kFillUp).isSignedMatch());
    // Nobody else fills a run the player has left.
    driver.wait(30).settle();
    EXPECT_FALSE(theGameAppRuntime->IsStarted());
    driver.checkLog();
}

TEST_F(MatchJourney, TheNoticeBringsACountdownThatIsDraggedToAnEdgeAndLeadsIntoTheMatchWithItsReward) {
    const Amount items0 = ledgerItems(driver, kTimedFeeItem);
    const Amount diamonds = ledgerBalance(driver, local::Purse::Diamond);
    signUp(kTimed);
    EXPECT_EQ(ledgerItems(driver, kTimedFeeItem), items0 - 1) << "the fee is one card counter";
    waitUnderTheCountdown();

    // Dragged towards the right, it rests at the right edge, at the height it was let go.
    const auto screen = theDirector->screenSize();
    const auto& timer = driver.shown(timerOf(kTimed));
    driver.drag(timerOf(kTimed), {screen.width * 0.6, -40});
    EXPECT_DOUBLE_EQ(timer.position().x, screen.width - timer.size().width);
    // A tap brings the countdown dialog back; entering from there takes the player to the match's table.
    driver.tap(timerOf(kTimed)).wait(1).settle();
    ASSERT_TRUE(driver.isShown(prepareOf(kTimed)));
    EXPECT_FALSE(driver.isShown(timerOf(kTimed)));
    driver.tap("just_join_btn").wait(1).settle();
    ASSERT_TRUE(theGameAppRuntime->IsStarted());

    // The last hand ends in the ranking, and the player goes back to the hall with the place's prize.
    playTheMatchOut(local::MatchHouse::kEntryNoticeSeconds + 10);
    int place = 0;
    for (int candidate = 1; candidate <= 5; ++candidate)
        if (driver.log().contains(fmt::format("the player came {}", candidate)))
            place = candidate;
    ASSERT_GT(place, 0);
    const Amount prizes[] = {50, 20, 10, 0, 0};
    EXPECT_EQ(ledgerBalance(driver, local::Purse::Diamond), diamonds + prizes[place - 1])
        << "place " << place;
    EXPECT_FALSE(theGameAppRuntime->IsStarted());
    driver.wait(2).settle();
    testing::closeHallWelcomes(driver);

    // The daemon hears its room again after the game: once the next run takes sign-ups, a second sign-up is
    // answered.
    driver.tap("game_node_20").wait(1).settle();
    waitForStage(kTimed, HallConstants::MATCH_STATUS_STAGE_ACCEPTSIGN,
                 local::MatchHouse::kEndingSeconds + local::MatchHouse::kPrepareSeconds + 5);
    signUp(kTimed);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_MATCH_SIGN_SUCCESS));
    EXPECT_EQ(ledgerItems(driver, kTimedFeeItem), items0 - 2);
}

TEST_F(MatchJourney, AfterATimedRunItsRowOpensTheDetailThatSignsUpForTheNextRunAsOftenAsThePlayerLikes) {
    using local::MatchHouse;
    const auto signEnabled = [&] {
        return driver.isShown("sign_btn") && driver.shown<Button>("sign_btn").isEnabled();
    };
    // A card counter for each of the three sign-ups.
    auto& centre = driver.app().localCentre();
    centre.store().transact([&](local::Transaction& transaction) {
        ASSERT_TRUE(centre.ledger().changeItem(transaction, theMyself->GetId(), kTimedFeeItem, 1, "test"));
    });
    driver.tap(fmt::format("match_row_{}", kTimed)).wait(1);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(driver.isShown("MatchInfoLayer"));
        ASSERT_TRUE(signEnabled());
        driver.tap("sign_btn").wait(1);
        ASSERT_TRUE(driver.showsText(ClientString::STRING_MATCH_SIGN_SUCCESS));
        const auto start = conditionTextOf(kTimed);
        playTheMatchOut(MatchHouse::kTimedLeadSeconds + 10);
        driver.wait(2).settle();
        testing::closeHallWelcomes(driver);
        driver.tap("game_node_20").wait(1).settle();
        // Back in the hall while the run is shown ended: the row tells of the next run, and a tap on it opens
        // the match's detail rather than a table.
        EXPECT_TRUE(signPictureIs(kTimed, "images/Match3/sign_btn.png"));
        EXPECT_NE(conditionTextOf(kTimed), start) << "the next run's start";
        driver.tap(fmt::format("match_row_{}", kTimed)).wait(1).settle();
        EXPECT_FALSE(theGameAppRuntime->IsStarted()) << driver.tree();
        ASSERT_TRUE(driver.isShown("MatchInfoLayer"));
        EXPECT_FALSE(daemon(kTimed).isSignedMatch());
        // The open detail offers the sign-up once the next run takes them.
        for (double waited = 0;
             waited < MatchHouse::kEndingSeconds + MatchHouse::kPrepareSeconds + 5 && !signEnabled();
             waited += 1)
            driver.wait(1);
    }
    ASSERT_TRUE(signEnabled());
    driver.tap("sign_btn").wait(1);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_MATCH_SIGN_SUCCESS));
    EXPECT_TRUE(daemon(kTimed).isSignedMatch());
    driver.checkLog();
}

TEST_F(MatchJourney, ATimedMatchGivesNoticeFiveMinutesAndAMinuteAheadAndStartsAsItsCountdownEnds) {
    using local::MatchHouse;
    signUp(kTimed);
    driver.back().wait(1).settle();
    ASSERT_TRUE(driver.isShown("hall_scene"));
    const auto& run = daemon(kTimed).getCurrentInstance();
    ASSERT_TRUE(run);
    driver.wait(run->GetMatchStageRemainSeconds() - MatchHouse::kScrollerNoticeSeconds);
    // The hall's ticker passes the notice after the lines before it.
    bool told = false;
    for (double waited = 0; waited < 30 && !(told = driver.showsText("还有5分钟开赛")); waited += 0.5)
        driver.wait(0.5);
    EXPECT_TRUE(told) << fmt::format("{}", fmt::join(driver.shownTexts(), "|"));

    driver.waitFor(prepareOf(kTimed), MatchHouse::kScrollerNoticeSeconds - MatchHouse::kEntryNoticeSeconds);
    driver.wait(1);
    const int shown = std::stoi(driver.textOf("time"));
    EXPECT_NEAR(shown, MatchHouse::kEntryNoticeSeconds, 2);
    driver.wait(30);
    EXPECT_NEAR(std::stoi(driver.textOf("time")), shown - 30, 1);
    EXPECT_FALSE(theGameAppRuntime->IsStarted());
    driver.waitFor("button_ready", shown);
    EXPECT_TRUE(theGameAppRuntime->IsStarted()) << "the match's table";
    EXPECT_FALSE(driver.isShown(prepareOf(kTimed)));
    driver.checkLog();
}

TEST_F(MatchJourney, EachHandOfAMatchPlayedToItsEndCountsForTheTasksAndTheWheel) {
    // Two hands played before, so that the match's three make the five that earn a draw of the wheel.
    driver.app().localCentre().store().transact([&](local::Transaction& transaction) {
        for (int hand = 0; hand < 2; ++hand)
            local::recordHand(transaction, driver.app().localCentre().ledger(), theMyself->GetId(), false);
    });
    const auto drawsOnTheWheel = [&] {
        driver.tap("more_btn").settle(0.5).tap("Lottery_btn").wait(1).settle();
        const auto draws = driver.textOf("lottery_total_num");
        driver.tap("close_btn").wait(1).settle();
        return parseInteger(draws).value_or(-1);
    };
    const auto taskProgress = [&](int category, int quest) {
        // The selected tab is the disabled one.
        if (const auto tab = fmt::format("task_tab_{}", category); driver.shown<Button>(tab).isEnabled())
            driver.tap(tab).wait(1).settle();
        return driver.shown(fmt::format("task_row_{}", quest)).find<Label>("finish_cont").text();
    };
    driver.tap("back_btn").wait(1).settle();
    const int draws = drawsOnTheWheel();

    driver.tap("game_node_20").wait(1).settle();
    signUp(kFillUp);
    playTheMatchOut(120);
    driver.wait(2).settle();
    testing::closeHallWelcomes(driver);

    ASSERT_TRUE(openLayerByName("TaskScene"));
    driver.wait(1).settle();
    EXPECT_EQ(taskProgress(1, 102), "5") << "the day's hands: two before and the match's three";
    EXPECT_EQ(taskProgress(3, 301), "5") << "the week's hands, each hand once";
    driver.tap("back_btn").wait(1).settle();
    EXPECT_EQ(drawsOnTheWheel(), draws + 1) << "five hands earn a draw";
    driver.checkLog();
}

TEST_F(MatchJourney, AHandDealtWhileTheResultIsOpenKeepsItsCardsAndOffersNoReadyOnceTheResultCloses) {
    signUp(kFillUp);
    driver.waitFor("button_ready", 120);
    driver.tap("button_ready").wait(1).settle();
    driver.waitFor("hand_cards", 20);
    driver.tap("btn_menu").settle(1).tap("btn_tuoguan").settle(1);
    driver.waitFor("button_continue", kHandLimit);
    // The player lingers on the result; the match readies them and deals the next hand meanwhile.
    const auto me = []() -> const RoomUser& {
        return vaz::theVq->gameInstance->getDataInstance()->getMyself();
    };
    for (double waited = 0; waited < 60 && !me().InPlay(); waited += 1)
        driver.wait(1);
    ASSERT_TRUE(me().InPlay());
    driver.tap("button_continue").wait(1).settle();
    EXPECT_FALSE(driver.isShown("button_ready")) << "the hand has begun";
    EXPECT_FALSE(driver.isShown("button_changetable"));
    EXPECT_TRUE(driver.isShown("hand_cards")) << "the running hand is drawn again";
}

TEST_F(MatchJourney, TheListShowsWhenATimedMatchStartsFromBeforeItsHoursThroughARunToTheNextOne) {
    using namespace HallConstants;
    using local::MatchHouse;
    // The player comes two minutes before the match's hours begin, at 08:00: its first run starts once it
    // has been announced and has taken sign-ups.
    driver.clock().set(driver.clock().now() - 62 * kSecondsPerMinute);
    driver.restartApp();
    testing::openMatchList(driver);
    EXPECT_EQ(daemon(kTimed).geRoomInfo().GetMatchStage(), MATCH_STATUS_STAGE_NOTOPEN);
    EXPECT_EQ(dayTextOf(kTimed), "今天");
    EXPECT_EQ(conditionTextOf(kTimed), "08:07");
    EXPECT_EQ(dayTextOf(kFillUp), "全天") << "a fill-up match has no hours";
    EXPECT_EQ(conditionTextOf(kFillUp), "满5人开赛");
    driver.tap(fmt::format("match_row_{}", kTimed)).wait(1);
    ASSERT_TRUE(driver.isShown("MatchInfoLayer"));
    EXPECT_FALSE(driver.shown<Button>("sign_btn").isEnabled()) << "nothing to sign up for yet";
    driver.tap("close_btn").wait(1);

    waitForStage(kTimed, MATCH_STATUS_STAGE_PREPARE, 2 * kSecondsPerMinute + 5);
    EXPECT_TRUE(signPictureIs(kTimed, "images/Match3/sign_btn.png"));
    EXPECT_EQ(conditionTextOf(kTimed), "08:07");
    // The run is announced but takes no sign-up yet: the detail does not offer one, and the centre refuses
    // one that comes anyway.
    driver.tap(fmt::format("match_row_{}", kTimed)).wait(1);
    EXPECT_FALSE(driver.shown<Button>("sign_btn").isEnabled());
    driver.tap("close_btn").wait(1);
    ASSERT_TRUE(daemon(kTimed).sign());
    driver.wait(1);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_MATCH_NOT_START));
    driver.tap("msgbox_ok_btn").wait(1);

    waitForStage(kTimed, MATCH_STATUS_STAGE_ACCEPTSIGN, MatchHouse::kPrepareSeconds + 5);
    EXPECT_TRUE(signPictureIs(kTimed, "images/Match3/sign_btn.png"));
    driver.tap(fmt::format("match_row_{}", kTimed)).wait(1);
    EXPECT_TRUE(driver.shown<Button>("sign_btn").isEnabled());
    driver.tap("close_btn").wait(1);

    // Nobody here plays the run: it goes by, ends, and the next one is announced with its own start.
    waitForStage(kTimed, MATCH_STATUS_STAGE_MATCHING, MatchHouse::kTimedLeadSeconds + 5);
    EXPECT_TRUE(signPictureIs(kTimed, "images/Match3/matched_btn.png"));
    EXPECT_EQ(conditionTextOf(kTimed), "08:07") << "the run under way started then";
    waitForStage(kTimed, MATCH_STATUS_STAGE_ENDING, MatchHouse::kUnwatchedRunSeconds + 5);
    EXPECT_TRUE(signPictureIs(kTimed, "images/Match3/sign_btn.png"));
    waitForStage(kTimed, MATCH_STATUS_STAGE_PREPARE, MatchHouse::kEndingSeconds + 5);
    const auto& run = daemon(kTimed).getCurrentInstance();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->GetIndex(), 1);
    EXPECT_GT(run->GetMatchStageRemainSeconds(), MatchHouse::kPrepareSeconds - 5);
    // Two minutes of play, the ending shown, then the announcement and the sign-ups of the next.
    EXPECT_EQ(dayTextOf(kTimed), "今天");
    EXPECT_EQ(conditionTextOf(kTimed), "08:16");
    driver.checkLog();
}

TEST_F(MatchJourney, ACountdownDialogTappedTwiceAsItClosesStillGoes) {
    signUp(kTimed);
    driver.waitFor(prepareOf(kTimed), local::MatchHouse::kTimedLeadSeconds);
    // A quick second tap lands on the button while the dialog shrinks away.
    const auto& wait = driver.shown("wait_moment_btn");
    const auto middle = wait.convertToWorld({wait.size().width / 2, wait.size().height / 2});
    auto& input = theDirector->input();
    for (int tap = 0; tap < 2; ++tap) {
        input.touchBegan(middle);
        driver.wait(0.02);
        input.touchEnded(middle);
        driver.wait(0.05);
    }
    driver.wait(1).settle();
    EXPECT_FALSE(driver.isShown(prepareOf(kTimed))) << driver.tree();
    EXPECT_TRUE(driver.isShown(timerOf(kTimed)));
}

TEST_F(MatchJourney, TwoMatchesKeepTheirCountdownsApart) {
    signUp(kTimed);
    waitUnderTheCountdown();
    signUp(kFillUp);
    ASSERT_TRUE(daemon(kFillUp).isSignedMatch());
    ASSERT_TRUE(driver.isShown(timerOf(kTimed))) << driver.tree();
    // Another room's report of another run, and another room's record of its countdown, leave this one be.
    MatchInstance elsewhere{.index = 7, .matchStage = HallConstants::MATCH_STATUS_STAGE_ACCEPTSIGN};
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_ROOM_MATCH_STATUS, elsewhere, kFillUp);
    daemon(kFillUp).setTimerLastMatchInstance(elsewhere);
    driver.wait(2).settle();
    EXPECT_TRUE(driver.isShown(timerOf(kTimed)));
    // Its own room's report of another run ends it.
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_ROOM_MATCH_STATUS, elsewhere, kTimed);
    driver.settle();
    EXPECT_FALSE(driver.isShown(timerOf(kTimed)));
    EXPECT_FALSE(daemon(kTimed).getMatchTimer());
}

TEST_F(MatchJourney, TheDetailTakesSignUpNewsOnlyFromItsOwnMatch) {
    driver.tap(fmt::format("match_row_{}", kTimed)).wait(1);
    ASSERT_TRUE(driver.isShown("MatchInfoLayer"));
    ASSERT_TRUE(driver.shown<Button>("sign_btn").isEnabled());
    // Every room tells whether it takes sign-ups without naming itself; the other match's word is not this
    // one's.
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_MATCH_CAN_SIGN, false);
    driver.settle();
    EXPECT_TRUE(driver.shown<Button>("sign_btn").isEnabled());
    driver.app().localCentre().matches().dropSessions(kTimed);
    driver.settle();
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_MATCH_CAN_SIGN, true);
    driver.settle();
    EXPECT_FALSE(driver.shown<Button>("sign_btn").isEnabled()) << "its own room was lost";
}

TEST_F(MatchJourney, ADroppedConnectionReconnectsAndTheSignUpStands) {
    signUp(kTimed);
    driver.app().localCentre().matches().dropSessions(kTimed);
    driver.settle();
    EXPECT_TRUE(driver.showsText(ClientString::STRING_ROOM_CONNECT_CLOSED2));
    driver.tap("msgbox_ok_btn").wait(1).settle();
    ASSERT_NE(daemon(kTimed).getRoomSession(), nullptr);
    EXPECT_FALSE(daemon(kTimed).getRoomSession()->IsClosed()) << "it reconnected without a tap";
    EXPECT_TRUE(daemon(kTimed).isSignedMatch());
    // The notice still reaches the reconnected daemon.
    driver.waitFor(prepareOf(kTimed), local::MatchHouse::kTimedLeadSeconds);
    driver.checkLog();
}

TEST_F(MatchJourney, ClosingTheListBelowTheTopLevelBringsBackTheHallsBackButton) {
    // Opened from the top level, closing the list brings back the head panel.
    driver.tap("back_btn").wait(1).settle();
    EXPECT_TRUE(driver.isShown("head_info_node"));
    EXPECT_FALSE(driver.isShown("MatchScene"));

    // One level down, as a match category inside another category opens it.
    driver.tap("game_node_40").wait(1).settle();
    auto& hall = dynamic_cast<HallScene&>(theDirector->runningScene());
    ASSERT_GT(hall.treeDeep(), 0);
    const auto& root = *theObjectMgr->GetGameTreeRoot();
    const GameTreeNode* category = nullptr;
    for (int index = 0; index < root.GetChildCount(); ++index)
        if (root.GetChild(index).GetId() == 20)
            category = &root.GetChild(index);
    ASSERT_NE(category, nullptr);
    auto list = theScreenOpeners->matchScene(*category);
    hall.rootUI().addChild(list);
    hall.runUpDownAniAndAddChild({}, {hall.headPanel(), hall.belowPanel(), hall.upperPanel(), hall.backBtn()},
                                 hall.gamePanel(), list.get());
    driver.wait(1).settle();
    driver.tap("back_btn").wait(1).settle();
    EXPECT_FALSE(driver.isShown("MatchScene"));
    EXPECT_TRUE(driver.isShown("back_btn")) << "the hall's own, to climb back up";
    EXPECT_FALSE(driver.isShown("head_info_node"));
}

} // namespace
} // namespace veruvu::testing
