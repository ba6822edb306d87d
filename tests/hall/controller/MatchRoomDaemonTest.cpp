/*
 * Plays a match room's server side against a real daemon and checks what the daemon sends, shows
 * and remembers. The daemon gets its session from a scripted session manager; a test fills in the
 * session's room and player, raises events on it, and reads the outcome from the shared journal,
 * the popup list or the daemon's getters. The manager has to be bound before a daemon is made,
 * because the daemon already has a session when its constructor returns. Journal lines carry the
 * room number, so calls for another room don't match.
 */
#include "hall/controller/MatchRoomDaemon.h"

#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallHarness.h"
#include "hall/ui/match/MatchCountdown.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using namespace HallConstants;
using namespace ServiceString::GameDefine;
using Room = RoomSession::EventType;

constexpr int kRoom = 301;

/// A match room's session that notes what the daemon sends and reports what a test tells it to.
class ScriptedRoomSession final : public RoomSession {
public:
    ScriptedRoomSession(int roomId, Journal& journal) : _roomId(roomId), _journal(journal) {}
    using EventSource::raise;

    void SetClientVersion(std::string_view) override {}
    void SetClientId(std::string_view) override {}
    void SetClientType(int) override {}
    void SetDeviceName(std::string_view) override {}
    void SetAppId(int) override {}
    void SetOsName(std::string_view) override {}
    void SetSendRequestId(int) override {}
    void Connect() override { note("Connect"); }
    // The flag changes before the note is written, so `IsClosed()` agrees with the journal from
    // then on.
    void Close() override {
        closed = true;
        note("Close");
    }
    bool IsClosed() const override { return closed; }
    void SendLogin(UserId, std::string_view, std::string_view) override { note("SendLogin"); }
    void SendLoginWithToken(UserId, std::string_view, std::string_view) override {}
    void SendThirdPlatformLogin(UserId, int, std::string_view, std::string_view) override {}
    void SendGuestLogin(std::string_view) override { note("SendGuestLogin"); }
    int GetId() const override { return _roomId; }
    const GameRoom* GetGameRoom() const override { return &room; }
    // Null until a test sets `me`; afterwards it points into the optional, so replacing the player
    // changes what the daemon sees through the same address.
    const RoomUser* GetMyself() const override { return me ? &*me : nullptr; }
    // These tests start no game, so a call here is a mistake and ends the test with a clear
    // message instead of a made-up frame.
    GameFrame& GetGameFrame() override { throw std::logic_error("no game plays on this session"); }
    UnixTime GetServerTime() const override { return serverTime; }
    int GetNetworkLag() const override { return 0; }
    void SendUserSignMatch() override { note("SendUserSignMatch"); }
    void SendQuitMatch() override { note("SendQuitMatch"); }
    void SendMatchTable() override { note("SendMatchTable"); }
    void SendConfirmEntryMatch() override { note("SendConfirmEntryMatch"); }
    void SendSysSync() override {}
    void SendSitdown(int, int, std::string_view) override {}
    void SendDismissBox() override {}
    void SendUpdateGeolocation(double, double) override {}

    /// The room opens to the daemon: connected, logged in, and its data loaded.
    void open() {
        // Cleared before the first event, so that a handler asking `IsClosed()` finds the session
        // open. `room` and `me` must be filled in before this call, since handlers may read them
        // while the events are being raised.
        closed = false;
        raise(Room::EVENT_CONNECT_SUCCESS);
        raise(Room::EVENT_LOGIN_SUCCESS);
        raise(Room::EVENT_INFO_INIT_FINISHED);
    }

    GameRoom room;
    std::optional<RoomUser> me;
    UnixTime serverTime = 0;
    bool closed = true;

private:
    // Gives lines such as "Connect 301", the form that `sent` looks for.
    void note(std::string_view what) { _journal.push_back(fmt::format("{} {}", what, _roomId)); }
    int _roomId;
    Journal& _journal;
};

