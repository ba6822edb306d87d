/*
 * Registers a maker for the settings dialog, so that each call of it builds a fresh layer.
 */
#include "hall/ui/settings/SettingScreens.h"

#include "hall/controller/LayerNames.h"
#include "hall/controller/Openers.h"
#include "hall/ui/settings/SettingLayer.h"

namespace veruvu {

void registerSettingScreens() {
    theScreenOpeners->registerLayer(layerName::kSetting, [] { return make<SettingLayer>(); });
}

} // namespace veruvu
