/*
 * Follows host callbacks through the event centre to the named events that views listen for. The
 * fixture starts a game, binds recorders to the root view, and lets a test raise a callback on the
 * room, the frame or the app shell and then compare takeHeard() with the names expected. Much of
 * it turns on setIgnoreEvents(): while that switch is on, most events are held back from the
 * views, but the client's state still follows the messages. Results accumulate in one list, which
 * each takeHeard() empties.
 */
#include "vaz/core/control/EventCenter.h"

#include "local/host/AppDelegate.h"
#include "vaz/GameHarness.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/game/control/GameDataCenter.h"
#include "vaz/game/control/GameEvent.h"

namespace veruvu::testing {

namespace {

using namespace vaz::EventDefine;
using namespace vaz::GameEvent;
using Frame = GameFrame::EventType;
using Room = RoomSession::EventType;

// Differs from the own player in both id and chair (8 and 1 against 7 and 0), so callbacks that
// carry it concern somebody else.
const RoomUser kOther{.id = 8, .nickName = "对手", .chairId = 1};

/// The game started at a table, with a record of the named events that reach the stage.
class EventCentreFixture : public GameFixture {
protected:
    // The recorders can be bound only after start(), because the root view does not exist before
    // it. The events of the sit-down are therefore not in the list, and every test begins with an
    // empty one.
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(start());
        ASSERT_NE(rootView(), nullptr);
        for (auto event : {E_DISMISS_BOX, E_TABLE_UPDATE, E_FRAME_RESET, E_FRAME_REINIT, E_UPDATE_ROUND,
                           E_USE_ITEM, E_APP_FACE_DOWNLOADED, E_APP_DID_ENTER_BACKGROUND,
                           E_APP_WILL_ENTER_FOREGROUND, E_GAME_START, E_GAME_END})
            hear(event);
        // These carry another payload than the events above. A braced list in a range-for needs a
        // single element type, so the two groups cannot share one loop, and the events below are
        // bound one by one.
        for (auto event : {E_USER_SIT, E_USER_PLAY, E_USER_OFFLINE, E_USER_RECONNECT, E_USER_UPDATE})
            hear(event);
        hear(E_ROOM_MSG);
        hear(E_GAME_DISMISS);
        hear(E_SAFE_STANDUP);
        hear(E_GAME_STANDUP_REQ);
        hear(E_GAME_STANDUP_ANS);
        hear(E_USER_CHAT);
        vaz::EventModule::addEvent(E_USER_KICKED, rootView(), [this](const std::string&, bool isMe) {
            heard.push_back(fmt::format("kicked {}", isMe));
        });
        // The flag is read when the event arrives, not when the test looks, so the text shows
        // whether it was cleared before the frame initialisation was announced.
        vaz::EventModule::addEvent(E_FRAME_INIT, rootView(), [this] {
            heard.push_back(fmt::format("frame init, changing table {}", data().isInChangeTable()));
        });
        vaz::EventModule::addEvent(E_GAME_SHOW_BLACK, rootView(), [this](std::uint16_t chair, bool shown) {
            heard.push_back(fmt::format("show black {} {}", chair, shown));
        });
        vaz::EventModule::addEvent(E_GAME_UPDATE_BLACK, rootView(), [this](std::uint16_t chair) {
            heard.push_back(fmt::format("update black {}", chair));
        });
        vaz::EventModule::addEvent(
            E_GAME_OUT_CARD, rootView(),
            [this](const vaz::Cards& cards, std::uint16_t chair, std::uint8_t type, bool flag) {
                heard.push_back(
                    fmt::format("out card {} from {}, type {}, flag {}", cards.size(), chair, type, flag));
            });
        // The event gives the next player first and the passer second, and the text turns them
        // round: a pass by chair 2 with chair 3 to follow reads "pass by 2, 3 next".
        vaz::EventModule::addEvent(E_GAME_PASS, rootView(),
                                   [this](std::uint16_t current, std::uint16_t passer) {
                                       heard.push_back(fmt::format("pass by {}, {} next", passer, current));
                                   });
        vaz::EventModule::addEvent(E_GAME_DELEGATE, rootView(), [this](std::uint16_t chair, bool on) {
            heard.push_back(fmt::format("trustee {} {}", chair, on));
        });
    }

    // The listener takes none of the payload, so one template serves events of any signature.
    // Events whose values matter are bound separately in SetUp().
    template <class... Payload>
    void hear(NamedEvent<Payload...> event) {
        vaz::EventModule::addEvent(event, rootView(), [this, event] { heard.emplace_back(event.name); });
    }

