/*
 * Carries one player's talk with a match room: requests go to the house, and the house calls back
 * when a run or a user changes. Records are updated before the matching event is raised, and
 * events go out from posted work. A proven login fills the user record, which the house's calls
 * then keep current; signing up, quitting and sitting down need it together with an open
 * connection. The session manager at the end makes these sessions and remembers them without
 * owning them.
 */
#include "local/room/LocalMatchSession.h"

#include "base/Clock.h"
#include "base/Log.h"

namespace veruvu::local {

namespace {

using Room = RoomSession::EventType;
constexpr int kSitDownSuccess = 0;
constexpr int kSitDownRefused = 2;

} // namespace

LocalMatchSession::LocalMatchSession(MatchHouse& house, Myself& myself, int roomId)
    : _house(house), _myself(myself), _roomId(roomId), _room(house.gameRoom(roomId)),
      _idle({.fillWithComputers = false}, RoomUser{}, nullptr) {
    _house.attach(*this);
}

LocalMatchSession::~LocalMatchSession() {
    _house.detach(*this);
}

void LocalMatchSession::later(std::function<void()> work) {
    theScheduler->post(whileAlive(std::move(work)));
}

void LocalMatchSession::Connect() {
    later([this] {
        _connected = true;
        raise(Room::EVENT_CONNECT_SUCCESS);
    });
}

// The user record stays; loggedIn() turns false through the connection flag alone. A seat still
// waited for is given up.
void LocalMatchSession::Close() {
    _connected = false;
    _sitPending = false;
}

void LocalMatchSession::drop() {
    if (!_connected)
        return;
    cclog("the connection to match room {} was lost", _roomId);
    Close();
    later([this] { raise(Room::EVENT_CONNECT_CLOSED); });
}

void LocalMatchSession::logIn(UserId claimed, RoomProof proof, std::string_view secret) {
    // The secret is copied because the caller's view may be gone when the work runs.
    later([this, claimed, proof, secret = std::string(secret)] {
        if (!_connected)
            return;
        // The room admits the user the plaza has logged in, on the same proof, and nobody else.
        const auto user = _house.provenUser(claimed, proof, secret);
        // An unproven user is an empty optional, which differs from any id; the separate test for
        // 0 refuses logins while the plaza's user has no id.
        if (_myself.GetId() == 0 || user != _myself.GetId()) {
            logWarning("a room login that does not prove the plaza's user was refused");
            using namespace ServiceString::LoginResult;
            const auto code = proof == RoomProof::Password ? LOGIN_ERR_PASS_WRONG
                              : proof == RoomProof::Token  ? LOGIN_ERR_ACCESS_TOKEN_WRONG
                                                           : LOGIN_ERR_USER_NOT_EXIST;
            return raise(Room::EVENT_LOGIN_ERROR, static_cast<int>(code), std::string(), 0);
        }
        _room = _house.gameRoom(_roomId);
        _me = _house.roomUser(_roomId, *user);
        raise(Room::EVENT_LOGIN_SUCCESS);
        raise(Room::EVENT_INFO_INIT_FINISHED);
    });
}

UnixTime LocalMatchSession::GetServerTime() const {
    return theClock ? theClock->now() : 0;
}

void LocalMatchSession::setMyGender(Gender gender) {
    if (!_me)
        return;
    _me->gender = gender;
    if (auto* table = _house.tableOf(_roomId, _me->GetId()))
        table->setMyGender(gender);
}

GameFrame& LocalMatchSession::GetGameFrame() {
    auto* table = _me ? _house.tableOf(_roomId, _me->GetId()) : nullptr;
    // A reference must always come back, so the idle frame stands in when the user has no table. A
    // later call may return another frame once there is one.
    return table ? *table : _idle;
}

void LocalMatchSession::SendUserSignMatch() {
    if (!loggedIn())
        return logWarning("a sign-up before the room login was refused");
    const int code = _house.sign(_roomId, _me->GetId());
    later([this, code] { raise(Room::EVENT_SIGN_MATCH, code); });
}

void LocalMatchSession::SendQuitMatch() {
    if (!loggedIn())
        return logWarning("a quit before the room login was refused");
    const int code = _house.quit(_roomId, _me->GetId());
    later([this, code] { raise(Room::EVENT_QUIT_MATCH, code); });
}

void LocalMatchSession::SendSitdown(int, int, std::string_view) {
    const auto* me = GetMyself();
    const auto* run = me ? me->GetMatchInstance() : nullptr;
    if (!loggedIn() || !run) {
        logWarning("a seat in match room {} outside a run was refused", _roomId);
        return later([this] { raise(Room::USER_SITDOWN, kSitDownRefused); });
    }
    // No answer goes out yet: the game hears about its seat when runStarted() finds the pending
    // flag.
    if (run->GetMatchStage() != HallConstants::MATCH_STATUS_STAGE_MATCHING) {
        _sitPending = true;
        return;
    }
    answerSitDown();
}

void LocalMatchSession::answerSitDown() {
    auto* table = _house.tableOf(_roomId, _me->GetId());
    if (!table || !table->sitDown())
        return later([this] { raise(Room::USER_SITDOWN, kSitDownRefused); });
    // arrive() follows the success event, so listeners hear of the seat first.
    later([this, table] {
        raise(Room::USER_SITDOWN, kSitDownSuccess);
        table->arrive();
    });
}

void LocalMatchSession::statusChanged(const MatchInstance& run) {
    _room = _house.gameRoom(_roomId);
    // The user's run is the room's: its stage moves on for them too.
    if (_me && _me->matchInstance && _me->matchInstance->GetIndex() == run.GetIndex())
        _me->matchInstance = run;
    if (loggedIn())
        later([this, run] { raise(Room::EVENT_MATCH_STATUS, run); });
}

void LocalMatchSession::userChanged(RoomUser user, int field) {
    if (!_me || user.GetId() != _me->GetId())
        return;
    user.updatedFields = {field};
    _me = user;
    // The user is captured by value, so the event reports this change even if _me is replaced
    // before it runs.
    if (loggedIn())
        later([this, user] { raise(Room::EVENT_USER_UPDATE, user); });
}

void LocalMatchSession::message(int type, int flags, const std::string& text) {
    if (loggedIn())
        later([this, type, flags, text] { raise(Room::EVENT_ROOM_MSG, type, flags, text); });
}

void LocalMatchSession::runStarted() {
    // The exchange clears the request while reading it, so one wish for a seat is answered once.
    if (std::exchange(_sitPending, false) && loggedIn())
        answerSitDown();
}

void LocalMatchSession::runEnded(int place) {
    if (loggedIn())
        later([this, place] { raise(Room::EVENT_MATCH_ENDED, place); });
}

std::shared_ptr<RoomSession> LocalSessionMgr::CreateRoomSession(const RoomInfo& room) {
    if (!_house.holds(room.GetId()))
        return nullptr;
    auto session = std::make_shared<LocalMatchSession>(_house, _myself, room.GetId());
    // Only a weak pointer is kept: the caller owns the session, and a newer one for the same room
    // takes over the entry.
    _sessions[room.GetId()] = session;
    return session;
}

LocalMatchSession* LocalSessionMgr::session(int roomId) const {
    const auto found = _sessions.find(roomId);
    // The lock ends with this statement, so the pointer holds only while somebody else keeps the
    // session.
    return found == _sessions.end() ? nullptr : found->second.lock().get();
}

} // namespace veruvu::local
