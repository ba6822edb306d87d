#include "hall/mgrs/HallDataMgr.h"

#include "base/Log.h"

#include <algorithm>

namespace veruvu {

namespace {

constexpr int kUnsorted = -1;

} // namespace

void HallDataMgr::clean() {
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
    for (const int roomId : matchRoomsSigned)
        for (const auto& daemon : matchRoomDaemonList)
            if (daemon->roomId() == roomId)
                daemon->reconnectSigned();
    matchRoomsSigned.clear();
}

void HallDataMgr::checkMatchRoomTimerLayer() {
    // A timer may add or drop daemons; walk a copy.
    const auto daemons = matchRoomDaemonList;
    for (const auto& daemon : daemons)
        if (daemon->getMatchTimer())
            daemon->addMatchTimer();
}

} // namespace veruvu
