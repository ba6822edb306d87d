/*
 * Registers a factory that builds a new rank dialog each time its layer name is opened.
 */
#include "hall/ui/rank/RankScreens.h"

#include "hall/controller/LayerNames.h"
#include "hall/controller/Openers.h"
#include "hall/ui/rank/RankListLayer.h"

namespace veruvu {

void registerRankScreens() {
    theScreenOpeners->registerLayer(layerName::kRank, [] { return make<RankListLayer>(); });
}

} // namespace veruvu
