/*
 * Installs the auction house under both its direct opener and its layer name, each call of either
 * making a new layer.
 */
#include "hall/ui/auction/AuctionScreens.h"

#include "hall/controller/LayerNames.h"
#include "hall/controller/Openers.h"
#include "hall/ui/auction/AuctionHouseLayer.h"

namespace veruvu {

void registerAuctionScreens() {
    auto& openers = *theScreenOpeners;
    openers.auctionHouseLayer = [] { return make<AuctionHouseLayer>(); };
    openers.registerLayer(layerName::kAuction, [] { return make<AuctionHouseLayer>(); });
}

} // namespace veruvu
