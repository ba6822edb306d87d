#include "hall/plugin/PluginScreens.h"

#include "hall/controller/Openers.h"
#include "hall/plugin/PluginActions.h"
#include "hall/plugin/PluginBars.h"
#include "hall/ui/lobby/OneKeyJoinGroupLayer.h"

namespace veruvu {

void registerPluginScreens() {
    auto& openers = *theScreenOpeners;
    openers.pluginTopLayer = [](ConfigHallSceneType hall) { return make<PluginTopLayer>(hall); };
    openers.pluginBottomLayer = [](ConfigHallSceneType hall) { return make<PluginBottomLayer>(hall); };
    // The main hall finds its bars by name.
    openers.registerLayer("PluginTopLayer", [] { return make<PluginTopLayer>(NORMAL_HALL_SCENE); });
    openers.registerLayer("PluginBottomLayer", [] { return make<PluginBottomLayer>(NORMAL_HALL_SCENE); });
    openers.registerLayer(std::string(plugin::screen::kGroupJoin),
                          [] { return make<OneKeyJoinGroupLayer>(); });
}

} // namespace veruvu
