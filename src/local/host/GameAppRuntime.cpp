/*
 * Both start requests end in one refusal, which logs the game's id and posts an event carrying
 * false, so the caller always returns before the answer arrives.
 */
#include "local/host/GameAppRuntime.h"

#include "base/Log.h"
#include "engine/core/Scheduler.h"

namespace veruvu::local {

void LocalGameAppRuntime::StartCustomRoomScene(const GameAppInfo& app, const GameTreeNode&) {
    refuseStart(app.gameId);
}

void LocalGameAppRuntime::StartReplay(const GameAppInfo& app, std::string_view) {
    refuseStart(app.gameId);
}

void LocalGameAppRuntime::refuseStart(int gameId) {
    logWarning("no module of game {} can be started", gameId);
    theScheduler->post(whileAlive([this] { raise(EventType::EVENT_START_APP, false, 0, 0); }));
}

} // namespace veruvu::local
