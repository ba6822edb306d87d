/*
 * Turns a plug-in entry into a button by way of a module path: the name gives the path, the path
 * is checked and cut back to a name, and the name picks the class. A failure on the way comes out
 * as null, which must be tested before isOffered takes the button by reference.
 */
#include "hall/plugin/PluginModules.h"

#include "base/Log.h"
#include "hall/core/VqClientLogic.h"
#include "hall/plugin/PluginButtons.h"

namespace veruvu {

namespace {

constexpr std::string_view kModulePrefix = "plugin.vqPlugin";

// A new button class needs a branch here. Without one, its name falls through to the plain button
// of its traits record and the class's behaviour is lost.
std::shared_ptr<PluginBtnLayer> makeButton(std::string_view name) {
    if (name == "Activity")
        return make<ActivityBtnLayer>();
    if (name == "FirstRecharge")
        return make<FirstRechargeBtnLayer>();
    if (name == "Lottery")
        return make<LotteryBtnLayer>();
    if (name == "Message")
        return make<MessageBtnLayer>();
    if (name == "Recommend")
        return make<RecommendBtnLayer>();
    if (name == "Task")
        return make<TaskBtnLayer>();
    if (name == "WebActivity")
        return make<WebActivityLayer>();
    const auto* traits = findPluginTraits(name);
    return traits ? make<PluginBtnLayer>(*traits) : nullptr;
}

} // namespace

std::shared_ptr<PluginBtnLayer> loadPluginModule(std::string_view modulePath) {
    if (!modulePath.starts_with(kModulePrefix))
        return nullptr;
    const auto rest = modulePath.substr(kModulePrefix.size());
    // The name ends at the first dot, so a rest of "Task.x" gives "Task"; without a dot, the whole
    // rest is the name.
    const auto name = rest.substr(0, rest.find('.'));
    // The path of the other build, or of another class in the plug-in's folder, loads nothing.
    if (name.empty() || theVqClientLogic->getPluginEntryByJson(name) != modulePath)
        return nullptr;
    return makeButton(name);
}

std::shared_ptr<PluginBtnLayer> instantiatePlugin(const PluginEntry& entry) {
    const auto path = theVqClientLogic->getPluginEntryByJson(entry.pluginName);
    if (path.empty())
        return nullptr;
    auto button = loadPluginModule(path);
    if (!button)
        logWarning("the plug-in \"{}\" has no button; its entry is left out", entry.pluginName);
    return button;
}

bool isForHall(const PluginEntry& entry, ConfigHallSceneType hall) {
    return entry.pluginScene == PLUGIN_SCENE_BOTH || static_cast<int>(entry.pluginScene) == hall;
}

bool isOffered(const PluginEntry& entry, ConfigHallSceneType hall, PluginBtnLayer& button) {
    // The hall is tested first, so a button meant for another hall is never asked; asking can
    // change it, as a refusal drops its handlers.
    return isForHall(entry, hall) && button.isShowBtn();
}

} // namespace veruvu
