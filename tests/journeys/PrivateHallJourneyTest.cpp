/*
 * Takes a guest through the private-table hall by taps and compares what the screen shows with the
 * state behind it: the diamonds, the guest's own tables, the stored records, the requests sent and
 * the log. The fixture starts the app and enters the hall before a test body runs; the body then
 * opens dialogs, lets the driver's clock run with wait and settle, and checks the outcome. Its
 * helpers reach through the running room to the table itself, so they belong after a check that
 * the room has started. The last test stands outside the fixture because it needs a settings file
 * written before the app starts.
 */
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "local/room/LocalGameAppRuntime.h"
#include "local/room/LocalRoomSession.h"
#include "support/Driver.h"
#include "support/Login.h"
#include "support/RecordingPlaza.h"
#include "vaz/GameHarness.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace veruvu::testing {
namespace {

/// A point at the left edge of the screen, beside every panel.
constexpr Vec2 kBesidePanels{8, 384};
/// The computer player's table, as the centre's settings name it.
constexpr int kComputerTable = 888888;

/// A guest in the private-table hall who creates, joins and looks back on private tables by taps.
class PrivateHallJourney : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every body begins with its own driver in
    // this hall. A fatal failure here keeps the test body from running, so the bodies can rely on
    // the hall being open.
    void SetUp() override {
        driver.startApp();
        testing::enterBoxHall(driver);
        ASSERT_TRUE(driver.isShown("create_game_box_btn")) << "the main hall's button leads here";
    }

    // The cast to a reference throws std::bad_cast if another kind of runtime is installed, so a
    // wrong set-up ends the test here rather than at some later check.
    local::LocalGameAppRuntime& runtime() {
        return dynamic_cast<local::LocalGameAppRuntime&>(*theGameAppRuntime);
    }
    // Goes through the room session, so the tests call it after asserting IsStarted(). A value
    // needed after leaving the table has to be read before the tap that leaves.
    local::RoomTable& table() {
        return dynamic_cast<local::LocalRoomSession&>(*runtime().GetRoomSession()).table();
    }

    // Taps one key for each digit, padded with zeros to six: 888888 is six taps on num_8_btn, and
    // 42 would be 000042. Without the padding a short code would leave the entry incomplete.
    void typeCode(int code) {
        for (const char digit : fmt::format("{:06}", code))
            driver.tap(fmt::format("num_{}_btn", digit - '0'));
        // No key confirms the code, since the sixth digit sends it; the second gives the answer
        // time to arrive before the caller looks.
        driver.wait(1);
    }

    Driver driver;
};

