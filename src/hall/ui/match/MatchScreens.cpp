/*
 * Registers the factories of the four match screens in theScreenOpeners, so that other code can
 * open them without knowing their classes, and hands the hall data the function that makes match
 * daemons.
 */
#include "hall/ui/match/MatchScreens.h"

#include "hall/controller/MatchRoomDaemon.h"
#include "hall/controller/Openers.h"
#include "hall/ui/match/MatchInfoLayer.h"
#include "hall/ui/match/MatchPrepareLayer.h"
#include "hall/ui/match/MatchScene.h"
#include "hall/ui/match/MatchTimerLayer.h"

namespace veruvu {

void registerMatchScreens() {
    auto& openers = *theScreenOpeners;
    openers.matchScene = [](const GameTreeNode& node) {
        auto list = make<MatchScene>();
        // The scene keeps this address, so the node has to outlive any use the scene makes of it.
        list->setTreeNodeInfo(&node);
        return list;
    };
    openers.matchInfoLayer = [](std::shared_ptr<MatchRoomDaemon> daemon) {
        return make<MatchInfoLayer>(std::nullopt, std::move(daemon));
    };
    openers.matchPrepareLayer = [](std::shared_ptr<MatchRoomDaemon> daemon) {
        // Without a backdrop colour the dialog falls back to kDialogDimming.
        return make<MatchPrepareLayer>(std::nullopt, std::move(daemon));
    };
    openers.matchTimerLayer = [](std::shared_ptr<MatchRoomDaemon> daemon) {
        return make<MatchTimerLayer>(std::move(daemon));
    };
    theHallDataMgr->setDaemonMaker(&MatchRoomDaemon::make);
}

} // namespace veruvu
