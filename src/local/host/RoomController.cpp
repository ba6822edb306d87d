#include "local/host/RoomController.h"

#include "base/Log.h"
#include "engine/core/Scheduler.h"

namespace veruvu::local {

namespace {

constexpr double kToastSeconds = 2;

bool admits(const RoomInfo& room, Amount wealth) {
    return wealth >= room.GetMinScore() && (room.GetMaxScore() == 0 || wealth <= room.GetMaxScore());
}

} // namespace

void LocalRoomController::later(Callback callback) {
    theScheduler->post(whileAlive(std::move(callback)));
}

void LocalRoomController::EnterRoom(const RoomInfo& asked) {
    const int roomId = asked.GetId();
    later([this, roomId] {
        const auto found = _centre.catalogue.rooms.find(roomId);
        if (found == _centre.catalogue.rooms.end())
            return logWarning("an entry into the unknown room {} was refused", roomId);
        const auto& room = found->second;
        const Amount wealth = _centre.myself.GetWealth();
        if (wealth < room.GetMinScore())
            return raise(EventType::EVENT_ADD_RECHARGE_MESSAGE_LAYER);
        if (!admits(room, wealth)) {
            thePlazaController->raise(PlazaController::EventType::EVENT_SHOW_TOAST_LAYER,
                                      std::string("您的金币超过本场上限，请前往更高级的场次"),
                                      std::optional<double>(kToastSeconds));
            return;
        }
        _entered = roomId;
        cclog("entering room {}", roomId);
    });
}

const RoomInfo* LocalRoomController::pickRoom(int gameId, Amount wealth) const {
    const RoomInfo* best = nullptr;
    for (const auto& [id, room] : _centre.catalogue.rooms) {
        const auto& rules = _centre.catalogue.roomRules.at(id);
        const bool plain = room.GetScoreType() == ScoreType::WEALTH &&
                           (rules.roomOption & ServiceString::GameDefine::ROOM_OPT_GAMEBOX_TABLE) == 0;
        if (room.GetGameId() == gameId && plain && admits(room, wealth) &&
            (!best || room.GetMinScore() > best->GetMinScore()))
            best = &room;
    }
    return best;
}

void LocalRoomController::FastStartGame(const GameTreeNode& game) {
    const int gameId = game.GetData();
    later([this, gameId] {
        if (const auto* room = pickRoom(gameId, _centre.myself.GetWealth()))
            EnterRoom(*room);
        else
            raise(EventType::EVENT_ADD_RECHARGE_MESSAGE_LAYER);
    });
}

void LocalRoomController::TryEnterRoom(const GameTreeNode& node) {
    const auto found = _centre.catalogue.rooms.find(node.GetData());
    if (node.GetType() != ServiceString::GameDefine::GTI_ROOM || found == _centre.catalogue.rooms.end())
        return logWarning("an entry into a node that is no room was refused");
    EnterRoom(found->second);
}

} // namespace veruvu::local