// Hands out scripted sessions and keeps a share in each. A session that the daemon has dropped
// therefore stays alive, and a test can still hold its address. `last()` is the newest one and
// needs at least one to have been made.
class ScriptedSessions final : public SessionMgr {
public:
    explicit ScriptedSessions(Journal& journal) : _journal(journal) {}
    std::shared_ptr<RoomSession> CreateRoomSession(const RoomInfo& room) override {
        made.push_back(std::make_shared<ScriptedRoomSession>(room.GetId(), _journal));
        return made.back();
    }
    // Only noted: the session stays in `made`, so `last()` and the count are not affected by a
    // removal.
    void RemoveRoomSession(int roomId) override { _journal.push_back(fmt::format("Remove {}", roomId)); }
    ScriptedRoomSession& last() { return *made.back(); }

    std::vector<std::shared_ptr<ScriptedRoomSession>> made;

private:
    Journal& _journal;
};

// The default of 300 seconds lies outside the entry window of 60 that applies when the room sets
// no minutes, so a run is not yet open for entry unless a test asks for it.
MatchInstance run(int index, MatchStage stage, int secondsLeft = 300) {
    return {.index = index, .matchStage = stage, .matchStageRemainSeconds = secondsLeft};
}

/// One daemon over a scripted room session, in the hall's services over a fake host.
class MatchRoomDaemonTest : public ::testing::Test {
protected:
    MatchRoomDaemonTest() {
        // Bound in the fixture's constructor, so every daemon a test makes takes its session from
        // here.
        scope.bind(theSessionMgr, sessions);
        auto& openers = *theScreenOpeners;
        openers.matchPrepareLayer = [this](auto) {
            hall.journal.push_back("prepare dialog");
            return make<Node>();
        };
        // As the floating countdown does, it works out its time as it is made, and ends when it finds
        // another run than the daemon's.
        openers.matchTimerLayer = [](const std::shared_ptr<MatchRoomDaemon>& daemon) {
            if (!secondsToStart(*daemon))
                daemon->removeMatchTimer();
            return make<Node>();
        };
    }

    /// A daemon whose room is open with a run that takes sign-ups, and a player who is in `mine` if given.
    std::shared_ptr<MatchRoomDaemon> openDaemon(MatchInstance current, std::optional<MatchInstance> mine = {},
                                                int entryMinutes = 0, RoomInfo room = {}) {
        // Id and score type are overwritten whatever the caller passes; other fields, such as the
        // match mode, are kept.
        room.id = kRoom;
        room.scoreType = ScoreType::MATCH;
        auto daemon = std::make_shared<MatchRoomDaemon>(room);
        auto& session = sessions.last();
        // One run at position 0, with `prepareIndex` pointing to it. The room data must be
        // complete before `open()` raises its events.
        session.room.match =
            MatchInfo{.instances = {current}, .prepareIndex = 0, .minSignStageEndingMins = entryMinutes};
        session.me = RoomUser{.id = hall.myself.id, .matchInstance = std::move(mine)};
        // Opened as a reconnect, so that the room data do not sign up on their own.
        daemon->_isReConnect = true;
        session.open();
        // Opening leaves its own lines and perhaps boxes. They are dropped so that a test sees
        // only what it caused itself.
        hall.journal.clear();
        hall.popups.boxes.clear();
        return daemon;
    }
    bool sent(std::string_view what) const {
        return std::ranges::find(hall.journal, fmt::format("{} {}", what, kRoom)) != hall.journal.end();
    }

    // Order matters: `sessions` writes to the journal inside `hall`, and `scope`, declared last,
    // is destroyed first, while the bound manager still exists.
    HallHarness hall;
    ScriptedSessions sessions{hall.journal};
    ServiceScope scope;
};

TEST_F(MatchRoomDaemonTest, EntryIsAllowedFromTheWindowsLastSecondOn) {
    struct Case {
        int secondsLeft;
        int entryMinutes;
        bool inside;
    };
    // A window of 0 minutes acts as one minute: 60 seconds left is inside, 61 is not. With 3
    // minutes the limit is 180, so 181 is refused. A start that is already 5 seconds past still
    // allows entry.
    for (const auto& [secondsLeft, entryMinutes, inside] :
         std::vector<Case>{{60, 0, true}, {61, 0, false}, {-5, 0, true}, {180, 3, true}, {181, 3, false}}) {
        const auto signedUp = run(0, MATCH_STATUS_STAGE_ACCEPTSIGN, secondsLeft);
        // The player is given the same run as the room, so the time left is the only thing that
        // differs between the cases.
        auto daemon = openDaemon(signedUp, signedUp, entryMinutes);
        EXPECT_EQ(daemon->confirmEntryMatch(), inside) << secondsLeft << " s, window " << entryMinutes;
        // A refusal must also keep quiet towards the room: the return value and the message have
        // to agree.
        EXPECT_EQ(sent("SendConfirmEntryMatch"), inside) << secondsLeft << " s, window " << entryMinutes;
    }
}

