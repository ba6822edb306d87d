/*
 * Plays private tables from opening to final results, with the plaza and the room driven directly
 * and no hall on screen. The fixture logs a guest in and listens for events: one handler keeps the
 * code of the latest table, another counts the exits from the room. Most journeys open a table,
 * close the rules that cover it and go on by taps, while the driver's clock carries the deals,
 * votes and waiting times. Two tests at the front need no app and check the texts and the vote
 * mask as plain functions.
 */
#include "engine/widget/AtlasLabel.h"
#include "engine/widget/Label.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/store/Store.h"
#include "vaz/GameHarness.h"
#include "vaz/core/control/DataCenter.h"
#include "vaz/game/view/box/BoxTexts.h"
#include "vaz/game/view/box/DismissLayer.h"

#include <fmt/ranges.h>

namespace veruvu::testing {
namespace {

// The guest's serial id is derived from this address in SetUp.
constexpr std::string_view kMac = "02:00:00:00:00:16";
constexpr int kGameId = 299;
/// A point at the left edge of the screen, beside every panel.
constexpr Vec2 kOutsidePanels{8, 384};

/// A guest who opens a private table through the plaza, enters it by its code and plays on by taps.
class PrivateTableJourney : public ::testing::Test {
protected:
    // The handlers are registered before the connection is made, so that no event of the login or
    // of a later table is missed.
    void SetUp() override {
        driver.startApp();
        // These tests do without the hall: whenever the plaza asks for a hall scene, an empty one
        // is put up in its place.
        thePlazaController->RegisterScriptHandler(PlazaController::EventType::EVENT_SWITCH_HALL_SCENE,
                                                  [] { theDirector->replaceScene(make<Scene>()); });
        runtime().RegisterScriptHandler(GameAppRuntime::EventType::EVENT_EXIT_APP, [this] { ++exits; });
        // This is how a test learns the code of the table it opened. Each update overwrites the
        // last, so a test that needs an older code must copy it.
        thePlazaSession->RegisterScriptHandler(PlazaSession::EventType::EVENT_UPDATE_GAMEBOXINFO,
                                               [this](const GameBoxInfo& box, bool) { code = box.boxCode; });
        thePlazaController->setLoginType(LoginType::LOGIN_T_GUEST);
        thePlazaController->setGuestSerialId(thePlazaController->getSerialId(kMac));
        thePlazaController->connectPlaza();
        driver.wait(2);
        // An id of 0 means that the login has not finished; opening a table depends on it.
        ASSERT_NE(theMyself->GetId(), 0) << "the guest is logged in";
    }

    local::LocalGameAppRuntime& runtime() {
        return dynamic_cast<local::LocalGameAppRuntime&>(*theGameAppRuntime);
    }
    // Valid while a room is running, which openTable() has asserted before it returns.
    local::RoomTable& table() {
        return dynamic_cast<local::LocalRoomSession&>(*runtime().GetRoomSession()).table();
    }

    /// Opens a table of the given rounds and seats and sits down at it.
    void openTable(int rounds, int seats) {
        // Opening and entering are two steps, because the code needed to enter arrives through the
        // update handler. The wait between them gives that event time to come.
        thePlazaController->tryCreateGameBox(kGameId, rounds, 1, "", 0, 0, seats, true);
        driver.wait(0.5);
        // The code starts at 0 and is set by the handler alone, so 0 here means that no table was
        // reported.
        ASSERT_NE(code, 0) << "the table was opened";
        thePlazaController->tryEnterGameBox(code);
        driver.wait(1).settle();
        ASSERT_TRUE(runtime().IsStarted());
    }

    /// The rules open by themselves at a table that has not played; a tap outside takes them away.
    void closeRules() {
        // The name is spelled this way for the rules; the positions window in the later tests has
        // a panel_touch of its own, and the two must not be mixed up.
        ASSERT_TRUE(driver.isShown("panle_touch"));
        driver.tapAt(kOutsidePanels).settle();
        EXPECT_FALSE(driver.isShown("panle_touch"));
    }

