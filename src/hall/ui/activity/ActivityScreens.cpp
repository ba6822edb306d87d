/*
 * Registers one dialog class under two names; the two factories differ only in the variant they
 * pass, and each call makes a new dialog.
 */
#include "hall/ui/activity/ActivityScreens.h"

#include "hall/controller/LayerNames.h"
#include "hall/controller/Openers.h"
#include "hall/ui/activity/ActivityLayer.h"

namespace veruvu {

void registerActivityScreens() {
    auto& openers = *theScreenOpeners;
    openers.registerLayer(layerName::kActivity, [] { return make<ActivityLayer>(ActivityVariant::Hall); });
    openers.registerLayer("PluginActivityLayer", [] { return make<ActivityLayer>(ActivityVariant::Plugin); });
}

} // namespace veruvu