    vaz::GameDataCenter& data() {
        return dynamic_cast<vaz::GameDataCenter&>(*theVq->gameInstance->getDataInstance());
    }
    void setIgnoreEvents(bool on) { theVq->gameInstance->getEventInstance()->setIgnoreEvents(on); }
    GameFrame& frame() { return runtime().GetRoomSession()->GetGameFrame(); }
    local::LocalAppDelegate& shell() { return dynamic_cast<local::LocalAppDelegate&>(*theAppDelegateBase); }
    // Encodes the message and raises it as a packet, so it passes through the client's decoding as
    // a server's message would. Opcode and body come from the same value and cannot disagree.
    void receive(const vaz::ServerMessage& message) {
        frame().raise(Frame::EVENT_GAME_OPCODE,
                      GamePacket{.subOpcode = vaz::subOpcodeOf(message), .body = vaz::encode(message)});
    }
    /// What was heard since the last call, after everything due has run.
    std::vector<std::string> takeHeard() {
        driver.settle();
        // Handing over the list empties it, so each check sees just what followed the one before.
        return std::exchange(heard, {});
    }
    RoomUser me() const { return RoomUser{.id = 7, .chairId = 0}; }

    std::vector<std::string> heard;
};

TEST_F(EventCentreFixture, HostCallbacksPostTheirOwnNamesAndTheSwitchHoldsAllButTheAppShellsBack) {
    struct Row {
        std::function<void()> raise;
        std::string heard;
    };
    auto* room = runtime().GetRoomSession();
    // The names are spelled out instead of taken from the constants, so a callback tied to the
    // wrong event shows up. Both kinds of kick end in the same event, whose flag tells whether the
    // kicked player is the own one, not who did the kicking.
    const std::vector<Row> rows = {
        {[&] { room->raise(Room::EVENT_USER_DISMISSBOX, 0); }, "room_box_dismiss"},
        {[&] { room->raise(Room::EVENT_TABLE_UPDATE); }, "room_table_update"},
        {[&] { room->raise(Room::EVENT_ROOM_MSG, 2, 0, std::string("通知")); }, "room_msg"},
        {[&] { frame().raise(Frame::EVENT_FRAME_RESET); }, "gameframe_reset"},
        {[&] { frame().raise(Frame::EVENT_FRAME_REINIT); }, "gameframe_reinit"},
        {[&] { frame().raise(Frame::EVENT_GAME_DISMISS, 1); }, "gameframe_game_dismiss"},
        {[&] { frame().raise(Frame::EVENT_USER_SIT, kOther); }, "gameframe_user_sit"},
        {[&] { frame().raise(Frame::EVENT_USER_PLAY, kOther); }, "gameframe_user_play"},
        {[&] { frame().raise(Frame::EVENT_USER_OFFLINE, kOther); }, "gameframe_user_offline"},
        {[&] { frame().raise(Frame::EVENT_USER_RECONNECTED, kOther); }, "gameframe_user_reconnect"},
        {[&] { frame().raise(Frame::EVENT_USER_UPDATE, kOther); }, "gameframe_user_update"},
        {[&] {
             frame().raise(Frame::EVENT_USER_CHAT, ChatLine{kOther, "你好"});
         },
         "gameframe_user_chat"},
        {[&] { frame().raise(Frame::EVENT_USE_INTERACTIVE_ITEM); }, "gameframe_use_item"},
        {[&] { frame().raise(Frame::EVENT_KICKED_BY_USER, kOther); }, "kicked false"},
        {[&] { frame().raise(Frame::EVENT_KICKED_BY_MASTER, me()); }, "kicked true"},
        {[&] { frame().raise(Frame::EVENT_SAFE_STAND_UP, 1); }, "gameframe_safe_standup"},
        {[&] { frame().raise(Frame::EVENT_UPDATE_ROUND); }, "gameframe_update_round"},
        {[&] { frame().raise(Frame::EVENT_STAND_UP_REQ, kOther, 0, 30, 1); }, "gameframe_standup_req"},
        {[&] { frame().raise(Frame::EVENT_STAND_UP_ANS, true, kOther); }, "gameframe_standup_ans"},
        {[&] { shell().appDidEnterBackground(); }, "E_APP_DID_ENTER_BACKGROUND"},
        {[&] { shell().reportFaceDownloaded("face"); }, "E_APP_FACE_DOWNLOADED"},
    };
    for (const bool ignoring : {false, true}) {
        setIgnoreEvents(ignoring);
        for (const auto& row : rows) {
            row.raise();
            const auto got = takeHeard();
            // The app shell's events are told apart by the prefix of their names. With the switch
            // on, their two rows are still heard and the rows of the room and the frame give an
            // empty list.
            const bool posted = !ignoring || row.heard.starts_with("E_APP_");
            EXPECT_EQ(got, posted ? std::vector<std::string>{row.heard} : std::vector<std::string>{})
                << row.heard << (ignoring ? " with the switch on" : "");
        }
        EXPECT_TRUE(data().isGameDismissed()) << "the flag is set whatever the switch";
        // Cleared so that the second pass has to set the flag itself; otherwise the check with the
        // switch on would find the value left by the first.
        data().setGameDismissed(false);
    }
}

TEST_F(EventCentreFixture, AFrameInitialisationFollowsTheOwnArrivalAtANewTableAndTheReturnToTheForeground) {
    // With a change of table pending, the own arrival is the sign that the new table is reached.
    // It clears the flag and then asks for the frame initialisation, while another player's
    // arrival does neither.
    data().setIsInChangeTable(true);
    frame().raise(Frame::EVENT_USER_COME, kOther);
    EXPECT_EQ(takeHeard(), std::vector<std::string>{}) << "another player's arrival asks for nothing";
    EXPECT_TRUE(data().isInChangeTable());
    frame().raise(Frame::EVENT_USER_COME, me());
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"frame init, changing table false"});

    shell().appWillEnterForeground();
    // The shell's own event comes first and the frame initialisation after it. An open result
    // screen or a dismissed game holds back the second but never the first.
    EXPECT_EQ(takeHeard(),
              (std::vector<std::string>{"E_APP_WILL_ENTER_FOREGROUND", "frame init, changing table false"}));
    data().enterResultLayer();
    shell().appWillEnterForeground();
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"E_APP_WILL_ENTER_FOREGROUND"})
        << "a result screen is open";
    // The result screen is closed before the dismissal is set, so that the next silence has the
    // dismissal as its one cause.
    data().exitResultLayer();
    data().setGameDismissed(true);
    shell().appWillEnterForeground();
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"E_APP_WILL_ENTER_FOREGROUND"})
        << "the game was dismissed";
}