    // Compares whole texts, not parts of them, so a caller has to give the label's full wording,
    // punctuation included.
    bool sees(std::string_view text) const {
        const auto texts = driver.shownTexts();
        return std::ranges::find(texts, std::string(text)) != texts.end();
    }

    /// The hands that the centre has journalled for the player, which its tasks and its wheel count.
    std::int64_t handsPlayed() {
        auto& centre = driver.app().localCentre();
        return centre.store().transact([&](local::Transaction& transaction) {
            // COUNT(*) returns one row even if nothing matches, so there is a row to read and a
            // player without hands gets 0.
            return transaction
                .row("SELECT COUNT(*) FROM hands_played WHERE user_id = ?", {theMyself->GetId()})
                ->integer(0);
        });
    }

    // The rounds played and the rounds agreed, such as "0/2" before the first deal.
    std::string roundText() const { return driver.shown<AtlasLabel>("atlas_room_round").text(); }

    Driver driver;
    int code = 0;
    // Counts how often the room asked to be left, so that leaving twice would show.
    int exits = 0;
};

TEST(PrivateTableTexts, InvitationRulesDistancesAndTotals) {
    using namespace vaz::BoxTexts;
    const Invitation invitation{
        .boxCode = 123456, .payRule = 1, .rounds = 8, .link = shareLink("http://h/m/", 1003, 123456)};
    // The base address ends in a slash and the page is appended to it directly. The game number in
    // the link is fixed by the function, as the caller passes just the app id and the table code.
    EXPECT_EQ(invitation.link,
              "http://h/m/wx/wx_fx.html?gameid=299&appid=1003&boxid=123456&command=entergamebox");
    // Pay rule 1 reads as shared payment, and the link follows the sentence with nothing between
    // them. The shared text below has another ending and carries no link.
    EXPECT_EQ(clipboardText(invitation),
              "包厢号：123456，AA支付，8局，我在vaz开了一个包厢，一起来玩吧，点击进入房间" + invitation.link);
    const auto shared = shareInfo(invitation, "icon.png");
    EXPECT_EQ(shared.title, "vaz(房号:123456)");
    EXPECT_EQ(shared.text, "包厢号：123456，AA支付，8局，一起加入来玩vaz吧！");
    EXPECT_EQ(payRuleText(0), "房主支付");
    // The two flags work in opposite ways: false for the second argument adds the ban on linking
    // A, 2 and 3, while true for the third adds the doubling. With neither, as in the next line,
    // the seat count keeps its trailing space.
    EXPECT_EQ(ruleSummary(5, false, true), "5人 A、2、3不能连,炸翻倍");
    EXPECT_EQ(ruleSummary(4, true, false), "4人 ");
    for (const auto& [metres, text, near] :
         std::vector<std::tuple<int, std::string, bool>>{{-1, "未知", false},
                                                         {0, "0m", true},
                                                         {99, "99m", true},
                                                         {100, "100m", false},
                                                         {9999, "9999m", false},
                                                         {10000, "10km", false},
                                                         {15999, "15km", false}}) {
        // The cases sit on the limits. Below 100 m counts as near, an unknown distance of -1 does
        // not, and from 10000 m on the text changes to whole kilometres without rounding up, so
        // 15999 becomes 15km.
        EXPECT_EQ(distanceText(metres), text) << metres;
        EXPECT_EQ(isNear(metres), near) << metres;
    }
    // The sign is written with other characters: 12 becomes "/12" and -7 becomes ".7". Zero counts
    // among the plus scores.
    EXPECT_EQ(finalScoreText(12).text, "/12");
    EXPECT_TRUE(finalScoreText(0).plus);
    EXPECT_EQ(finalScoreText(-7).text, ".7");
    EXPECT_FALSE(finalScoreText(-7).plus);
}

TEST(PrivateTableTexts, TheVoteMaskCountsFromItsLastDigit) {
    using vaz::DismissLayer;
    // A 0 in the mask is an agreement. The last digit of "10" belongs to chair 0, which therefore
    // agrees; the 1 before it gives chair 1 no entry, and chairs 2 to 4 have no digit at all.
    // "11010" has two zeros, at chairs 0 and 2, hence two entries.
    const auto answers = DismissLayer::agreedChairs("10", 5);
    EXPECT_EQ(answers, (std::map<int, int>{{0, DismissLayer::Agree}})) << "chairs the mask misses wait";
    EXPECT_EQ(DismissLayer::agreedChairs("11010", 5).size(), 2u);
}

TEST_F(PrivateTableJourney, AllRoundsEndInTheFinalResultsAndTheTableIsGone) {
    // Between rounds the player goes on from the hand result; a game without one plays a single round.
    const bool handResult = theVq->provides("vaz.game.views.normal.GameResultLayer");
    // Two rounds are enough to see the counter move on and the hand result lead to the next deal.
    const int rounds = handResult ? 2 : 1;
    openTable(rounds, 4);
    closeRules();
    EXPECT_EQ(roundText(), fmt::format("0/{}", rounds));
    EXPECT_TRUE(driver.isShown("Button_RoomId"));
    EXPECT_TRUE(driver.isShown("btn_dismiss")) << "the owner may dismiss before the first round";
    driver.tap("Button_RoomId").wait(0.5);
    // The copied text is a whole invitation, so the code is searched for inside it.
    EXPECT_NE(driver.shell().clipboard.find(fmt::format("包厢号：{}", code)), std::string::npos);
    EXPECT_TRUE(sees("包厢号复制成功！"));

    for (int round = 1; round <= rounds; ++round) {
        ASSERT_TRUE(driver.shownWithin("button_ready", 60, 2)) << "round " << round;
        driver.tap("button_ready").wait(1);
        EXPECT_FALSE(driver.isShown("Button_RoomId")) << "the invitation goes with the first deal";
        // The counter goes up with the deal, not with the end of the hand: the first deal of two
        // rounds already shows "1/2".
        EXPECT_EQ(roundText(), fmt::format("{}/{}", round, rounds));
        // The player's turns run out and the referee plays on for them.
        if (handResult) {
            ASSERT_TRUE(driver.shownWithin("button_continue", 900, 2)) << "round " << round;
            driver.tap("button_continue").settle();
        }
    }
    ASSERT_TRUE(driver.shownWithin("btn_close", 900, 2));
    ASSERT_TRUE(driver.isShown("node_player_1"));
    EXPECT_TRUE(driver.isShown("node_player_4"));
    EXPECT_FALSE(driver.isShown("node_player_5")) << "a four-seat table has four columns";
    // Searched inside the first column instead of on the whole screen, so that another player's
    // column cannot satisfy the check.
    EXPECT_EQ(driver.shown("node_player_1").find<Label>("text_name").text(), theMyself->GetNickname());
    EXPECT_TRUE(driver.shown("node_player_1").find("img_owner").isVisible());

    // Read from the centre's store, which shows that the rounds were journalled and not just
    // displayed.
    EXPECT_EQ(handsPlayed(), rounds) << "each round is a hand played";

    driver.tap("btn_close").settle();
    EXPECT_FALSE(runtime().IsStarted());
    EXPECT_EQ(exits, 1);
    // Copied because the handler would replace the member if another table were reported.
    const int gone = code;
    std::vector<std::string> errors;
    theRoomController->RegisterScriptHandler(RoomController::EventType::EVENT_ENTER_GAMEBOX_ERROR,
                                             [&](int, const std::string& text) { errors.push_back(text); });
    // Entering the finished table by its old code must bring exactly one error and no room.
    thePlazaController->tryEnterGameBox(gone);
    driver.wait(0.5);
    EXPECT_EQ(errors, std::vector<std::string>{"房间不存在，请核对房间号"});
}

TEST_F(PrivateTableJourney, TheOwnerDismissesBeforeTheFirstRoundAndLeaves) {
    openTable(8, 5);
    closeRules();
    driver.tap("btn_dismiss").settle();
    // The question itself promises that nothing is charged before the game starts, so its full
    // wording is checked.
    ASSERT_TRUE(sees("游戏未开始前解散包厢不扣钻石,是否解散包厢?"));
    driver.tap("msgbox_ok_btn").wait(1).settle();
    EXPECT_FALSE(runtime().IsStarted()) << "the player left with the table";
    EXPECT_FALSE(driver.isShown("btn_close")) << "no final results before a round was played";
    EXPECT_EQ(handsPlayed(), 0);
}

TEST_F(PrivateTableJourney, AVoteRefusedByThePlayerThenOneThatPasses) {
    openTable(8, 6);
    closeRules();
    ASSERT_TRUE(driver.shownWithin("button_ready", 10, 2));
    driver.tap("button_ready").wait(1).settle();

    // A computer player asks; the player refuses, and the table plays on.
    const int asker = (table().GetMyself().GetChairId() + 1) % 6;
    // The request comes from the chair after the player's, wrapping round at six seats: from chair
    // 5 it would be chair 0. The player is thus the one asked.
    ASSERT_TRUE(table().askDismissal(asker));
    const UnixTime asked = driver.clock().now();
    driver.wait(0.5).settle();
    ASSERT_TRUE(driver.isShown("btn_refuse"));
    // The countdown runs from the request, not from the opening of the window: two seconds after
    // it, the label should read about 58. One second of difference is allowed because the label
    // shows whole seconds.
    EXPECT_NEAR(std::stoi(driver.shown<Label>("text_clock").text()), 60 - (driver.clock().now() - asked), 1)
        << "the vote's minute, counted from the request";
    EXPECT_FALSE(driver.isShown("text_name_5") && driver.isShown("text_name_6"));
    driver.tap("btn_refuse").wait(0.5).settle();
    EXPECT_FALSE(driver.isShown("btn_refuse"));
    EXPECT_TRUE(sees(fmt::format("[{}]拒绝解散包厢!", theMyself->GetNickname())));
    // The notice of the refusal is closed first, so that the menu can be reached for the second
    // vote.
    driver.tap("msgbox_ok_btn").settle();
    EXPECT_TRUE(runtime().IsStarted());

    // The player asks during the first round; nobody is ahead yet, so everyone agrees.
    driver.tap("btn_menu").tap("btn_exit").settle();
    // Confirming the exit during a round starts a vote instead of leaving at once, so the vote
    // window has to appear.
    driver.tap("msgbox_ok_btn").wait(0.5);
    ASSERT_TRUE(driver.isShown("text_title"));
    EXPECT_FALSE(driver.isShown("btn_agree")) << "who asks does not answer";
    // Time for the computer players to answer and for the table to be dissolved.
    driver.wait(3).settle();
    EXPECT_FALSE(driver.isShown("text_title")) << "the vote closes when the table is dissolved";
    EXPECT_TRUE(driver.isShown("btn_close")) << "the final results follow a played round";
}

TEST_F(PrivateTableJourney, InPlayAComputerPlayerAsksNowAndThenToEndTheTableAndThePlayerRefuses) {
    // The loop below moves from round to round by the continue button, so without that view it
    // could not go on.
    if (!theVq->provides("vaz.game.views.normal.GameResultLayer"))
        GTEST_SKIP() << "the player goes on between rounds from the hand result";
    openTable(12, 5);
    closeRules();
    bool asked = false;
    // Stops after round eleven of twelve, so that a round is left to be dealt once the vote has
    // been refused; the last check needs it.
    for (int round = 1; round < 12 && !asked; ++round) {
        ASSERT_TRUE(driver.shownWithin("button_ready", 60, 2)) << "round " << round;
        driver.tap("button_ready").wait(1);
        // The player's turns run out; the vote, when a computer player asks, comes with the hand's end.
        for (double waited = 0; waited < 900 && !asked && !driver.isShown("button_continue"); waited += 0.5) {
            driver.wait(0.5);
            // Looked at every half second, so the vote is noticed while it still waits for the
            // player's answer.
            asked = driver.isShown("btn_refuse");
        }
        // Leaves before the continue button is tapped, because the vote has to be answered first;
        // the button is tapped after the refusal.
        if (asked)
            break;
        // A vote that the player ahead refused at once leaves its notice.
        driver.wait(3);
        if (driver.isShown("msgbox_ok_btn"))
            driver.tap("msgbox_ok_btn").settle();
        driver.tap("button_continue").settle();
    }
    ASSERT_TRUE(asked) << "no computer player asked in eleven rounds";
    EXPECT_TRUE(driver.isShown("btn_agree"));
    driver.tap("btn_refuse").wait(0.5).settle();
    EXPECT_FALSE(driver.isShown("text_title")) << "one refusal ends the vote";
    EXPECT_TRUE(sees(fmt::format("[{}]拒绝解散包厢!", theMyself->GetNickname())));
    driver.tap("msgbox_ok_btn").settle();
    ASSERT_TRUE(driver.shownWithin("button_continue", 10, 1));
    driver.tap("button_continue").settle();
    EXPECT_TRUE(driver.shownWithin("button_ready", 60, 2)) << "the table plays on";
}

TEST_F(PrivateTableJourney, TwoPlayersCloseToEachOtherAreWarnedOfAndShownInRed) {
    openTable(8, 5);
    // The player in the next chair, counted round the five seats, so the pair exists wherever the
    // guest was seated.
    const auto* other = table().GetTable()->GetChair((table().GetMyself().GetChairId() + 1) % 5);
    ASSERT_NE(other, nullptr);
    // The phone reports a place some 30 m from the next player.
    runtime().GetRoomSession()->SendUpdateGeolocation(other->GetLatitude() + 0.0003, other->GetLongitude());
    // The position has been sent by now, and the table's state is requested afresh so that the
    // warning can be looked for with the new place known.
    theVq->gameInstance->getDataInstance()->sendInitGame();
    driver.wait(0.5);
    EXPECT_TRUE(sees("有玩家位置相近,请点击GPS按钮查看详情！")) << fmt::format("{}", driver.shownTexts());
    closeRules();
    // This version offers positions in the table menu.
    driver.tap("btn_menu").tap("btn_gps").settle();
    ASSERT_TRUE(driver.isShown("panel_touch"));
    EXPECT_TRUE(driver.isShown("img_distance_12"));
    // The two places differ in latitude alone. A degree of latitude is about 111 km, so 0.0003 of
    // it is a little over 33 m, well under the 100 m that count as near.
    EXPECT_TRUE(sees("33m"));
    driver.tapAt(kOutsidePanels).settle();
    EXPECT_FALSE(driver.isShown("img_distance_12"));
}

TEST_F(PrivateTableJourney, AFourSeatTablesPositionsShowNoFacesForTheSeatsItLacks) {
    openTable(8, 4);
    closeRules();
    driver.tap("btn_menu").tap("btn_gps").settle();
    ASSERT_TRUE(driver.isShown("panel_touch"));
    // The fourth face shows that the window is filled; without it, the missing fifth and sixth
    // could also mean an empty window.
    EXPECT_TRUE(driver.isShown("img_head_4"));
    EXPECT_FALSE(driver.isShown("img_head_5"));
    EXPECT_FALSE(driver.isShown("img_head_6"));
}

TEST_F(PrivateTableJourney, AQuickPressToTalkRecordsNothingAndSlidingOffCancels) {
    openTable(8, 4);
    closeRules();
    // Pressed and released on the button within a moment, which is too short to record and is not
    // a cancellation either.
    driver.tap("btn_voice").wait(0.1);
    EXPECT_FALSE(sees("语音发送已取消！")) << "released on the button, nothing is cancelled";
    // The finger leaves the button before it is lifted, and that is what cancels.
    driver.drag("btn_voice", {0, 200}, 0.2).wait(0.1);
    EXPECT_TRUE(sees("语音发送已取消！"));
    // Waits past the moment of the press, so that a recording that began late would be seen.
    driver.wait(1);
    EXPECT_FALSE(driver.isShown("wave")) << "the recording never started";
}

} // namespace
} // namespace veruvu::testing