// Follows one table from its creation to the stored record, so that the code, the charge and the
// scores can be compared between the table, the balance and the records page.
TEST_F(PrivateHallJourney, ACardGameTableIsPlayedToItsEndAndItsScoresAreInTheRecords) {
    // Taken before the table exists; the later balance checks are differences from this value, so
    // they hold whatever a new guest starts with.
    const Amount diamonds = theMyself->GetDiamond();
    driver.tap("create_game_box_btn").settle();
    // The seat option is tapped so that the four seats checked below do not rest on what the
    // dialog has chosen beforehand.
    driver.tap("seat_checkBox_0").tap("create_btn").wait(1).settle();
    ASSERT_TRUE(runtime().IsStarted()) << "the owner sits down at the new table";
    const int code = thePlazaController->getBoxId();
    EXPECT_EQ(table().rules().seats, 4);
    EXPECT_EQ(theMyself->GetDiamond(), diamonds) << "nothing is paid before the first round";
    // The rules lie open over a table that has not played; a tap beside them clears the way to the
    // ready button.
    driver.tapAt(kBesidePanels).settle();

    const int chair = table().GetMyself().GetChairId();
    // A game without this view goes from one round to the next with no continue button, so the
    // loop must not wait for one.
    const bool handResult = theVq->provides("vaz.game.views.normal.GameResultLayer");
    constexpr int kRounds = 4;
    for (int round = 1; round <= kRounds; ++round) {
        ASSERT_TRUE(driver.shownWithin("button_ready", 60, 2)) << "round " << round;
        driver.tap("button_ready").wait(1);
        // The charge falls with the first deal. A guest who began with 100 would have 96 here, and
        // the check after the records page expects 96 still, so the three later rounds must cost
        // nothing more.
        if (round == 1) {
            EXPECT_EQ(theMyself->GetDiamond(), diamonds - 4) << "four rounds, paid by the owner";
        }
        if (handResult) {
            ASSERT_TRUE(driver.shownWithin("button_continue", 900, 2)) << "round " << round;
            driver.tap("button_continue").settle();
        }
    }
    ASSERT_TRUE(driver.shownWithin("btn_close", 900, 2));
    // Read while the results are still open: the next tap leaves the table, and table() needs its
    // room session.
    const Amount total = table().boxTotal(chair);
    driver.tap("btn_close").wait(1).settle();
    ASSERT_TRUE(driver.isShown("game_box_record_btn")) << "back in the private-table hall";

    driver.tap("game_box_record_btn").wait(2).settle();
    const auto& records = theHallDataMgr->gameBoxRecordList;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].BoxCode, code);
    ASSERT_EQ(records[0].GameRounds.size(), static_cast<std::size_t>(kRounds));
    EXPECT_TRUE(driver.showsText(fmt::format("房间号：{}", code)));
    // A winning total carries a plus sign, while zero and losses are written as they are: 12 gives
    // "+12", 0 gives "0" and -7 gives "-7".
    EXPECT_TRUE(driver.showsText(total > 0 ? fmt::format("+{}", total) : std::to_string(total)));
    // Adds up the player's score changes over the rounds; 5, -2, 0 and 3 would have to match a
    // total of 6. The player is found by nickname in the record's player list and the same index
    // is used in each round, so both lists must keep one order. A round without a score counts as
    // zero, and at() throws if a round lists fewer players.
    Amount summed = 0;
    for (const auto& round : records[0].GameRounds)
        for (std::size_t k = 0; k < records[0].Players.size(); ++k)
            if (records[0].Players[k].Nickname == theMyself->GetNickname())
                summed += round.GameRoundsPlayers.at(k).ScoreDiff.value_or(0);
    EXPECT_EQ(summed, total) << "the rounds add up to the table's total";

    driver.tap("overview_item").settle();
    EXPECT_TRUE(driver.showsText("第4局"));
    EXPECT_FALSE(driver.shown<Button>("replay_btn_1").isEnabled()) << "the card game has no replays";
    // One step back leaves the round details for the overview, not for the hall.
    driver.back().settle();
    EXPECT_TRUE(driver.isShown("boxid_text")) << "back to the overview";
    EXPECT_EQ(theMyself->GetDiamond(), diamonds - 4) << "charged once";
}

TEST_F(PrivateHallJourney, ATableDismissedBeforeItsFirstRoundIsNoLongerAmongTheOwnTables) {
    driver.tap("create_game_box_btn").settle();
    driver.tap("create_btn").wait(1).settle();
    ASSERT_TRUE(runtime().IsStarted());
    const int code = thePlazaController->getBoxId();
    // The table has to be among the guest's own first; otherwise the null pointer expected after
    // the dismissal would prove nothing.
    ASSERT_NE(theMyself->FindGameBoxInfo(code), nullptr);
    driver.tapAt(kBesidePanels).settle();
    driver.tap("btn_dismiss").settle().tap("msgbox_ok_btn").wait(1).settle();
    ASSERT_FALSE(runtime().IsStarted());

    ASSERT_TRUE(driver.isShown("game_box_list_btn")) << "back in the private-table hall";
    driver.tap("game_box_list_btn").wait(1).settle();
    EXPECT_EQ(theMyself->FindGameBoxInfo(code), nullptr);
    // With no table left, the hint takes the place of the list, so both are checked.
    EXPECT_TRUE(driver.isShown("tip_img"));
    EXPECT_FALSE(driver.isShown("list_panel"));
}

TEST_F(PrivateHallJourney, AnOwnerWhoSharesTheCostPaysAShareOnceAsTheFirstRoundIsDealt) {
    const Amount diamonds = theMyself->GetDiamond();
    driver.tap("create_game_box_btn").settle();
    // The second round option gives eight rounds and the second pay option gives pay rule 1, under
    // which the owner pays a share instead of the whole price.
    driver.tap("round_checkBox_1").tap("pay_checkBox_1").tap("create_btn").wait(1).settle();
    ASSERT_TRUE(runtime().IsStarted());
    EXPECT_EQ(table().rules().payRule, 1u);
    driver.tapAt(kBesidePanels).settle();
    ASSERT_TRUE(driver.shownWithin("button_ready", 60, 2));
    driver.tap("button_ready").wait(1);
    // For comparison, the owner who pays alone in the first test gives 4 diamonds for four rounds;
    // here twice the rounds cost 2.
    EXPECT_EQ(theMyself->GetDiamond(), diamonds - 2) << "a share of eight rounds";
}

