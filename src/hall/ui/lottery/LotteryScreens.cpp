/*
 * Tells the screen openers how to make each of the two wheels, by a numbered slot or by a layer
 * name.
 */
#include "hall/ui/lottery/LotteryScreens.h"

#include "hall/controller/LayerNames.h"
#include "hall/controller/Openers.h"
#include "hall/ui/lottery/LotteryLayer.h"

namespace veruvu {

void registerLotteryScreens() {
    auto& openers = *theScreenOpeners;
    openers.lotteryLayer = [](int type) {
        // Type 1 opens the collection wheel, any other number the ordinary one.
        return make<LotteryLayer>(type == 1 ? LotteryType::Collection : LotteryType::Ordinary);
    };
    openers.registerLayer(layerName::kDailyLottery, [] { return make<LotteryLayer>(LotteryType::Ordinary); });
    openers.registerLayer("CollectionLotteryLayer",
                          [] { return make<LotteryLayer>(LotteryType::Collection); });
}

} // namespace veruvu