TEST_F(MatchRoomDaemonTest, ALoopMatchTakesSignUpsWhilePlayingAndAsksForATableOnlyWithTheRoomsOption) {
    struct Case {
        MatchMode mode;
        MatchStage stage;
        std::uint32_t option;
        bool canSign;
        bool tableAsked;
    };
    // Each row changes one condition: the loop match already playing may be joined and asks for a
    // table, without the option it doesn't ask, and a normal match doesn't ask even with the
    // option set. A normal match that is playing takes no sign-ups at all.
    for (const auto& [mode, stage, option, canSign, tableAsked] : std::vector<Case>{
             {MATCH_MODE_LOOP, MATCH_STATUS_STAGE_MATCHING, ROOM_OPT_MATCH_TABLE_FOR_USER, true, true},
             {MATCH_MODE_LOOP, MATCH_STATUS_STAGE_ACCEPTSIGN, 0, true, false},
             {MATCH_MODE_NORMAL, MATCH_STATUS_STAGE_MATCHING, ROOM_OPT_MATCH_TABLE_FOR_USER, false, false},
             {MATCH_MODE_NORMAL, MATCH_STATUS_STAGE_ACCEPTSIGN, ROOM_OPT_MATCH_TABLE_FOR_USER, true,
              false}}) {
        auto daemon = openDaemon(run(0, stage), {}, 0, RoomInfo{.matchMode = mode});
        // Set after the room has opened, so the first row passes only if the daemon looks the
        // option up when the sign-up succeeds, not once at opening.
        sessions.last().room.roomOption = option;
        EXPECT_EQ(daemon->canSignMatch(), canSign) << mode << " " << stage;
        sessions.last().raise(Room::EVENT_SIGN_MATCH, int{SIGN_MATCH_ERR_SUCCESS});
        EXPECT_EQ(sent("SendMatchTable"), tableAsked) << mode << " " << stage;
    }
}

TEST_F(MatchRoomDaemonTest, RefusedSignUpsAndRoomLoginsShowTheirTexts) {
    auto daemon = openDaemon(run(0, MATCH_STATUS_STAGE_ACCEPTSIGN));
    auto& session = sessions.last();
    // A refusal with a code of its own and the unlisted code 99 both end in the general failure
    // text.
    for (const int code : {int{SIGN_MATCH_ERR_CURR_IP_MATCHERS_FULL}, 99})
        session.raise(Room::EVENT_SIGN_MATCH, code);
    // A full room has a client text, so the empty server text does no harm. For the unlisted code
    // 77 the text sent along is shown instead.
    session.raise(Room::EVENT_LOGIN_ERROR, int{ServiceString::LoginResult::LOGIN_ERR_FULL}, std::string(), 0);
    session.raise(Room::EVENT_LOGIN_ERROR, 77, std::string("房间维护中"), 0);
    session.raise(Room::EVENT_LOGIN_ERROR, int{ServiceString::LoginResult::LOGIN_ERR_SUCCESS}, std::string(),
                  0);
    // Five events leave four boxes, in the order in which they were raised.
    EXPECT_EQ(hall.popups.boxes,
              (std::vector<std::string>{std::string(ClientString::STRING_SIGN_MATCH_ERR_FAILED),
                                        std::string(ClientString::STRING_SIGN_MATCH_ERR_FAILED),
                                        std::string(ClientString::STRING_ROOM_FULL), "房间维护中"}))
        << "a login error that reads as success shows nothing";
}