TEST_F(PrivateHallJourney, AComputerPlayersTableIsJoinedByItsCodeAndAWrongCodeIsTold) {
    const Amount diamonds = theMyself->GetDiamond();
    driver.tap("join_game_box_btn").settle();
    // No table has this code. The keypad is not opened again for the next code, so a refusal has
    // to leave it open and ready for six new digits.
    typeCode(123450);
    EXPECT_FALSE(runtime().IsStarted());
    EXPECT_TRUE(driver.showsText("房间不存在，请核对房间号"));

    typeCode(kComputerTable);
    driver.settle();
    ASSERT_TRUE(runtime().IsStarted());
    // The table belongs to someone else, which is why the balance below must be the one from
    // before joining.
    EXPECT_TRUE(table().rules().ownedByOther);
    EXPECT_TRUE(table().rules().a23Link) << "the computer player's table plays by its own options";
    EXPECT_EQ(theMyself->GetDiamond(), diamonds) << "its owner pays for it";
}

TEST_F(PrivateHallJourney, EveryOtherRuleScreenSendsItsOptions) {
    // One game's rule page: the boxes to tap, in order, and the creation request they must lead
    // to. The options are compared as one string, so the order of the keys counts as well as their
    // values.
    struct Case {
        int gameId;
        std::vector<std::string> taps;
        std::string options;
        int rounds, payRule;
    };
    // The cases differ in where a choice ends up. Rounds and pay rule are fields of the request,
    // while the other boxes show in the options text; game 242 also repeats its pay rule there.
    // Game 347 is the case with pay rule 1.
    const std::vector<Case> cases{
        {242, {"round_checkBox_1", "opt_checkBox_swap"}, "EnableSwap=0,PayRule=0", 8, 0},
        {336,
         {"opt_checkBox_0", "opt_checkBox_4", "score_checkBox_2"},
         "EnablePao=1,EnableBaida=0,EnableFeng=1,EnableDianPao=0,EnableBanker=1,EnableGang=0,Enable7Dui=0,"
         "EnableGangKai=1,EnableSiHun=0",
         4,
         0},
        {340, {"round_checkBox_2", "score_checkBox_2"}, "QingLongTimes=100", 12, 0},
        {347,
         {"pay_checkBox_1", "radio_checkBox_12", "radio_checkBox_22", "score_checkBox_4",
          "scoretime_checkBox_2"},
         "ChangeThree=0,HuJiaoZhuanYi=1,ZiMoAddDi=0,HuaPao=1,DaiYaoJiu=0,MenQingAndZhongZhang=0,JiangDui=0,"
         "TianDiHu=0,FengDingTimes=8",
         4,
         1},
    };
    // Keeps the creation requests in a list, so the test can read exactly what the dialog sent.
    // The four games are offered before the dialog opens, because their items are tapped in it.
    RecordingPlaza plaza;
    plaza.offerGames({242, 336, 340, 347});
    driver.tap("create_game_box_btn").settle();
    for (const auto& expected : cases) {
        // The dialog was opened once before the loop and stays open after a request, so the next
        // case just picks another game in it.
        driver.tap(fmt::format("game_item_{}", expected.gameId)).settle();
        for (const auto& box : expected.taps)
            driver.tap(box);
        driver.tap("create_btn").wait(0.5).settle();
        // Fatal on purpose: back() on an empty vector is undefined, so the test must stop here if
        // nothing was sent.
        ASSERT_FALSE(plaza.creates.empty()) << expected.gameId;
        const auto& sent = plaza.creates.back();
        EXPECT_EQ(sent.gameId, expected.gameId);
        EXPECT_EQ(sent.options, expected.options);
        EXPECT_EQ(sent.rounds, expected.rounds) << expected.gameId;
        EXPECT_EQ(sent.payRule, expected.payRule) << expected.gameId;
        // The score boxes do not touch the base score. Game 340 has its third score box tapped and
        // shows it as QingLongTimes=100, while the base score stays 1.
        EXPECT_EQ(sent.baseScore, 1);
        EXPECT_EQ(sent.chairCount, 0);
    }
    // The loop looks at the last request alone, so a button that sent its request twice would pass
    // there and be caught by this count.
    EXPECT_EQ(plaza.creates.size(), cases.size());
}

