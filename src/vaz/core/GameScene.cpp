/*
 * Drives the play scene through events: onCreate loads the modules and subscribes,
 * onEnterTransitionFinish sends the first table request, and onExit unsubscribes and releases the
 * game. Table state is read through dataCenter(), which goes by the weak _game. A kick and a
 * departure are handled apart: the first only stores a text, the second decides whether to leave
 * and passes that text to showExitMsg.
 */
#include "vaz/core/GameScene.h"

#include "base/Log.h"
#include "engine/scene/Director.h"
#include "host/Popups.h"
#include "vaz/GameApp.h"
#include "vaz/GameConfig.h"
#include "vaz/core/control/CommonDefine.h"
#include "vaz/core/control/DataCenter.h"
#include "vaz/core/control/EventDefine.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/core/control/StrTip.h"
#include "vaz/core/module/DeviceModule.h"

namespace veruvu::vaz {

namespace {

/// Room messages go in front of the whole table.
constexpr int kRoomMessageZOrder = 99999;

// Acts on the instance held at the time of the call, and does nothing when there is none.
void exitGame() {
    if (theVq && theVq->gameInstance)
        theVq->gameInstance->exitGame();
}

} // namespace

void GameScene::onCreate() {
    _game = theVq->gameInstance;
    registModule("GameConfig");
    for (const auto name : GameConfig::Modules)
        registModuleAs<DeviceModule>("core.module." + std::string(name))->initModule();
    setKeyboardEnabled(true);
    EventModule::addEvent(EventDefine::E_USER_KICKED, this, &GameScene::onUserKicked);
    EventModule::addEvent(EventDefine::E_SIT_RESULT, this, &GameScene::onSitResult);
    EventModule::addEvent(EventDefine::E_ROOM_MSG, this, &GameScene::onRoomMessage);
    EventModule::addEvent(EventDefine::E_USER_LEFT, this, &GameScene::onUserLeft);
}

DataCenter* GameScene::dataCenter() const {
    const auto game = _game.lock();
    return game ? game->getDataInstance() : nullptr;
}

void GameScene::onEnter() {
    cclog("the play scene enters");
}

void GameScene::onEnterTransitionFinish() {
    // By now every layer of the table has entered and listens.
    auto* centre = dataCenter();
    if (!centre)
        return;
    if (centre->getMyself().InFree())
        centre->sendSitDown();
    else
        centre->sendInitGame();
}

void GameScene::onExit() {
    // Unsubscribes before the release, so events posted while the game is released no longer reach
    // this scene.
    EventModule::removeEventsForTarget(*this);
    if (const auto game = _game.lock())
        game->release();
}

void GameScene::onUserKicked(const std::string& text, bool isMe) {
    if (isMe)
        _kickText = text;
}

void GameScene::onSitResult(int code) {
    if (code == CommonDefine::SitDownResult::SIT_DOWN_ERR_SUCCESS)
        return;
    theMessageBoxLayer->show(StrTip::sitErrorText(code), HallConstants::MSGBOX_TYPE_OK,
                             whileAlive([this](HallConstants::MessageBoxResult result) {
                                 if (result == HallConstants::MSGBOX_RESULT_OK)
                                     showExitMsg();
                             }));
}

void GameScene::onRoomMessage(int, int flags, const std::string& text) {
    // Only the low four bits choose the display: flags 18 give 18 & 15 = 2, which is shown, while
    // 19 gives 3 and is dropped.
    const int kind = flags & CommonDefine::_MSG_FLAG_SHOWMASK;
    if (text.empty() ||
        (kind != CommonDefine::_MSG_FLAG_SHOW_POPUP && kind != CommonDefine::_MSG_FLAG_SHOW_GAME))
        return;
    addChild(theMessageBoxLayer->create(text, HallConstants::MSGBOX_TYPE_OK, [](auto) {}),
             kRoomMessageZOrder);
}

void GameScene::onUserLeft(const RoomUser&) {
    auto* centre = dataCenter();
    // Runs for any user's departure, so it checks whether the local user still has a chair. A
    // table change also empties the chair for a while and must not end the game.
    if (!centre || centre->getMyself().GetChairId() != GameTable::INVALID_CHAIR_ID ||
        centre->isInChangeTable())
        return;
    // In a box room an open result screen keeps the player here; otherwise the game is left at
    // once, without the kick text.
    if (centre->isInBoxRoom()) {
        if (!centre->isInResultLayer())
            showExitMsg();
        return;
    }
    showExitMsg(_kickText);
}

void GameScene::showExitMsg(const std::optional<std::string>& text) {
    if (!text)
        return exitGame();
    theDirector->runningScene().addChild(
        theMessageBoxLayer->create(*text, HallConstants::MSGBOX_TYPE_OK, [](auto) { exitGame(); }));
}

} // namespace veruvu::vaz
