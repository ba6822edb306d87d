/*
 * Builds the table screen and steers what lies on it. Standing layers are added once when the root
 * node is loaded, while pop-ups are created on events and added at kPopupZ. The single turn clock
 * is driven by game events: _clockView holds the view it stands at, 0 for none, and placeClock
 * derives its position from that and from _clockShifted. The end time of a hand is kept so that
 * the ready countdown after it can be shortened by the time already spent.
 */
#include "vaz/game/view/RootLayer.h"

#include "engine/scene/Director.h"
#include "hall/ui/common/ToastLayer.h"
#include "vaz/GameApp.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/game/module/GameSound.h"
#include "vaz/game/module/SettingModule.h"
#include "vaz/game/view/GameClockNode.h"
#include "vaz/game/view/TableLayers.h"
#include "vaz/game/view/TableView.h"

namespace veruvu::vaz {

using namespace GameEvent;
using namespace EventDefine;

RootLayer::RootLayer() {
    setResourceFilename(TableView::viewLayout("RootLayer"));
}

void RootLayer::onInit() {
    _data = &TableView::data();
    if (auto* options = SettingModule::find())
        options->initModule();
    // The sound module is optional; without it the music is played directly. The return to the
    // foreground makes the same choice.
    if (auto* sound = GameSound::find())
        sound->startBGM();
    else
        TableView::playMusic(TableView::Sound::BGM);
}

void RootLayer::onExit() {
    if (auto* options = SettingModule::find())
        options->removeModule();
    LayoutLayerBase::onExit();
}

void RootLayer::onMemberAsigned() {
    _sp_bg = &m_rootNode->find("sp_bg");
    for (int view = 1; view <= GameDefine::getMaxPlayer(); ++view)
        _pos_clock[view - 1] = &m_rootNode->find(fmt::format("node_clock_{}", view));
}

void RootLayer::onNodeLoaded() {
    const double width = theDirector->screenSize().width;
    // The background is only ever enlarged, by the same factor both ways: 1280 wide on a 1600
    // screen gives 1.25. The test for a positive width also keeps the division from a zero
    // divisor.
    if (_sp_bg->size().width > 0 && _sp_bg->size().width < width)
        _sp_bg->setScale(width / _sp_bg->size().width);
    addStandingLayers();
}

void RootLayer::addStandingLayers() {
    const bool box = _data->isInBoxRoom();
    namespace L = TableLayers;
    for (const auto name :
         {L::BoxInfoLayer, L::GameCardLayer, L::PlayerStateLayer, L::GameMainLayer, L::GameOperateLayer,
          L::GameClockNode, L::DeskOperateLayer, L::BoxMainLayer, L::HandleChatLayer}) {
        // The two box layers are made only in a box room. A layer that cannot be created is
        // skipped and the rest are still added.
        if (!box && (name == L::BoxInfoLayer || name == L::BoxMainLayer))
            continue;
        auto layer = L::create(name);
        if (!layer)
            continue;
        // The plain pointer is taken before the layer is moved into addChild. It stays null when
        // there is no clock layer, which is why the clock methods test it.
        if (name == L::GameClockNode)
            _clockNode = dynamic_cast<GameClockNode*>(layer.get());
        addChild(std::move(layer), kStandingZ);
    }
}

void RootLayer::registEvent() {
    EventModule::addEvent(E_FRAME_INIT, this, &RootLayer::onFrameInit);
    EventModule::addEvent(E_FRAME_REINIT, this, &RootLayer::onFrameReinit);
    EventModule::addEvent(E_APP_WILL_ENTER_FOREGROUND, this, [] {
        if (auto* sound = GameSound::find())
            sound->playBGM();
        else
            TableView::playMusic(TableView::Sound::BGM);
    });
    EventModule::addEvent(E_USER_READY, this, [this](const RoomUser& user) {
        if (user.GetChairId() == _data->getMyChairId())
            closeClock();
    });
    EventModule::addEvent(E_GAME_START, this, [this] {
        if (_data->getClient().state().canShowBlack5())
            startClock(GameDefine::ME, _data->getClient().state().showBlack5Time());
    });
    // Showing a black 5, playing cards and passing all hand the turn on in the same way: the clock
    // restarts at the current chair with the full time for a move.
    const auto onMove = [this] { clockAtCurrentChair(_data->getClient().state().outCardTime()); };
    EventModule::addEvent(E_GAME_SHOW_BLACK, this, onMove);
    EventModule::addEvent(E_GAME_OUT_CARD, this, onMove);
    EventModule::addEvent(E_GAME_PASS, this, onMove);
    EventModule::addEvent(E_GAME_END, this, [this] {
        const bool result = addPopup(TableLayers::GameResultLayer);
        // Noted when the hand ends, not when the result closes, so time spent looking at the
        // result counts against the ready time.
        _endTimeTick = theClock->now();
        closeClock();
        // A game without a result screen goes on as if it had been closed, once the hands were seen.
        if (!result)
            runAction(act::after(kNoResultSeconds, [] { EventModule::postEventEx(E_GAME_CONTINUE); }));
    });
    EventModule::addEvent(E_GAME_CONTINUE, this, &RootLayer::onGameContinue);
    EventModule::addEvent(E_GAME_RESET, this, &RootLayer::closeClock);
    EventModule::addEvent(E_TIMER_CLOSE, this, &RootLayer::closeClock);
    EventModule::addEvent(E_GAME_STANDUP_REQ, this,
                          [this](const RoomUser& user, int, int seconds, int answers) {
                              openDismissVote(user, seconds, answers);
                          });
    EventModule::addEvent(E_GAME_DISMISS, this, &RootLayer::gameDismissed);
    EventModule::addEvent(E_DISMISS_BOX, this, &RootLayer::gameDismissed);
    EventModule::addEvent(E_OPEN_SETTING_LAYER, this, [this] { addPopup(TableLayers::GameSettingLayer); });
    EventModule::addEvent(E_OPEN_RULE_LAYER, this, &RootLayer::openRules);
    EventModule::addEvent(E_OPEN_CHAT_LAYER, this, [this] { addPopup(TableLayers::GameChatLayer); });
    EventModule::addEvent(E_OPEN_LOCATION_LAYER, this, [this] { addPopup(TableLayers::LocationLayer); });
    EventModule::addEvent(E_PERSONAL_INFO, this, &RootLayer::openPersonInfo);
}

bool RootLayer::addPopup(std::string_view name) {
    auto layer = TableLayers::create(name);
    if (!layer)
        return false;
    addChild(std::move(layer), kPopupZ);
    return true;
}

void RootLayer::startClock(int view, int seconds) {
    if (!_clockNode || view < 1 || view > GameDefine::getMaxPlayer())
        return;
    _clockNode->startClock(view, seconds);
    _clockView = view;
    // A new start drops the shift of the previous one; fixClockPos has to be called afterwards to
    // get it back.
    _clockShifted = false;
    placeClock();
}

void RootLayer::closeClock() {
    _clockView = 0;
    if (_clockNode)
        _clockNode->closeClock();
}

void RootLayer::fixClockPos(int view) {
    // Only the player's own clock can be shifted, and only while it is the one that is running.
    if (!_clockNode || view != GameDefine::ME || _clockView != view)
        return;
    _clockShifted = true;
    placeClock();
}

void RootLayer::placeClock() {
    if (!_clockNode || _clockView == 0)
        return;
    // The clock and its marker nodes may have different parents, so the marker's origin goes
    // through world space into this layer's space. As arrange repeats this, the position is
    // written only when it differs.
    Vec2 place = convertToNode(_pos_clock[_clockView - 1]->convertToWorld({}));
    if (_clockShifted)
        place.x -= kOwnClockShift;
    if (place != _clockNode->position())
        _clockNode->setPosition(place);
}

void RootLayer::arrange() {
    placeClock();
}

void RootLayer::clockAtCurrentChair(int seconds) {
    // No chair to move (between tricks of a finished hand) is no seat: the clock stays where it is.
    const int view = _data->chairToView(_data->getClient().state().currentChair());
    if (view == TableView::kNoChair)
        return;
    startClock(view, seconds);
    fixClockPos(view);
}

void RootLayer::onFrameInit() {
    auto& client = _data->getClient();
    auto& state = client.state();
    // After a resume the clock gets the time that is left, not a full turn. In the
    // GAME_SCENE_LIANG_5 scene it runs for the player alone, and only if the black 5 can still be
    // shown; in other scenes it goes to the current chair.
    if (client.isInFrameResume()) {
        if (client.frame().GetGameScene() == GameShare::GAME_SCENE_LIANG_5) {
            if (state.canShowBlack5())
                startClock(GameDefine::ME, state.leftTime());
        } else {
            clockAtCurrentChair(state.leftTime());
        }
    } else if (!_data->getMyself().InReady() && !_data->isInBoxRoom()) {
        startClock(GameDefine::ME, state.readyTime());
    }
    // Round 0 means that no round of the box has begun, so the rules open by themselves then and
    // not on a later return.
    if (_data->isInBoxRoom() && client.frame().GetCurrentRound() == 0)
        openRules();
}

void RootLayer::onFrameReinit() {
    // With a table the game data is simply requested again. Without one a box room is left with a
    // message, while a normal table is reset unless the result layer is open.
    if (_data->getTable())
        return _data->sendInitGame();
    if (_data->isInBoxRoom()) {
        ToastLayer::show(GameDefine::String::BoxRoomNoExsist);
        return exitToHall();
    }
    if (!_data->isInResultLayer())
        EventModule::postEventEx(E_GAME_RESET);
}

void RootLayer::onGameContinue() {
    if (_data->isInBoxRoom() || _data->isDataInvalidate())
        return closeClock();
    const UnixTime now = theClock->now();
    if (!_endTimeTick)
        _endTimeTick = now;
    // With a ready time of 15 and a hand that ended 4 seconds ago, 11 are left; after 20 seconds
    // the -5 is raised to 0. When no end was noted, now is used and the full time remains.
    const auto left = std::max<UnixTime>(0, _data->getClient().state().readyTime() - (now - *_endTimeTick));
    startClock(GameDefine::ME, static_cast<int>(left));
}

void RootLayer::openRules() {
    // The layer is found by its name and replaced, so opening the rules twice does not stack two
    // of them.
    if (auto* previous = childByName(kRuleLayerName))
        previous->removeFromParent();
    auto layer =
        TableLayers::create(_data->isInBoxRoom() ? TableLayers::BoxRuleLayer : TableLayers::GameRuleLayer);
    if (!layer)
        return;
    layer->setName(kRuleLayerName);
    addChild(std::move(layer), kPopupZ);
}

void RootLayer::openPersonInfo(int view) {
    auto layer = TableLayers::create(_data->isInBoxRoom() ? TableLayers::BoxPersonInfoLayer
                                                          : TableLayers::NormalPersonInfoLayer);
    if (!layer)
        return;
    // On the table first, so that a card for a seat nobody sits on can take itself away again.
    auto* card = dynamic_cast<PersonInfoView*>(layer.get());
    addChild(std::move(layer), kPopupZ);
    if (card)
        card->show(view);
}

void RootLayer::openDismissVote(const RoomUser& requester, int secondsLeft, int answers) {
    auto layer = TableLayers::create(TableLayers::DismissLayer);
    // The cast of a null layer gives null, so one test covers both a failed creation and a layer
    // of another type. The vote is filled in before it is added.
    if (auto* vote = dynamic_cast<DismissView*>(layer.get()))
        vote->showView(requester, secondsLeft, answers);
    if (layer)
        addChild(std::move(layer), kPopupZ);
}

void RootLayer::gameDismissed() {
    // The box result opens only after at least one round has begun; a box dismissed in round 0
    // shows none.
    if (_data->isInBoxRoom() && _data->getClient().frame().GetCurrentRound() > 0)
        addPopup(TableLayers::BoxResultLayer);
}

void RootLayer::exitToHall() {
    if (theVq && theVq->gameInstance)
        theVq->gameInstance->exitGame();
}

} // namespace veruvu::vaz