TEST_F(PrivateHallJourney, AGameNotYetFetchedIsDownloadedAndThenToldPlainlyToBeNoGameOfThisApp) {
    driver.tap("create_game_box_btn").settle();
    for (const int gameId : {242, 336, 340, 347}) {
        SCOPED_TRACE(gameId);
        // The first tap on the create button starts the download. The short wait catches it
        // midway: at 10% every 0.2 s the bar stands near 20% after half a second, and the 2.2 s
        // that follow carry it past the 2 s a full download takes.
        driver.tap(fmt::format("game_item_{}", gameId)).settle().tap("create_btn").wait(0.5);
        ASSERT_TRUE(driver.isShown("DownloadProgressLayer"));
        EXPECT_GT(driver.shown<LoadingBar>("loadingbar").percent(), 0) << "the bar moves";
        // A download goes 10% every 0.2 s.
        driver.wait(2.2).settle();
        EXPECT_FALSE(driver.isShown("DownloadProgressLayer")) << "the download ends";
        EXPECT_TRUE(thePlazaController->getGameAppInfo(gameId)->IsInstalled());
        // The game now counts as installed, so the same button goes past the download and reaches
        // the notice.
        driver.tap("create_btn").wait(0.5);
        EXPECT_TRUE(driver.showsText("暂未开放，敬请期待"))
            << fmt::format("{}", fmt::join(driver.shownTexts(), "|"));
        EXPECT_FALSE(runtime().IsStarted());
        EXPECT_TRUE(driver.isShown("GameBoxLayer"));
        // Lets this game's notice pass, so that it is not taken for the answer to the next game in
        // the loop.
        driver.wait(3).settle();
    }
    EXPECT_TRUE(theMyself->gameboxInfoMap.empty()) << "no table was made";
    driver.checkLog();
}

TEST_F(PrivateHallJourney, TheRoomListsPrivateRoomOpensTheMiniHallOfItsGame) {
    // The fixture ends in the private-table hall, while the room lists are reached from the main
    // hall.
    driver.tap("goto_hall_btn").wait(1).settle();
    testing::closeHallWelcomes(driver);
    driver.tap("game_node_10").wait(1).settle();
    // The private room lies far down the list and has to be scrolled into view before it can be
    // tapped.
    driver.wheel("room_scrollView", {0, -2000}).settle();
    driver.tap("room_btn_108").settle();
    ASSERT_TRUE(driver.isShown("GameBoxMiniHallLayer"));
    driver.tapAt(kBesidePanels).settle();
    ASSERT_TRUE(driver.isShown("GameBoxMiniHallLayer")) << "a touch beside the popup leaves it open";
    // Counts matching log lines instead of asking whether one exists, so that the tap can be shown
    // to add exactly one entry.
    const auto logged = [&] {
        return std::ranges::count_if(driver.log().lines(), [](const std::string& line) {
            return line.find("analytics create_box_btn_clicked on game_box_hall_scene") != std::string::npos;
        });
    };
    const auto before = logged();
    driver.tap("create_game_box_btn").settle();
    EXPECT_EQ(logged(), before + 1);
    EXPECT_FALSE(driver.isShown("GameBoxMiniHallLayer")) << "the popup closes as it opens the dialog";
    EXPECT_TRUE(driver.isShown("GameBoxRuleLayer299"));
    EXPECT_FALSE(driver.isShown("game_item_242")) << "limited to the room's game";
}

TEST_F(PrivateHallJourney, TheDiamondButtonOpensTheShopOnItsDiamondTab) {
    driver.tap("add_diamond_btn").settle();
    ASSERT_TRUE(driver.isShown("RechargeScene"));
    // The tab that is open cannot be tapped, so a disabled button is the sign of the current page.
    EXPECT_FALSE(driver.shown<Button>("diamond_tab").isEnabled()) << "on its diamond tab";
    EXPECT_TRUE(driver.log().contains("analytics rechage_btn_clicked on game_box_hall_scene"));
    driver.tap("back_btn").settle();
    EXPECT_TRUE(driver.isShown("create_game_box_btn"));
}

