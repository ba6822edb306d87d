/*
 * Feeds the game input it has to refuse and checks that nothing changes: versions that are not
 * newer, chairs nobody has, event bindings without a name or a handler, malformed table messages
 * and a player who never gets ready. Tests that need a table call start() first and raise their
 * faults on the same frame object the running game listens to. The outcome is read from the
 * client's state text, the driver's log and the root view's heard list.
 */
#include "GameHarness.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/core/module/ApiModule.h"
#include "vaz/game/control/GameDataCenter.h"
#include "vaz/share/StateText.h"

namespace veruvu::testing {

namespace {

// The result is true only when the second version is strictly newer than the first. 3.10.0 passes
// because 10 is greater than 3 as a number; compared as text, its '1' would sort before the '3'
// and it would fail.
TEST(VersionGate, ComparesPartsAsNumbersAndAnEqualVersionFails) {
    struct Case {
        std::string_view current;
        bool matches;
    };
    for (const auto& [current, matches] : std::vector<Case>{{"3.3.1", true},
                                                            {"4.0.0", true},
                                                            {"3.10.0", true},
                                                            {"3.3.0", false},
                                                            {"3.2.9", false},
                                                            {"3.3", false}})
        EXPECT_EQ(vaz::ApiModule::compareVersion("3.3.0", current), matches) << current;
}

TEST_F(GameFixture, NoChairIsNoSeatAndTheMappingRoundTrips) {
    ASSERT_TRUE(start());
    auto& data = dynamic_cast<vaz::GameDataCenter&>(*theVq->gameInstance->getDataInstance());
    EXPECT_EQ(data.chairToView(GameTable::INVALID_CHAIR_ID), vaz::GameShare::INVALID_VIEW_ID);
    EXPECT_EQ(data.chairToView(-1), vaz::GameShare::INVALID_VIEW_ID);
    // Five players, own chair 0.
    EXPECT_EQ(data.chairToView(2), 3);
    // At five seats not every view has a chair, so a caller must check for INVALID_CHAIR_ID before
    // using the result as a chair.
    EXPECT_EQ(data.viewToChair(4), vaz::GameShare::INVALID_CHAIR_ID);
    for (int chair = 0; chair < 5; ++chair)
        EXPECT_EQ(data.viewOrderToChair(data.chairToViewOrder(chair)), chair);
}

TEST_F(GameFixture, AddEventWithoutANameOrAHandlerBindsNothing) {
    auto node = make<Node>();
    void (Node::*none)() = nullptr;
    driver.log().expectError("error event added");
    EXPECT_FALSE(vaz::EventModule::addEvent(NamedEvent<>{""}, node.get(), [] {}));
    EXPECT_FALSE(vaz::EventModule::addEvent(NamedEvent<>{"x"}, node.get(), none));
    EXPECT_FALSE(vaz::EventModule::addEvent(NamedEvent<>{"x"}, node.get(), std::function<void()>()));
    // The same name and node are accepted here, so the two refusals above are due to the missing
    // handler alone.
    EXPECT_TRUE(vaz::EventModule::addEvent(NamedEvent<>{"x"}, node.get(), [] {}));
}

TEST_F(GameFixture, AnUnsoundGameMessageIsDroppedWholeAndLogged) {
    ASSERT_TRUE(start());
    auto& client = theVq->gameInstance->getDataInstance()->getClient();
    auto& frame = runtime().GetRoomSession()->GetGameFrame();
    int raised = 0;
    client.registerGameEventHandler(vaz::GameClient::GameEvent::GAME_EVENT_PASS, [&raised] { ++raised; });
    const std::string before = vaz::testing::stateText(client.state());
    // The lists hold seven entries to match playerCount, which leaves the number of chairs as the
    // one thing wrong with the message.
    vaz::GameSceneMessage sevenChairs{.playerCount = 7, .totals = std::vector<std::int32_t>(7, 0)};
    sevenChairs.wins = sevenChairs.draws = sevenChairs.losses = std::vector<std::int8_t>(7, 0);
    struct Case {
        Event<GamePacket> event;
        GamePacket packet;
        std::string logged;
    };
    // The first body stops after four bytes. The second has all six but carries a 5 in its third
    // byte, while the chairs of a five-seat table run from 0 to 4.
    const Case cases[] = {
        {GameFrame::EventType::EVENT_GAME_OPCODE, {vaz::SUB_S_PASS, {1, 0, 2, 0}}, "a short body"},
        {GameFrame::EventType::EVENT_GAME_OPCODE,
         {vaz::SUB_S_PASS, {1, 0, 5, 0, 0xFF, 0xFF}},
         "a chair outside the table"},
        {GameFrame::EventType::EVENT_GAME_SCENE_OPCODE,
         {vaz::SUB_C_FRAME_INIT, vaz::encodeScene(0, sevenChairs)},
         "more than six chairs"},
    };
    for (const auto& c : cases) {
        frame.raise(c.event, c.packet);
        EXPECT_TRUE(driver.log().contains(c.logged)) << c.logged;
        EXPECT_EQ(vaz::testing::stateText(client.state()), before) << c.logged;
    }
    frame.raise(GameFrame::EventType::EVENT_GAME_OPCODE, GamePacket{77, {1, 0}});
    EXPECT_EQ(vaz::testing::stateText(client.state()), before) << "an unknown message is ignored";
    // Two of the cases carry SUB_S_PASS, so a count of zero shows that a bad message is dropped
    // before the registered handlers are told.
    EXPECT_EQ(raised, 0);
    driver.checkLog();
}

TEST_F(GameFixture, APlayerWhoIsNotReadyInTimeIsKickedButNotAtAPrivateTable) {
    ASSERT_TRUE(start());
    driver.wait(31).settle();
    ASSERT_NE(rootView(), nullptr);
    const std::vector<std::string> tail(rootView()->heard.end() - 2, rootView()->heard.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"kicked true", "left"}));
    const auto texts = driver.shownTexts();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const std::string& text) {
        return text.find("长时间没有游戏") != std::string::npos;
    })) << "the kick's text, reason 13, is shown";
    // The kick alone leaves the play scene up, so the game is exited here and the driver settled
    // before the next start.
    theVq->gameInstance->exitGame();
    driver.settle();

    ASSERT_TRUE(start({.seats = 5, .privateTable = true}));
    driver.wait(31).settle();
    ASSERT_NE(rootView(), nullptr);
    EXPECT_TRUE(runtime().IsStarted());
    theVq->gameInstance->getDataInstance()->getClient().sendReady();
    theVq->gameInstance->getDataInstance()->sendChat("你好");
    driver.settle();
    // The referee's shared record spans both starts of this test. The count is 1 because no hand
    // began at the first table, where the player never got ready.
    EXPECT_EQ(referee->hands, 1);
    EXPECT_EQ(rootView()->heard.back(), "chat 你好");
}

} // namespace

} // namespace veruvu::testing