TEST_F(EventCentreFixture, GameEventsReachTheViewsInTheirOwnOrderAndTheSwitchLeavesOnlyTheBlackFive) {
    setIgnoreEvents(true);
    receive(vaz::GameStartMessage{1, 0, {0x45, 0x14}, {11, 11, 10, 10, 10}});
    EXPECT_EQ(takeHeard(), std::vector<std::string>{});
    EXPECT_FALSE(data().isGamePlaying());
    // The client has taken the message in and moved to the new phase, although no view was told
    // and isGamePlaying() stayed false. The switch thus acts behind the client, on what is passed
    // on.
    EXPECT_EQ(data().getClient().state().phase(), vaz::GameShare::GAME_SCENE_LIANG_5) << "the state is kept";
    // The two black five events get through with the switch still on.
    receive(vaz::ShowBlack5Message{0, true});
    receive(vaz::UpdateBlack5Message{0});
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"show black 0 true", "update black 0"}));

    setIgnoreEvents(false);
    receive(vaz::OutCardMessage{.next = 2, .chair = 1, .type = 3, .key = 8, .cards = {0x16, 0x17, 0x18}});
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"out card 3 from 1, type 3, flag false"});
    receive(vaz::PassMessage{.next = 3, .chair = 2, .winner = 1});
    receive(vaz::TuoGuanMessage{.chair = 3, .on = true});
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"pass by 2, 3 next", "trustee 3 true"}));

    setIgnoreEvents(true);
    vaz::GameEndMessage end{.chair = 1, .black5 = 0};
    end.scores = end.totals = {2, -2, 0, 0, 0};
    // The lists are filled with five entries, one for each seat, so that the message is well
    // formed. The silence that follows then comes from the switch and not from a message dropped
    // as unsound.
    end.cardsLeft.resize(5);
    end.ranks = {1, 2, 3, 4, 5};
    end.wins = end.draws = end.losses = {0, 0, 0, 0, 0};
    receive(end);
    receive(vaz::PassMessage{.next = 4, .chair = 3, .winner = 1});
    receive(vaz::TuoGuanMessage{.chair = 3, .on = false});
    EXPECT_EQ(takeHeard(), std::vector<std::string>{});
    // Chair 3 was set to true while the switch was off, so a false here can only come from a
    // message handled while it was on.
    EXPECT_FALSE(data().getClient().state().tuoGuan(3)) << "the state is kept";
    EXPECT_FALSE(data().GetGameResult()) << "no result is made while the switch is on";
}

TEST_F(EventCentreFixture, ASecondBindingOfOneNameListensBesideTheFirstUntilTheNodesListenersGo) {
    auto& node = rootView()->addChild(make<Node>());
    int calls = 0;
    for (int bindings = 0; bindings < 2; ++bindings)
        EXPECT_TRUE(vaz::EventModule::addEvent(E_OUTCARD_ENABLE, &node, [&calls] { ++calls; }));
    // The count is read on the next line without settling the driver, so postEventEx() has called
    // the listeners by the time it returns.
    vaz::EventModule::postEventEx(E_OUTCARD_ENABLE);
    EXPECT_EQ(calls, 2);
    // One call takes away both bindings of the node, and the second post leaves the count at 2.
    vaz::EventModule::removeEventsForTarget(node);
    vaz::EventModule::postEventEx(E_OUTCARD_ENABLE);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(vaz::EventModule::addEvent(E_OUTCARD_ENABLE, nullptr, [&calls] { ++calls; }));
}

} // namespace

} // namespace veruvu::testing
