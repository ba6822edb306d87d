/*
 * Takes the card game through whole lives, from sitting down to leaving, and checks what each one
 * leaves behind. A test starts the game, raises room or frame events as the host would, lets the
 * driver settle, and then looks at IsStarted(), the message box and the fixture's counters of
 * exits and scene switches. Since a game may end in the middle of a test, those that try several
 * cases start a new game for each and make sure the last one is over first.
 */
#include "GameHarness.h"
#include "vaz/core/control/CommonDefine.h"
#include "vaz/core/control/DataCenter.h"
#include "vaz/core/module/AudioModule.h"

namespace veruvu::testing {

namespace {

// Nothing is sent between start() and the check, so the whole list comes from the seating itself.
// The order counts: the own sit-down result first, the arrivals next, and the frame initialisation
// once everybody is there.
TEST_F(GameFixture, AFirstSitDownBringsTheSceneAndTheFrameInitialisationUnasked) {
    ASSERT_TRUE(start());
    ASSERT_NE(rootView(), nullptr);
    // The player, then the four computer players who fill the table.
    EXPECT_EQ(rootView()->heard,
              (std::vector<std::string>{"sit 0", "come", "come", "come", "come", "come", "frame init"}));
    EXPECT_EQ(theVq->gameInstance->getDataInstance()->getMyChairId(), 0);
}

TEST_F(GameFixture, StartsAndExitsRepeatedlyWithNothingCarriedOver) {
    runtime().setRefereeFactory({});
    // Weak pointers let the test see whether the last round's objects are gone without keeping
    // them alive itself.
    std::weak_ptr<vaz::Module> lastAudio;
    std::weak_ptr<vaz::GameApp> lastGame;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(start());
        auto game = theVq->gameInstance;
        auto audio = vaz::registModule("core.module.AudioModule");
        EXPECT_NE(game, lastGame.lock());
        EXPECT_TRUE(lastAudio.expired()) << "a module value outlived its game";
        EXPECT_EQ(rootView()->heard.front(), "sit 0");
        // A hand is dealt afresh at every start: the client's table knows nothing of the last game's.
        auto& client = game->getDataInstance()->getClient();
        EXPECT_EQ(client.state().phase(), vaz::GameShare::GAME_SCENE_FREE);
        client.sendReady();
        driver.wait(3).settle();
        EXPECT_TRUE(client.isInFrameResume());
        // The count is 1 in all three passes; one carried over from the last game would read 2 in
        // the second pass.
        EXPECT_EQ(client.frame().GetCurrentRound(), 1);
        // Five hands need not be equal, for instance 11, 11, 10, 10 and 10 cards, so the check
        // asks for a minimum.
        EXPECT_GE(client.state().handCards(client.state().localChair()).size(), 10u);
        lastAudio = audio;
        lastGame = game;
        // The test gives up its own share before the exit, so that it does not hold the module
        // through the teardown.
        audio.reset();

        game->exitGame();
        EXPECT_FALSE(runtime().IsStarted());
        driver.settle();
        EXPECT_EQ(rootView(), nullptr) << "the hall did not replace the play scene";
        // The local shared pointer keeps the game object itself alive, which is why its emptied
        // parts can still be asked for after the exit.
        EXPECT_EQ(game->getDataInstance(), nullptr);
        for (const auto& [name, loaded] : game->loadRecords())
            EXPECT_FALSE(loaded) << name;
        EXPECT_FALSE(theVq->isLoaded("vaz.core.module.AudioModule"));
    }
    EXPECT_EQ(exits, 3);
    EXPECT_EQ(switches, 3);
    driver.checkLog();
}

// The exit event is raised inside exitGame(), so its counter is read before settling. The switch
// to the hall is checked after the driver has settled.
TEST_F(GameFixture, LeavingRaisesTheExitEventAndTheSwitchToTheHall) {
    ASSERT_TRUE(start());
    theVq->gameInstance->exitGame();
    EXPECT_EQ(exits, 1) << "the exit event comes at once";
    driver.settle();
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(rootView(), nullptr);
}

// The second provide() under the same name takes the place of the fixture's root view, and its
// factory throws during the start. The test never calls exitGame(): the single exit counted comes
// from the failed start itself, which also releases the data and event instances and unloads the
// modules.
TEST_F(GameFixture, AFailedStartIsLoggedReleasedAndEndsTheGameApp) {
    theVq->provide("vaz.game.views.RootLayer",
                   []() -> std::shared_ptr<vaz::Module> { throw std::runtime_error("no table view"); });
    driver.log().expectError("starting the card game");
    EXPECT_FALSE(start());
    EXPECT_FALSE(runtime().IsStarted());
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(driver.log().contains("no table view"));
    auto& game = *theVq->gameInstance;
    EXPECT_EQ(game.getDataInstance(), nullptr);
    EXPECT_EQ(game.getEventInstance(), nullptr);
    for (const auto& [name, loaded] : game.loadRecords())
        EXPECT_FALSE(loaded) << name;
    // The room's callbacks went with the event centre.
    runtime().GetRoomSession()->raise(RoomSession::EventType::USER_SITDOWN, 0);
    driver.checkLog();
}

TEST_F(GameFixture, AGameEventHandlersErrorIsContainedAndLogged) {
    ASSERT_TRUE(start());
    auto& client = theVq->gameInstance->getDataInstance()->getClient();
    client.registerGameEventHandler(vaz::GameClient::GameEvent::GAME_EVENT_UPDATE_RANK,
                                    [](std::uint16_t) { throw std::runtime_error("a view broke"); });
    const vaz::ServerMessage rank =
        vaz::UpdateRankMessage{.chair = 2, .rank = vaz::GameShare::USER_RANK_FIRST};
    driver.log().expectError("a view broke");
    runtime().GetRoomSession()->GetGameFrame().raise(
        GameFrame::EventType::EVENT_GAME_OPCODE,
        GamePacket{.subOpcode = vaz::subOpcodeOf(rank), .body = vaz::encode(rank)});
    EXPECT_TRUE(driver.log().contains("a view broke"));
    // The client changes its state before it calls the handlers, so a handler that throws cannot
    // undo the new rank of chair 2 or keep it from being stored.
    EXPECT_EQ(client.state().userRank(2), vaz::GameShare::USER_RANK_FIRST) << "the message's change stays";
    driver.checkLog();
}

TEST_F(GameFixture, AFailedSitDownShowsItsTextAndItsOkLeavesTheGame) {
    // The texts stand at their codes; a code without one shows the code.
    const std::vector<std::pair<int, std::string>> cases{{7, "该桌已锁定,入桌失败"},
                                                         {8, "入桌失败8,请重新进入"},
                                                         {30, "入桌失败30,您在当前桌子玩家黑名单中"},
                                                         {31, "入座失败[Err:31]！"},
                                                         {-1, "入座失败[Err:-1]！"}};
    // Each code needs a start of its own, because the OK of the case before has already left the
    // game.
    for (const auto& [code, text] : cases) {
        ASSERT_TRUE(start());
        // start() has already brought a sit-down with code 0, so this failure reaches a game that
        // is up and running.
        runtime().GetRoomSession()->raise(RoomSession::EventType::USER_SITDOWN, code);
        driver.settle();
        EXPECT_TRUE(driver.showsText(text)) << code;
        EXPECT_TRUE(runtime().IsStarted()) << "the game waits for the OK";
        driver.tap("msgbox_ok_btn").settle();
        EXPECT_FALSE(runtime().IsStarted()) << code;
    }
    ASSERT_TRUE(start());
    runtime().GetRoomSession()->raise(RoomSession::EventType::USER_SITDOWN, 0);
    driver.settle();
    EXPECT_FALSE(driver.isShown("MessageBoxLayer")) << "a sit-down that succeeded shows nothing";
    EXPECT_TRUE(runtime().IsStarted());
}

TEST_F(GameFixture, RoomMessagesOfThePopUpAndInGameKindsAreShownAndTheOthersNot) {
    ASSERT_TRUE(start());
    struct Case {
        int flags;
        std::string text;
        bool shown;
    };
    // The flags are not accepted bit by bit: 0x03 has the bit of 0x01 and shares 0x02 with 0x12,
    // both of which are shown, yet it is not. The last case has an accepted kind but an empty
    // text, and that is not shown either.
    const std::vector<Case> cases{{0x12, "甲", true},  {0x01, "乙", true},  {0x04, "丙", false},
                                  {0x03, "丁", false}, {0x00, "戊", false}, {0x01, "", false}};
    for (const auto& [flags, text, shown] : cases) {
        runtime().GetRoomSession()->raise(RoomSession::EventType::EVENT_ROOM_MSG, 9, flags, text);
        driver.settle();
        EXPECT_EQ(driver.isShown("MessageBoxLayer"), shown) << flags << " " << text;
        if (!shown)
            continue;
        EXPECT_TRUE(driver.showsText(text));
        // The box has to go before the next case, or isShown() would still find it and report a
        // message that must not appear.
        driver.tap("msgbox_ok_btn").settle();
        EXPECT_FALSE(driver.isShown("MessageBoxLayer"));
        EXPECT_TRUE(runtime().IsStarted()) << "a notice only closes";
    }
}

TEST_F(GameFixture, LosingTheSeatLeavesTheGameUnlessAResultOrAChangeOfTableHoldsIt) {
    ASSERT_TRUE(start());
    auto& frame = runtime().GetRoomSession()->GetGameFrame();
    // The own player has id 7, so this is somebody else's departure from chair 2.
    frame.raise(GameFrame::EventType::EVENT_USER_LEFT, RoomUser{.id = 99, .lastChairId = 2});
    driver.settle();
    EXPECT_TRUE(runtime().IsStarted()) << "another player's leaving changes nothing here";
    theVq->gameInstance->exitGame();
    driver.settle();

    struct Case {
        std::string_view what;
        bool boxRoom;
        bool resultOpen;
        bool changingTable;
        bool stays;
    };
    const std::vector<Case> cases{
        {"an ordinary room, without a kick", false, false, false, false},
        {"a private table", true, false, false, false},
        {"a private table with a result open", true, true, false, true},
        {"a change of table pending", false, false, true, true},
    };
    for (const auto& c : cases) {
        // A private table is marked twice, in the table's rules and in the room's options. The
        // isInBoxRoom() check below makes sure the game took it for one before the outcome is
        // judged.
        ASSERT_TRUE(
            start({.privateTable = c.boxRoom}, c.boxRoom ? vaz::CommonDefine::ROOM_OPT_GAMEBOX_TABLE : 0));
        auto& data = *theVq->gameInstance->getDataInstance();
        ASSERT_EQ(data.isInBoxRoom(), c.boxRoom) << c.what;
        if (c.resultOpen)
            data.enterResultLayer();
        data.setIsInChangeTable(c.changingTable);
        // The player gives up the seat without a kick, so in the first two cases the game ends
        // quietly, with no message box to confirm.
        data.sendStandUp();
        driver.settle();
        EXPECT_EQ(runtime().IsStarted(), c.stays) << c.what;
        EXPECT_FALSE(driver.isShown("MessageBoxLayer")) << c.what;
        // The cases that hold the game open must end it by hand, so that no running game is left
        // when the next case starts.
        if (runtime().IsStarted()) {
            theVq->gameInstance->exitGame();
            driver.settle();
        }
    }
}

} // namespace

} // namespace veruvu::testing