TEST_F(MatchRoomDaemonTest, ACancelledConnectLeavesAFreshUnconnectedSessionThatStillHears) {
    RoomInfo room{.id = kRoom, .scoreType = ScoreType::MATCH};
    auto daemon = std::make_shared<MatchRoomDaemon>(room);
    daemon->connect();
    // `sessions.made` keeps the first session alive, so the second can't be given the same address
    // and the comparison below is reliable.
    auto* first = daemon->getRoomSession();
    ASSERT_TRUE(hall.popups.cancellable);
    // The callback is taken out of the popup before it runs, so anything the daemon stores there
    // during the call isn't wiped afterwards.
    std::exchange(hall.popups.cancellable, {})(WAITINGLAYER_RESULT_CANCEL);
    EXPECT_TRUE(sent("Close"));
    EXPECT_NE(std::ranges::find(hall.journal, fmt::format("Remove {}", kRoom)), hall.journal.end());
    ASSERT_NE(daemon->getRoomSession(), nullptr);
    EXPECT_NE(daemon->getRoomSession(), first);
    // One cancel makes exactly one replacement.
    EXPECT_EQ(sessions.made.size(), 2u);
    // The fresh session connects and logs in as the first would have.
    hall.journal.clear();
    daemon->connect();
    sessions.last().raise(Room::EVENT_CONNECT_SUCCESS);
    EXPECT_TRUE(sent("Connect"));
    // Either login will do: the point is that the fresh session's connect event reaches the
    // daemon.
    EXPECT_TRUE(sent("SendLogin") || sent("SendGuestLogin"));
}

TEST_F(MatchRoomDaemonTest, AfterAGameReleasedTheSessionTheDaemonHearsTheNextRunThatOpens) {
    auto daemon = openDaemon(run(0, MATCH_STATUS_STAGE_ACCEPTSIGN));
    auto& session = sessions.last();
    // A game played on the session and let its match events go; meanwhile the room ran out of runs.
    for (const auto released : {Room::EVENT_MATCH_STATUS.id, Room::EVENT_SIGN_MATCH.id})
        session.RegisterScriptHandler(Event<>{released}, nullptr);
    // The room has no run when the scene switch below is announced, so getting the match events
    // back can't depend on there being one.
    session.room.match = MatchInfo{};
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_SWITCH_HALL_SCENE);
    // The next run opens.
    const auto next = run(1, MATCH_STATUS_STAGE_ACCEPTSIGN);
    // The ended run keeps position 0, and `prepareIndex` 1 picks the new one. The room is updated
    // before the event is raised, so a handler reading either the room or the event's argument
    // finds run 1.
    session.room.match = MatchInfo{.instances = {run(0, MATCH_STATUS_STAGE_ENDING), next}, .prepareIndex = 1};
    session.raise(Room::EVENT_MATCH_STATUS, next);
    ASSERT_TRUE(daemon->getCurrentInstance());
    EXPECT_EQ(daemon->getCurrentInstance()->GetIndex(), 1);
    EXPECT_TRUE(daemon->canSignMatch());
}

TEST_F(MatchRoomDaemonTest, ACountdownThatFindsAnotherRunAsItIsMadeIsNeitherShownNorLeftDue) {
    // The player is in run 1, inside its entry window, so a countdown is due; the last one was of run 0.
    const auto signedUp = run(1, MATCH_STATUS_STAGE_ACCEPTSIGN, 30);
    auto daemon = openDaemon(signedUp, signedUp);
    // Confirms the starting point: 30 seconds is inside the window, so the timer is due before
    // anything is removed.
    ASSERT_TRUE(daemon->getMatchTimer());
    // Makes the recorded run differ from the player's. The opener then gets no start time and
    // calls `removeMatchTimer()` while `addMatchTimer()` is still at work.
    daemon->setTimerLastMatchInstance(run(0, MATCH_STATUS_STAGE_ACCEPTSIGN));
    auto& scene = theDirector->runningScene();
    const auto children = scene.children().size();
    daemon->addMatchTimer();
    EXPECT_EQ(scene.children().size(), children) << "no countdown is added";
    // The removal made during creation has to last; setting the timer as due again after the
    // opener returns would fail here.
    EXPECT_FALSE(daemon->getMatchTimer());
    // With run 1 recorded, a later attempt no longer trips over run 0.
    EXPECT_EQ(daemon->getTimerLastMatchInstace()->GetIndex(), 1) << "the player's run is recorded";
}

} // namespace
} // namespace veruvu::testing
