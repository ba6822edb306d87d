/*
 * Plays hands by taps against the local room's referee and computer players, and checks what the
 * table shows at each step. TablePlay brings the table to a wanted point, such as seated, dealt or
 * the player's turn, and the driver supplies taps and the passing of time. Answers from the
 * referee arrive later than the tap that asks for them, so the tests poll with waitUntil before
 * they compare the screen with table.state() or the data centre. The tests that interrupt the game
 * also count frame initialisations, to show that the table was read again exactly once.
 */
#include "engine/graphics/Textures.h"
#include "engine/widget/Button.h"
#include "engine/widget/Label.h"
#include "host/AppShell.h"
#include "host/Rooms.h"
#include "local/host/AppDelegate.h"
#include "local/room/ComputerPeople.h"
#include "local/room/LocalRoomSession.h"
#include "support/TablePlay.h"
#include "vaz/GameApp.h"
#include "vaz/VazMain.h"
#include "vaz/core/control/DataCenter.h"
#include "vaz/core/control/EventDefine.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/core/ui/poker/CardView.h"
#include "vaz/game/config/GameDefine.h"
#include "vaz/game/control/GameClient.h"
#include "vaz/game/control/GameDataCenter.h"
#include "vaz/game/control/GameEvent.h"
#include "vaz/tools/Utility.h"

#include <gtest/gtest.h>

namespace veruvu::testing {
namespace {

using namespace vaz::GameShare;
using testing::TablePlay;

/// Counts the table's frame initialisations, as a view would hear them.
class FrameInitCounter final : public Node {
public:
    int count = 0;

private:
    // Hears only what is posted after the node has joined the scene, so tests add it after the
    // deal and just before the interruption that they want to measure.
    void onCreate() override {
        listen(vaz::EventDefine::E_FRAME_INIT, [this] { ++count; });
    }
};

/// The table of room 101 with the centre's referee and computer players, played by taps.
class TableAtReferee : public ::testing::Test {
protected:
    // The cast to a reference throws std::bad_cast if the node is of another type. The node is
    // looked up at each call, so no reference is kept while the table is rebuilt.
    vaz::CardView& hand() { return dynamic_cast<vaz::CardView&>(*driver.find("hand_cards")); }
    // Positions of the raised cards, counted from 1 like those that cardPoint takes.
    std::vector<int> raised() { return hand().getShootedCardsIndex().indexes; }
    // Compares whole texts, so a label that merely contains the words does not count.
    bool texts(std::string_view text) {
        const auto shown = driver.shownTexts();
        return std::ranges::find(shown, text) != shown.end();
    }
    const RoomUser& me() { return vaz::theVq->gameInstance->getDataInstance()->getMyself(); }
    /// The seconds that the turn clock shows.
    int clockReading() { return std::stoi(driver.textOf("atlas_clock_1")); }
    // Reaches past the client to the room's own table, which is where a test can cut the
    // connection.
    local::RoomTable& room() {
        return dynamic_cast<local::LocalRoomSession&>(*theGameAppRuntime->GetRoomSession()).table();
    }

