/*
 * Fills the shared screen openers with makers of the two plug-in bars; a bar is built anew on each
 * call, not at registration.
 */
#include "hall/plugin/PluginScreens.h"

#include "hall/controller/Openers.h"
#include "hall/plugin/PluginBars.h"

namespace veruvu {

void registerPluginScreens() {
    auto& openers = *theScreenOpeners;
    openers.pluginTopLayer = [](ConfigHallSceneType hall) { return make<PluginTopLayer>(hall); };
    openers.pluginBottomLayer = [](ConfigHallSceneType hall) { return make<PluginBottomLayer>(hall); };
    // The main hall finds its bars by name.
    openers.registerLayer("PluginTopLayer", [] { return make<PluginTopLayer>(NORMAL_HALL_SCENE); });
    // Makers by name take no argument, so the hall type is fixed here.
    openers.registerLayer("PluginBottomLayer", [] { return make<PluginBottomLayer>(NORMAL_HALL_SCENE); });
}

} // namespace veruvu
