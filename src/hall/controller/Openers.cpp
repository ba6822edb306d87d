#include "hall/controller/Openers.h"

#include "base/Log.h"
#include "engine/scene/Director.h"

namespace veruvu {

namespace {

bool switchTo(const NodePtr& scene, std::string_view what) {
    auto asScene = std::dynamic_pointer_cast<Scene>(scene);
    if (!asScene) {
        logWarning("no {} is registered", what);
        return false;
    }
    theDirector->replaceScene(std::move(asScene));
    return true;
}

} // namespace

NodePtr ScreenOpeners::makeLayer(std::string_view name) const {
    const auto found = _byName.find(name);
    return found != _byName.end() && found->second ? found->second() : nullptr;
}

bool switchToLoginScene(bool switchAccount) {
    const auto& maker = theScreenOpeners->loginScene;
    return switchTo(maker ? maker(switchAccount) : nullptr, "login scene");
}

bool switchToHallScene(ConfigHallSceneType kind) {
    const auto& maker =
        kind == GAME_BOX_HALL_SCENE ? theScreenOpeners->gameBoxHallScene : theScreenOpeners->hallScene;
    return switchTo(maker ? maker() : nullptr, "hall scene");
}

bool addToRunningScene(NodePtr layer, std::optional<int> zOrder) {
    if (!layer)
        return false;
    theDirector->runningScene().addChild(std::move(layer), zOrder);
    return true;
}

bool openLayerByName(std::string_view name) {
    if (addToRunningScene(theScreenOpeners->makeLayer(name)))
        return true;
    logWarning("no screen is registered as \"{}\"", name);
    return false;
}

void showToast(std::string_view text, double seconds) {
    if (theScreenOpeners->toast)
        theScreenOpeners->toast(text, seconds);
    else
        logWarning("no toast is registered");
}

} // namespace veruvu