    // Has to stand before table, which is built from it; members are created in the order of their
    // declaration and destroyed in reverse.
    Driver driver;
    TablePlay table{driver};
};

TEST_F(TableAtReferee, AHandByTapsFromReadyThroughTheBlackFiveToTheResultThenASecondHand) {
    // With true, the black five is dealt to the player, who needs it for btn_show_black.
    ASSERT_TRUE(table.dealWhereBlackFive(true, 5));
    driver.settle();
    EXPECT_EQ(driver.textOf("atlas_basescore"), "100") << "the deal's base score";
    EXPECT_TRUE(driver.isShown("clock_node"));
    driver.tap("btn_show_black");
    // The tap only sends a request. The button and the mark are checked once the table's state
    // says that the five is shown.
    ASSERT_TRUE(table.waitUntil([&] { return table.state().black5Shown(); }, 5));
    driver.settle();
    EXPECT_FALSE(driver.isShown("btn_show_black"));
    EXPECT_TRUE(texts("亮五 ×2")) << "the doubled mark";

    ASSERT_TRUE(table.playUntilMyTurn([] { return true; }));
    const int before = hand().getCardsCount();
    driver.tapAt(table.cardPoint(1));
    EXPECT_EQ(raised(), std::vector<int>{1}) << "a tap raises one card";
    driver.drag(table.cardPoint(3), table.cardPoint(5));
    EXPECT_EQ(raised(), (std::vector<int>{1, 3, 4, 5})) << "a sweep raises every card it passed";
    driver.tapAt(table.cardPoint(1));
    EXPECT_EQ(raised(), (std::vector<int>{3, 4, 5})) << "a second tap lowers it";

    // A hint raises what the hint list offers, replacing the player's choice, and the play sends it.
    driver.tap("btn_tip");
    // Noted before the play, because the hinted cards leave the hand with the echo. The hand must
    // then shrink by exactly their number: from 10 cards, a hinted pair leaves 8.
    const auto hinted = hand().getShootedCardsIndex().cards;
    ASSERT_FALSE(hinted.empty());
    driver.tap("btn_outcard");
    ASSERT_TRUE(table.waitUntil([&] { return hand().getCardsCount() < before; }, 3)) << "the echo";
    EXPECT_EQ(hand().getCardsCount(), before - static_cast<int>(hinted.size()));
    EXPECT_EQ(table.state().outCards(table.myChair()), hinted);

    // A pass when following leaves its mark at the own seat.
    if (table.playUntilMyTurn([&] { return table.followingWithHints(); })) {
        driver.tap("btn_pass");
        ASSERT_TRUE(table.waitUntil([&] { return driver.isShown("img_pass_1"); }, 3));
    }

    ASSERT_TRUE(table.playToTheEnd());
    // A hand that ends before the winners' side is out is a draw and pays nobody: the table goes on with
    // the next hand until one is paid.
    // The hand's result comes up after a moment; its continue button brings the table back to ready.
    for (int next = 2; next <= 5 && me().GetWealth() == TablePlay::kWealth; ++next) {
        // Each pass begins and ends at a finished hand, so the playOn after the loop is needed
        // whether the loop ran or not.
        ASSERT_TRUE(table.playOn()) << "the table goes on";
        ASSERT_TRUE(table.readyAndDeal()) << "hand " << next;
        ASSERT_TRUE(table.playToTheEnd()) << "hand " << next;
    }
    ASSERT_TRUE(table.playOn()) << "the table goes on";
    // Unchanged wealth after the first hand and up to four more means that none of them was paid,
    // and the checks below would prove nothing.
    ASSERT_NE(me().GetWealth(), TablePlay::kWealth) << "a hand was paid";
    EXPECT_EQ(driver.shown("node_player_1").find<Label>("text_score").text(),
              vaz::Utility::getShortNum(me().GetWealth()));
    ASSERT_TRUE(table.readyAndDeal()) << "the next hand";
    EXPECT_GT(hand().getCardsCount(), 0);
    driver.checkLog();
}

TEST_F(TableAtReferee, TrusteeOnAndOffAndATurnThatTimesOut) {
    ASSERT_TRUE(table.dealWhereBlackFive(false, 4));
    ASSERT_TRUE(table.playUntilMyTurn([] { return true; }));
    driver.tap("btn_menu").tap("btn_tuoguan");
    ASSERT_TRUE(table.waitUntil([&] { return driver.isShown("img_tuoguan"); }, 3)) << "trustee on";
    // No tap is made here, so the turn can pass only because the trustee played.
    EXPECT_TRUE(table.waitUntil([&] { return !table.myTurn(); }, 10)) << "the trustee moved for the player";
    driver.tap("img_tuoguan");
    ASSERT_TRUE(table.waitUntil([&] { return !driver.isShown("img_tuoguan"); }, 3)) << "trustee off";

    // The player lets the clock run out: it counts the turn's time down to 0, and then the referee moves for
    // the player and leaves the next turns to the trustee.
    ASSERT_TRUE(table.playUntilMyTurn([] { return true; }));
    ASSERT_TRUE(driver.isShown("clock_node"));
    const int start = clockReading();
    // The clock may already have lost a second by the time the turn is noticed.
    EXPECT_GE(start, table.state().outCardTime() - 1);
    driver.wait(10);
    // The clock shows whole seconds, hence the tolerance of 1: from 20, ten seconds later it may
    // read 9 to 11.
    EXPECT_NEAR(clockReading(), start - 10, 1);
    EXPECT_TRUE(table.myTurn()) << "the clock still runs";
    EXPECT_TRUE(table.waitUntil([&] { return clockReading() == 0; }, start));
    // The clock reaches 0 slightly before the referee's move arrives, so the end of the turn gets
    // its own short wait.
    EXPECT_TRUE(table.waitUntil([&] { return !table.myTurn(); }, 3)) << "the referee moved for the player";
    EXPECT_TRUE(table.waitUntil([&] { return driver.isShown("img_tuoguan"); }, 3)) << "trustee on";
    EXPECT_TRUE(table.handInPlay());
}

TEST_F(TableAtReferee, TheReadyTimeCountsFromTheHandsEndAndAPlayerNotReadyByThenIsSentAway) {
    ASSERT_TRUE(table.sitDown(5));
    const int readyTime = table.state().readyTime();
    ASSERT_TRUE(table.readyAndDeal());
    ASSERT_TRUE(table.playToTheEnd());
    // Taken at the end of the hand and not when the result closes, since the ready time is
    // measured from here.
    const UnixTime ended = driver.clock().now();
    ASSERT_TRUE(table.waitUntil([&] { return driver.isShown("button_continue"); }, 10));
    // Keeps the result open long enough that a clock started only on continue would read visibly
    // too high.
    driver.wait(5);
    driver.tap("button_continue");
    ASSERT_TRUE(driver.isShown("clock_node"));
    const auto since = static_cast<int>(driver.clock().now() - ended);
    // With a ready time of 30 and the result left after 8 seconds, the clock should read about 22.
    EXPECT_NEAR(clockReading(), readyTime - since, 1) << "the result was open " << since << " s";
    EXPECT_LT(clockReading(), readyTime - 5);

    ASSERT_TRUE(table.waitUntil([&] { return clockReading() == 0; }, readyTime));
    ASSERT_TRUE(table.waitUntil([&] { return driver.isShown("msgbox_ok_btn"); }, 3));
    driver.settle();
    EXPECT_TRUE(driver.showsText("踢出了房间"));
    // Being sent away does not close the game at once; it runs on behind the message until the
    // player confirms.
    EXPECT_TRUE(theGameAppRuntime->IsStarted());
    driver.tap("msgbox_ok_btn");
    EXPECT_TRUE(table.waitUntil([&] { return !theGameAppRuntime->IsStarted(); }, 3)) << "OK leaves the game";
}

TEST_F(TableAtReferee, LeavingIsRefusedMidHandAndAChangeOfTableSeatsThePlayerAgain) {
    ASSERT_TRUE(table.sitDown(6));
    driver.tap("button_changetable");
    driver.wait(0.7).settle();
    ASSERT_TRUE(table.waitUntil([&] { return driver.isShown("button_ready"); }, 5)) << "a new table";
    EXPECT_NE(vaz::theVq->gameInstance->getDataInstance()->getTable(), nullptr);
    ASSERT_TRUE(table.readyAndDeal());
    driver.tap("btn_menu").tap("btn_exit").settle();
    EXPECT_TRUE(texts("游戏中不可退出！"));
    EXPECT_EQ(table.exits(), 0);
    EXPECT_TRUE(table.handInPlay());
}

TEST_F(TableAtReferee, BackgroundAndForegroundMidTrickRestoreHandTrickAndClock) {
    ASSERT_TRUE(table.dealWhereBlackFive(false, 5));
    // Waits for a turn with a trick to beat, so that there are another player's cards on the table
    // to restore.
    ASSERT_TRUE(table.playUntilMyTurn([&] { return table.followingWithHints(); }));
    driver.settle();
    const int count = hand().getCardsCount();
    const int leader = table.state().trickWinner();
    const auto trick = table.state().outCards(leader);
    // The state counts chairs while the nodes are named by view, so the leader's chair has to be
    // translated to find the cards.
    const int view =
        dynamic_cast<vaz::GameDataCenter&>(*vaz::theVq->gameInstance->getDataInstance()).chairToView(leader);
    auto& counter = theDirector->runningScene().add<FrameInitCounter>();
    const int clock = clockReading();
    constexpr int kAway = 10;
    driver.goToBackground().wait(kAway).comeToForeground();
    ASSERT_EQ(counter.count, 1) << "the table was read afresh from the centre";
    ASSERT_TRUE(table.myTurn());
    // The turn goes on while the app is in the background: a clock at 18 before comes back at
    // about 8. The time away must therefore be shorter than what is left of the turn.
    EXPECT_NEAR(clockReading(), clock - kAway, 1) << "the time away is off the clock";
    EXPECT_EQ(hand().getCardsCount(), count);
    EXPECT_EQ(dynamic_cast<vaz::CardView&>(*driver.find(fmt::format("out_cards_{}", view))).getCardsCount(),
              static_cast<int>(trick.size()))
        << "the trick to beat";
    EXPECT_TRUE(driver.isShown("clock_node"));
    EXPECT_TRUE(driver.isShown("btn_outcard"));
}

TEST_F(TableAtReferee, EverySeatShowsThePlayersOwnFaceAndAComputerPersonAlwaysTheSame) {
    ASSERT_TRUE(table.sitDown(5));
    driver.settle();
    auto& data = dynamic_cast<vaz::GameDataCenter&>(*vaz::theVq->gameInstance->getDataInstance());
    int seated = 0;
    for (int view = 1; view <= vaz::GameDefine::getMaxPlayer(); ++view) {
        const auto* user = data.getChair(data.viewToChair(view));
        // A table of five leaves one view without a player.
        if (!user)
            continue;
        SCOPED_TRACE(user->GetNickName());
        ++seated;
        const auto face = theAppDelegateBase->loadFace(user->GetCustomFace(), user->GetFaceId());
        const auto& head =
            theDirector->runningScene().find(fmt::format("node_player_{}", view)).find<Button>("button_head");
        // Compares with the texture of the file that loadFace gives for this user, so a
        // placeholder or another player's face would fail.
        EXPECT_TRUE(head.background() == theTextures->find(face)) << "the face of the hall and the boards";
        // The own seat is left out because only a computer player's face follows from the
        // nickname.
        if (view != vaz::GameDefine::ME) {
            EXPECT_EQ(user->GetFaceId(), local::computerPersonFace(user->GetNickName()));
        }
    }
    EXPECT_EQ(seated, 5);
}

TEST_F(TableAtReferee, AHeadOpensThatPlayersCardBesideTheSeatAndASeatNobodySitsOnOpensNothing) {
    ASSERT_TRUE(table.sitDown(5));
    auto& data = dynamic_cast<vaz::GameDataCenter&>(*vaz::theVq->gameInstance->getDataInstance());
    const auto seated = [&] {
        int count = 0;
        for (int view = 1; view <= vaz::GameDefine::getMaxPlayer(); ++view)
            count += data.getChair(data.viewToChair(view)) != nullptr;
        return count;
    };
    // The seats have to be filled before the cards are opened, or the loop below would pass over
    // players who are still to come.
    ASSERT_TRUE(table.waitUntil([&] { return seated() == 5; }));
    auto& scene = theDirector->runningScene();
    const auto seat = [&](int view) -> Node& { return scene.find(fmt::format("node_player_{}", view)); };
    const auto openCard = [&](int view) {
        SCOPED_TRACE(view);
        const auto* user = data.getChair(data.viewToChair(view));
        // A failed ASSERT leaves only this lambda, so the loop would still go on to the next seat.
        ASSERT_NE(user, nullptr);
        // Short settles: the ready clock runs meanwhile, and the room sends a player away who waits too long.
        driver.tapAt(seat(view).find("button_head").worldBox().centre()).settle(0.5);
        EXPECT_EQ(driver.textOf("text_nick"), user->GetNickName());
        EXPECT_EQ(driver.textOf("text_id"), std::to_string(user->GetId()));
        const Rect card = driver.shown("node_personal_info").worldBox();
        // Each view has its own anchor node for the card, and the card is centred on it.
        EXPECT_EQ(card.centre(), scene.find(fmt::format("node_pos_{}", view)).worldBox().centre());
        for (int other = 1; other <= vaz::GameDefine::getMaxPlayer(); ++other) {
            // The card may touch the seat it belongs to but must leave the other visible ones
            // uncovered.
            if (other != view && seat(other).isVisible()) {
                EXPECT_TRUE(card.intersected(seat(other).worldBox()).empty()) << "covers seat " << other;
            }
        }
        driver.tapAt({5, 5}).settle(0.5);
        EXPECT_FALSE(driver.isShown("node_personal_info"));
    };
    for (int view = 1; view <= vaz::GameDefine::getMaxPlayer(); ++view)
        if (data.getChair(data.viewToChair(view)))
            openCard(view);

    // As a tap on the head of a player who has just left, while the seats still show the hand's players.
    vaz::EventModule::postEventEx(vaz::GameEvent::E_PERSONAL_INFO, 4);
    driver.settle(0.5);
    // seek gives null for a node that is not there, so this shows that no card was created, not
    // merely that it is hidden.
    EXPECT_EQ(scene.seek("node_personal_info"), nullptr);
    openCard(2);
}

TEST_F(TableAtReferee, APlayerWhoNeverSaidAGenderIsMaleInTheSettingsAsInTheProfile) {
    ASSERT_TRUE(table.sitDown(5));
    // The test means something only while the profile really has no gender. The voice paths treat
    // that case as male as well.
    ASSERT_EQ(me().GetGender(), ServiceString::UserDefine::GENDER_UNKNOWN);
    driver.tap("btn_menu").settle(1).tap("btn_setting").settle(1);
    EXPECT_TRUE(driver.shown<CheckBox>("check_male").isSelected());
    EXPECT_FALSE(driver.shown<CheckBox>("check_female").isSelected());
}

TEST_F(TableAtReferee, ALostConnectionComesBackIntoTheRunningHand) {
    ASSERT_TRUE(table.dealWhereBlackFive(false, 5));
    ASSERT_TRUE(table.playUntilMyTurn([] { return true; }));
    driver.settle();
    const int count = hand().getCardsCount();
    auto& counter = theDirector->runningScene().add<FrameInitCounter>();
    room().loseConnection(5);
    // The connection is gone for five seconds: at four nothing may have been read again, and at
    // five and a half it must have been, once.
    driver.wait(4);
    EXPECT_EQ(counter.count, 0);
    driver.wait(1.5).settle();
    ASSERT_EQ(counter.count, 1) << "the table was read afresh once the connection was back";
    ASSERT_TRUE(table.myTurn()) << "the turn's time has not run out";
    EXPECT_EQ(hand().getCardsCount(), count);
    EXPECT_TRUE(driver.isShown("clock_node"));
    EXPECT_TRUE(driver.isShown("btn_outcard"));
    EXPECT_TRUE(table.playToTheEnd()) << "the hand plays on to its end";
}

TEST_F(TableAtReferee, AConnectionLostWithTheEndOfTheHandComesBackBetweenHandsWithAWayOut) {
    // Cuts the connection at the moment when the hand ends, so the client misses the message that
    // would open the result.
    table.whenAHandEnds([this] { room().loseConnection(5); });
    ASSERT_TRUE(table.dealWhereBlackFive(false, 4));
    // The trustee plays for the player, so the hand reaches its end without further taps.
    driver.tap("btn_menu").tap("btn_tuoguan");
    auto& counter = theDirector->runningScene().add<FrameInitCounter>();
    ASSERT_TRUE(table.waitUntil([&] { return !table.handInPlay(); }, 600)) << "the hand ended";
    // Longer than the five seconds of the outage, so the table has been read again by the checks
    // below.
    driver.wait(6).settle();
    ASSERT_EQ(counter.count, 1) << "the table was read afresh";
    EXPECT_FALSE(driver.isShown("button_continue")) << "its end was never heard";
    EXPECT_EQ(hand().getCardsCount(), 0);
    EXPECT_TRUE(driver.isShown("button_ready"));
    EXPECT_TRUE(driver.isShown("clock_node")) << "the ready time runs";
    // The same two taps are refused during a hand; between hands they must really lead out, which
    // the single exit confirms.
    driver.tap("btn_menu").tap("btn_exit").wait(1).settle();
    EXPECT_FALSE(texts("游戏中不可退出！"));
    EXPECT_EQ(table.exits(), 1);
}

} // namespace
} // namespace veruvu::testing
