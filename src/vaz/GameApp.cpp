/*
 * Builds one game run and takes it down again. `startGame` creates the data centre, then the event
 * centre with its event registrations, and last the play scene. The classes are looked up by
 * module name, so their factories must be provided before the start. `release` undoes this in
 * reverse, the event centre first and the modules last.
 */
#include "vaz/GameApp.h"

#include "base/Log.h"
#include "host/Rooms.h"
#include "vaz/GameConfig.h"
#include "vaz/core/GameScene.h"
#include "vaz/core/control/DataCenter.h"
#include "vaz/core/control/EventCenter.h"

namespace veruvu::vaz {

namespace {

/// The play scene comes in from below.
constexpr Transition kMoveInFromBottom{.seconds = 0.3, .from = {0, -1}};

} // namespace

GameApp::GameApp() = default;

void GameApp::startGame() {
    initApp();
    onInitFinished();
}

bool GameApp::initApp() {
    registModule("GameConfig");
    _dataCenter = registModuleAs<ClassModule<DataCenter>>(GameConfig::DataCenterClassName)->createInstance();
    _eventCenter =
        registModuleAs<ClassModule<EventCenter>>(GameConfig::EventCenterClassName)->createInstance();
    _eventCenter->setIgnoreEvents(false);
    _eventCenter->registRoomEvents();
    _eventCenter->registGameFrameEvents();
    _eventCenter->registAppEvent();
    _eventCenter->registGameEvent();
    return true;
}

void GameApp::onInitFinished() {
    loadGameRes();
    showGamePlayScene(kMoveInFromBottom);
}

void GameApp::showGamePlayScene(Transition transition) {
    auto scene = make<Scene>();
    auto layer = registModuleAs<ClassModule<GameScene>>("core.GameScene")->createInstance();
    // The layer and its root view are put together before the director gets the scene, so the
    // transition starts with a complete tree.
    scene->addChild(layer);
    auto root = registModuleAs<ClassModule<Node>>(GameConfig::GameRootViewClassName)->createInstance();
    layer->addGameRootView(std::move(root));
    theDirector->replaceScene(std::move(scene), transition);
}

void GameApp::exitGame() {
    // Only asks the runtime to end the game; nothing is released here.
    theGameAppRuntime->Exit();
}

void GameApp::release() {
    // The engine's caches drop what no node uses by themselves; what is left is the game's own.
    purgeApp();
}

void GameApp::purgeApp() {
    // The null checks let `release` run again after a failed start, once the centres are gone.
    if (_eventCenter) {
        // Called explicitly, because `reset` gives up only this object's share of the centre.
        _eventCenter->destoryInstance();
        _eventCenter.reset();
    }
    if (_dataCenter) {
        _dataCenter->destoryInstance();
        _dataCenter.reset();
    }
    unregistAllModules();
}

} // namespace veruvu::vaz
