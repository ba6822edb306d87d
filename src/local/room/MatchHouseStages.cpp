#include "local/room/MatchHouse.h"

#include <cmath>

// The run clock of the match rooms: the stages of each run, the notices before a timed start, and the room's
// record that follows them.
namespace veruvu::local {

namespace {

using namespace HallConstants;
using ServiceString::GameDefine::MSG_FLAG_SHOW_INFO;
using ServiceString::GameDefine::MSG_FLAG_SHOW_SCROLLER;
using ServiceString::GameDefine::MSG_TYPE_MATCH;

/// Less than a frame: moments closer than this are the same moment.
constexpr double kMoment = 0.01;

} // namespace

UnixTime MatchHouse::wallNow() const {
    return _wallStart + std::lround(theScheduler->now() - _frameStart);
}

void MatchHouse::openRun(Room& room, bool underWay) {
    const UserId me = _centre.myself.GetId();
    const bool played = entrant(room, me) != nullptr;
    room.entrants.clear();
    if (played)
        announceUser(room, me);
    room.runs.push_back({.index = static_cast<int>(room.runs.size())});
    room.runStart = 0;
    if (room.fillUp())
        return enterStage(room, MATCH_STATUS_STAGE_ACCEPTSIGN, kFillUpWaitSeconds);
    // A timed run is announced inside the day's hours only, and only when it can start before they end; until
    // the next hours begin the room is closed. Either way its start is known from now on.
    const auto now = wallNow();
    const int lead = underWay ? kTimedLeadSeconds : kPrepareSeconds + kTimedLeadSeconds;
    room.runStart = timedStart(room, now, lead);
    if (room.runStart != now + lead) {
        const auto opening = room.day.nextOpening(now);
        return enterStage(room, MATCH_STATUS_STAGE_NOTOPEN, static_cast<double>(opening - now));
    }
    if (underWay)
        return enterStage(room, MATCH_STATUS_STAGE_ACCEPTSIGN, kTimedLeadSeconds);
    enterStage(room, MATCH_STATUS_STAGE_PREPARE, kPrepareSeconds);
}

UnixTime MatchHouse::timedStart(const Room& room, UnixTime announced, int lead) const {
    if (room.day.holds(announced) && room.day.holds(announced + lead))
        return announced + lead;
    return room.day.nextOpening(announced) + kPrepareSeconds + kTimedLeadSeconds;
}

void MatchHouse::enterStage(Room& room, MatchStage stage, double seconds) {
    auto& run = current(room);
    run.matchStage = stage;
    // Once a timed run is over, the room tells when the next one starts.
    if (stage == MATCH_STATUS_STAGE_ENDING && !room.fillUp())
        room.runStart =
            timedStart(room, wallNow() + std::lround(seconds), kPrepareSeconds + kTimedLeadSeconds);
    room.clock.cancel();
    if (seconds <= 0) {
        run.remainSecondsNow = {};
        run.matchStageRemainSeconds = 0;
    } else {
        room.stageEndsAt = theScheduler->now() + seconds;
        run.remainSecondsNow = [endsAt = room.stageEndsAt] {
            return theScheduler ? static_cast<int>(std::ceil(endsAt - theScheduler->now())) : 0;
        };
        scheduleNext(room);
    }
    announceStatus(room);
}

void MatchHouse::scheduleNext(Room& room) {
    // One timer to the next moment that matters, so that a waiting centre leaves the clock still.
    const double left = room.stageEndsAt - theScheduler->now();
    double wait = left;
    if (!room.fillUp() && current(room).GetMatchStage() == MATCH_STATUS_STAGE_ACCEPTSIGN)
        for (const int notice : {kScrollerNoticeSeconds, kEntryNoticeSeconds})
            if (left - notice > kMoment) {
                wait = left - notice;
                break;
            }
    const int roomId = room.info.GetId();
    room.clock = theScheduler->after(std::max(wait, 0.0), whileAlive([this, roomId] { tick(roomId); }));
}

void MatchHouse::tick(int roomId) {
    auto& room = _rooms.at(roomId);
    const auto left = std::lround(room.stageEndsAt - theScheduler->now());
    switch (current(room).GetMatchStage()) {
    case MATCH_STATUS_STAGE_NOTOPEN:
        return enterStage(room, MATCH_STATUS_STAGE_PREPARE, kPrepareSeconds);
    case MATCH_STATUS_STAGE_PREPARE:
        return enterStage(room, MATCH_STATUS_STAGE_ACCEPTSIGN, kTimedLeadSeconds);
    case MATCH_STATUS_STAGE_MATCHING:
        // Only a run that nobody here plays ends by the clock.
        return enterStage(room, MATCH_STATUS_STAGE_ENDING, kEndingSeconds);
    case MATCH_STATUS_STAGE_ENDING:
        return openRun(room);
    case MATCH_STATUS_STAGE_ACCEPTSIGN:
        break;
    default:
        return;
    }
    const auto name = room.info.GetMatchName();
    if (left <= 0)
        return startRun(room);
    if (!room.fillUp() && left == kScrollerNoticeSeconds)
        tell(room, MSG_TYPE_MATCH, MSG_FLAG_SHOW_SCROLLER, fmt::format("您报名的{}还有5分钟开赛", name),
             true);
    if (!room.fillUp() && left == kEntryNoticeSeconds)
        tell(room, MSG_TYPE_MATCH, MSG_FLAG_SHOW_INFO, fmt::format("您报名的{}还有1分钟开赛", name), true);
    scheduleNext(room);
}

void MatchHouse::publishRoom(Room& room, bool atOnce) {
    const auto& run = current(room);
    auto& info = room.info;
    info.matchStage = run.GetMatchStage();
    info.matcherCount = run.GetMatcherCount();
    // A timed room tells when its run starts, and, with hours of its own, when they end; a room without an
    // end is open all day.
    info.validTime = room.runStart;
    info.invalidTime = room.fillUp() || room.day.allDay() ? 0 : room.day.closing(wallNow());
    if (!_roomChanged)
        return;
    if (atOnce)
        return _roomChanged(info);
    theScheduler->post(whileAlive([this, info] { _roomChanged(info); }));
}

} // namespace veruvu::local
