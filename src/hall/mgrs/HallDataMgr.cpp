#include "hall/mgrs/HallDataMgr.h"

#include "base/Log.h"

#include <algorithm>
#include <utility>

namespace veruvu {

namespace {

constexpr int kUnsorted = -1;

} // namespace

void HallDataMgr::clean() {
    // A daemon of the last login would still hear its room and answer for it; it is silenced first.
    const auto daemons = std::exchange(matchRoomDaemonList, {});
    for (const auto& daemon : daemons)
        daemon->reset();
    static_cast<HallLoginData&>(*this) = HallLoginData{};
    cleanTree();
}

void HallDataMgr::cleanTree() {
    hallMainGame.clear();
    hallSubGame.clear();
}

void HallDataMgr::addMatchRoomDaemon(const RoomInfo* room, const GameTreeNode* node) {
    if (!room || room->GetScoreType() != ScoreType::MATCH || matchRoomDaemonMap.contains(room->GetId()))
        return;
    if (!_makeDaemon) {
        logWarning("no match room daemon is registered for room {}", room->GetId());
        return;
    }
    auto daemon = _makeDaemon(*room);
    if (!daemon)
        return;
    if (node) {
        daemon->setMatchName(node->GetName());
        daemon->setSort(node->GetSort());
    } else {
        daemon->setSort(kUnsorted);
    }
    matchRoomDaemonList.push_back(daemon);
    matchRoomDaemonMap.emplace(room->GetId(), std::move(daemon));
}

void HallDataMgr::loadMatchRoomSigned() {
    // A daemon that connects may sign up or make daemons at once; walk copies.
    const auto signedRooms = std::exchange(matchRoomsSigned, {});
    const auto daemons = matchRoomDaemonList;
    for (const int roomId : signedRooms)
        for (const auto& daemon : daemons)
            if (daemon->roomId() == roomId)
                daemon->reconnectSigned();
}

void HallDataMgr::checkMatchRoomTimerLayer() {
    // A timer may add or drop daemons; walk a copy.
    const auto daemons = matchRoomDaemonList;
    for (const auto& daemon : daemons)
        if (daemon->getMatchTimer())
            daemon->addMatchTimer();
}

} // namespace veruvu