TEST_F(PrivateHallJourney, EnteringThisHallLetsAWaitingMatchGameStart) {
    struct Listener : Tracked {
    } listener;
    int heard = 0;
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_SWITCH_HALL_SCENE, listener,
                                       [&heard] { ++heard; });
    driver.tap("goto_hall_btn").wait(1).settle();
    testing::closeHallWelcomes(driver);
    // Going to the main hall may raise the same event, so the count is taken afterwards and the
    // check covers the entry into this hall alone.
    const int fromMainHall = heard;
    driver.tap("gamebox_btn").wait(1).settle();
    EXPECT_EQ(heard, fromMainHall + 1);
    // The handler writes to a local variable by reference, so it is taken out before that variable
    // goes.
    theHallEventMgr->removeUiHandler(listener);
}

// Runs the app once for each mode. The mode is read from a settings file at the start, so each
// pass writes its own file and builds its own driver.
TEST(PrivateHallModes, TheHallButtonFollowsTheModeAndTheHallShowsAndRemembersItself) {
    struct Case {
        int behave;
        bool hallButton;
    };
    for (const auto& [behave, hallButton] :
         std::vector<Case>{{UI_BEHAVE_GAMEBOX, false}, {UI_BEHAVE_DEFAULT, true}}) {
        SCOPED_TRACE(behave);
        const auto settings =
            std::filesystem::temp_directory_path() / fmt::format("veruvu-behave-{}.ini", behave);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before the driver is given its path.
        std::ofstream(settings) << fmt::format("[App]\nUiBehave={}\n", behave);
        Driver driver({.configFile = settings});
        driver.startApp();
        thePlazaController->setLoginType(LoginType::LOGIN_T_GUEST);
        thePlazaController->setGuestSerialId(thePlazaController->getSerialId("02:00:00:00:00:31"));
        thePlazaController->connectPlaza();
        driver.wait(2).settle();
        testing::closeHallWelcomes(driver);
        // Depending on the mode the app may not open in this hall by itself; the switch brings
        // both passes to the same starting point.
        if (!driver.isShown("create_game_box_btn")) {
            switchToHallScene(GAME_BOX_HALL_SCENE);
            driver.wait(1).settle();
            testing::closeHallWelcomes(driver);
        }
        ASSERT_TRUE(driver.isShown("create_game_box_btn"));
        EXPECT_EQ(theConfigMgr->user().lastHallScene, GAME_BOX_HALL_SCENE) << "the hall is remembered";
        EXPECT_EQ(driver.isShown("goto_hall_btn"), hallButton);
        if (hallButton) {
            // A short wait instead of settle, so that the notice is looked for soon after the tap.
            driver.tap("goto_hall_btn").wait(0.5);
            EXPECT_TRUE(driver.showsText(ClientString::STRING_PLEASE_LOOK_FORWARD_TO));
            EXPECT_TRUE(driver.log().contains("analytics goto_hall_layer on game_box_hall_scene"));
            driver.settle();
            EXPECT_TRUE(driver.isShown("create_game_box_btn")) << "outside the mode of both halls it stays";
        }

        // The label shows the whole balance, and follows a change of the diamonds only.
        theMyself->diamond = 123456;
        // The balance has already changed, but the update names just the wealth, so the label must
        // keep its old text. The same event naming the diamonds then has to bring 123456.
        theMyself->updatedFields = {ServiceString::UpdateDefine::USER_FIELD_WEALTH};
        theHallEventMgr->sendUiHandler(HallEventType::EVENT_USER_UPDATE);
        EXPECT_NE(driver.textOf("diamond_atlas"), "123456");
        theMyself->updatedFields = {ServiceString::UpdateDefine::USER_FIELD_DIAMOND};
        theHallEventMgr->sendUiHandler(HallEventType::EVENT_USER_UPDATE);
        // Emptied so that the marks set by hand are not read again with a later update.
        theMyself->updatedFields.clear();
        EXPECT_EQ(driver.textOf("diamond_atlas"), "123456");

        driver.back().settle();
        EXPECT_TRUE(driver.isShown("CloseLayer")) << "the back key asks before the app closes";
        EXPECT_TRUE(driver.log().contains("analytics close on game_box_hall_scene"));
        // The app is stopped before its settings file is deleted.
        driver.stopApp();
        std::filesystem::remove(settings);
    }
}

} // namespace
} // namespace veruvu::testing
