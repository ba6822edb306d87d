#include "hall/ui/settings/SettingScreens.h"

#include "hall/controller/Openers.h"
#include "hall/ui/settings/SettingLayer.h"

namespace veruvu {

void registerSettingScreens() {
    theScreenOpeners->registerLayer("SettingLayer", [] { return make<SettingLayer>(); });
}

} // namespace veruvu
