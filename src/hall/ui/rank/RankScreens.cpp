#include "hall/ui/rank/RankScreens.h"

#include "hall/controller/Openers.h"
#include "hall/ui/rank/RankListLayer.h"

namespace veruvu {

void registerRankScreens() {
    theScreenOpeners->registerLayer("RankListLayer", [] { return make<RankListLayer>(); });
}

} // namespace veruvu
