/*
 * Answers the client's room requests out of the table in the same process. A request is checked at
 * once, and its report is queued with later and raised by tell on a later turn, so a caller never
 * hears an answer from inside its own call. Sit-downs, dismissals and positions are dropped first
 * if the table says that the player is cut off.
 */
#include "local/room/LocalRoomSession.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "local/AnswerChaos.h"

namespace veruvu::local {

namespace {

using Room = RoomSession::EventType;
constexpr int kSitDownSuccess = 0;
constexpr int kSitDownNoChair = 2;
/// A position far outside the earth's range is no position.
constexpr double kMaxLatitude = 90;
constexpr double kMaxLongitude = 180;

} // namespace

// The room, the rules and the player's record are moved in, so the session owns its copies and the
// table owns the referee.
LocalRoomSession::LocalRoomSession(GameRoom room, int roomId, TableRules rules, RoomUser me,
                                   std::unique_ptr<TableReferee> referee)
    : _room(std::move(room)), _roomId(roomId), _table(std::move(rules), std::move(me), std::move(referee)) {}

void LocalRoomSession::Connect() {
    _closed = false;
    later([this] { tell(Room::EVENT_CONNECT_SUCCESS); });
}

void LocalRoomSession::logIn() {
    later([this] {
        tell(Room::EVENT_LOGIN_SUCCESS);
        tell(Room::EVENT_INFO_INIT_FINISHED);
    });
}

void LocalRoomSession::refuseMatch() {
    logWarning("room {} holds no match", _roomId);
}

UnixTime LocalRoomSession::GetServerTime() const {
    return theClock ? theClock->now() : 0;
}

void LocalRoomSession::SendSitdown(int tableId, int chairId, std::string_view) {
    if (_table.isCutOff("a sit-down"))
        return;
    // The room has one table for the local player; any table and any chair are all it takes.
    if (tableId != GameTable::INVALID_TABLE_ID || chairId != GameTable::INVALID_CHAIR_ID)
        logWarning("a sit-down at a given place is seated anywhere");
    // The seat is taken now and only the report waits. When the chaos hook refuses, sitDown is not
    // called at all, so the table stays as it was.
    const bool seated = !(theAnswerChaos && theAnswerChaos->refusesSitDown()) && _table.sitDown();
    later([this, seated] {
        tell(Room::USER_SITDOWN, seated ? kSitDownSuccess : kSitDownNoChair);
        if (seated)
            _table.arrive();
    });
}

void LocalRoomSession::SendDismissBox() {
    if (_table.isCutOff("a dismissal"))
        return;
    if (!_table.rules().privateTable)
        return logWarning("a dismissal outside a private table was refused");
    // The dismissal is heard first, then the player's leaving the table.
    later([this] {
        // The dismissal is tried when the queued work runs, not when it is asked for; if the table
        // declines it then, no report is raised.
        if (_table.dismissBeforeFirstRound())
            tell(Room::EVENT_USER_DISMISSBOX, 0);
    });
}

void LocalRoomSession::SendUpdateGeolocation(double latitude, double longitude) {
    if (_table.isCutOff("a position"))
        return;
    // The limits themselves pass: latitude 90 is kept and 90.5 is dropped, and one bad coordinate
    // drops the pair.
    if (std::abs(latitude) > kMaxLatitude || std::abs(longitude) > kMaxLongitude)
        return logWarning("a position outside the earth's range was ignored");
    _table.setMyPosition(latitude, longitude);
}

} // namespace veruvu::local
