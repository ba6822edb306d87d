/*
 * Fills the shared opener table with factories, so callers can open these screens through
 * theScreenOpeners without knowing their classes. Nothing is built until an opener is called, and
 * gameId reaches its layer only then.
 */
#include "hall/ui/lobby/LobbyScreens.h"

#include "hall/controller/LayerNames.h"
#include "hall/controller/Openers.h"
#include "hall/ui/lobby/DownloadProgressLayer.h"
#include "hall/ui/lobby/HallScene.h"
#include "hall/ui/lobby/OneKeyJoinGroupLayer.h"

namespace veruvu {

void registerLobbyScreens() {
    auto& openers = *theScreenOpeners;
    openers.hallScene = [] { return make<HallScene>(); };
    openers.downloadProgressLayer = [](int gameId) {
        return make<DownloadProgressLayer>(kTransparent, gameId);
    };
    // The group-join plug-in button opens it by name.
    openers.registerLayer(layerName::kGroupJoin, [] { return make<OneKeyJoinGroupLayer>(); });
}

} // namespace veruvu
