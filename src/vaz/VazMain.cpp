/*
 * Connects the card game to its host. `startGameModule` creates the namespace, fills it with a
 * factory for each module name and registers `runGameEntry` with the runtime. When the runtime
 * calls that entry, it replaces any previous game instance with a new one and starts it; a start
 * that fails is released and the game app is ended.
 */
#include "vaz/VazMain.h"

#include "base/Log.h"
#include "host/Rooms.h"
#include "vaz/GameApp.h"
#include "vaz/GameConfig.h"
#include "vaz/core/GameScene.h"
#include "vaz/core/module/ApiModule.h"
#include "vaz/core/module/AudioModule.h"
#include "vaz/core/module/LocationModule.h"
#include "vaz/core/module/VoiceModule.h"
#include "vaz/game/control/GameDataCenter.h"
#include "vaz/game/control/GameEventCenter.h"
#include "vaz/game/view/TableLayers.h"

namespace veruvu::vaz {

namespace {

// "GameApp" becomes the game folder's name followed by ".GameApp", the form in which modules are
// both provided and loaded.
std::string fullName(std::string_view shortName) {
    return std::string(kGameFolder) + "." + std::string(shortName);
}

template <class T>
ModuleFactory valueModule() {
    // Each call of the factory makes a new object.
    return [] { return std::make_shared<T>(); };
}

/// The registry and the instance's own module hold no definitions of their own.
class EmptyModule final : public Module {};

void startNewInstance() {
    auto& vq = *theVq;
    // The old instance must release its centres and modules while the namespace still refers to
    // it; only then is it dropped.
    if (auto previous = vq.gameInstance)
        previous->release();
    vq.gameInstance.reset();
    vq.gameName = kGameFolder;
    vq.load(fullName("GameApp"));
    // Stored before `startGame`, so that `runGameEntry` can find and release a half-built instance
    // if the start fails.
    vq.gameInstance = std::make_shared<GameApp>();
    registModule("core.moduleRegist");
    registModule("GameApp");
    vq.gameInstance->startGame();
}

} // namespace

void provideGameModules(GameNamespace& vq) {
    vq.provide(fullName("core.moduleRegist"), valueModule<EmptyModule>());
    vq.provide(fullName("GameApp"), valueModule<EmptyModule>());
    vq.provide(fullName("GameConfig"), valueModule<GameConfig>());
    vq.provide(fullName("core.GameScene"), classModule<GameScene>());
    // `GameApp` asks for this module as a `ClassModule<DataCenter>`, so the base class is named
    // along with the class that gets built; the event centre below follows the same pattern.
    vq.provide(fullName(GameConfig::DataCenterClassName), classModule<DataCenter, GameDataCenter>());
    vq.provide(fullName(GameConfig::EventCenterClassName), classModule<EventCenter, GameEventCenter>());
    vq.provide(fullName("core.module.AudioModule"), valueModule<AudioModule>());
    vq.provide(fullName("core.module.ApiModule"), valueModule<ApiModule>());
    vq.provide(fullName("core.module.LocationModule"), valueModule<LocationModule>());
    vq.provide(fullName("core.module.VoiceModule"), valueModule<VoiceModule>());
    provideTableViews(vq, kGameFolder);
    provideTableModules(vq);
}

void runGameEntry() {
    if (!theVq)
        return logError("the card game was started without its namespace");
    theVq->load(fullName("core.moduleRegist"));
    // True means that the start went through; the lines below handle failure only.
    if (guarded("starting the card game", startNewInstance))
        return;
    // Nothing of a half-built game may stay: its callbacks go, and the runtime ends the game app.
    if (auto failed = theVq->gameInstance)
        failed->release();
    // The game app may not be running yet, in which case there is nothing to end.
    if (theGameAppRuntime && theGameAppRuntime->IsStarted())
        theGameAppRuntime->Exit();
}

void startGameModule(ServiceScope& services) {
    auto& vq = services.add<GameNamespace>(theVq);
    provideGameModules(vq);
    // Without a runtime the factories are still provided, but nothing is registered to start the
    // game.
    if (theGameAppRuntime)
        theGameAppRuntime->RegisterGameModule(std::string(kGameFolder), runGameEntry);
}

} // namespace veruvu::vaz
