/*
 * Builds a grid of room buttons from one game's tree node and takes the player from a tap to the
 * host's room controller. onCreate() loads the layout, and setGameTreeNodeInfo() then fills it and
 * notes the open list in the shared hall data. A tap on a game room passes the update gate and the
 * relief gate before entry is tried; the fast start passes only the update gate. The nodes are
 * held by bare pointer, so the game tree must outlive the list. Leaving by button, key or event
 * goes through one handler, which runs once.
 */
#include "hall/ui/room/RoomScene.h"

#include "base/Log.h"
#include "engine/graphics/Textures.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/lobby/HallScene.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "host/Rooms.h"

namespace veruvu {

using namespace HallEventType;
using namespace ServiceString::GameDefine;

namespace {

constexpr int kRoomsPerRow = 3;
// Two full rows of three; the seventh room turns touch scrolling on.
constexpr int kRoomsWithoutScrolling = 6;
constexpr double kRowGap = 15;
constexpr double kScrolledHeightFactor = 1.15;
constexpr double kFastStartSpeed = 1;
/// The private-table popup is a screen of its own, found by name.
constexpr std::string_view kReliefLayer = "GetReliefLayer";

void logEvent(std::string_view event, std::string_view screen, const StrStrMap& parameters = {}) {
    theAnalyticsMgr->LogEvent(event, parameters, screen);
}

// Null when the running scene is not the main hall, and the caller must then do without its
// panels.
HallScene* runningHall() {
    return dynamic_cast<HallScene*>(&theDirector->runningScene());
}

// A child without room data is left out. A station is listed only with the fast-start flag, and a
// room unless it scores as a match.
bool isListed(const GameTreeNode& child, const RoomInfo* room) {
    if (!room)
        return false;
    if (child.GetType() == GTI_STATION)
        return child.HasOption(GT_NODE_OPT_FLAG_FAST_START);
    return child.GetType() == GTI_ROOM && room->GetScoreType() != ScoreType::MATCH;
}

/// A room that opens the private tables rather than a game.
bool isGameBox(const GameTreeNode& child) {
    return child.GetType() == GTI_ROOM && child.HasOption(GT_NODE_OPT_SHOW_GAMEBOX);
}

// Serves both the prefetch and the button, so the path decoded ahead is the one loaded later. A
// room with behaviour id 3 gives room_3.png; a game box has one fixed picture, whatever its id.
std::string roomPicture(const GameTreeNode& child) {
    return isGameBox(child) ? "images/Room3/room_friend.png"
                            : fmt::format("images/Room3/room_{}.png", child.GetUiBehaveId());
}

} // namespace

void RoomScene::onCreate() {
    setName("RoomScene");
    // When the layout fails, _ui, _backBtn and _rooms stay null. The methods called from outside
    // test for that, so the layer stays empty but can still be closed.
    if (!guarded("building the room list", [this] { _ui = &loadLayout(kLayout); }) || !_ui) {
        cclog(" RoomScene::init: pLayerUI is nil.");
        return;
    }
    auto& fastStart = _ui->find<Button>("fast_start_btn");
    fastStart.onTap([this] { onQuickStartBtnClickEvent(); });
    _ui->find<Layout>("fast_start_ani").play(true, kFastStartSpeed);
    _backBtn = &_ui->find<Button>("back_btn");
    _backBtn->setEnabled(true);
    _backBtn->onTap([this] { onBackBtnClickEvent(); });
    _rooms = &_ui->find<ScrollView>("room_scrollView");
    setKeyboardEnabled(!theHostConfig->IsOnlyGame());
}

void RoomScene::hideBackButton() {
    if (_backBtn)
        _backBtn->setVisible(false);
}

// Fill a layer once: the example button is taken out of the layout here and lives on only as the
// template. The game is stored even without a layout, but the list is then not noted as the last
// room list.
void RoomScene::setGameTreeNodeInfo(int gameId, const GameTreeNode& game) {
    _gameId = gameId;
    _gameNode = &game;
    if (!_ui)
        return;
    auto& title = _ui->find<ImageView>("title_img");
    const auto titlePicture = fmt::format("images/addin/game/title/{}.png", gameId);
    std::vector<std::pair<const GameTreeNode*, const RoomInfo*>> listed;
    // The rooms' pictures are decoded side by side, as a layout's own are.
    std::vector<std::string> pictures{titlePicture};
    // The children are collected first and the buttons made later, so that all pictures are known
    // before the prefetch.
    for (int index = 0; index < game.GetChildCount(); ++index) {
        const auto& child = game.GetChild(index);
        if (const auto* room = theScriptMgr->GetRoomInfoPtr(child); isListed(child, room)) {
            listed.emplace_back(&child, room);
            pictures.push_back(roomPicture(child));
        }
    }
    theTextures->prefetch(pictures);
    title.tryLoadTexture(titlePicture);
    auto& example = _ui->find("room_btn_example");
    _roomTemplate = example.clone();
    _rooms->setScrollBarEnabled(false);
    example.removeFromParent();
    for (const auto& [child, room] : listed)
        addRoomButton(*child, *room);
    _rooms->setTouchEnabled(std::ssize(_rooms->children()) > kRoomsWithoutScrolling);
    alignItemsWithAverage(*_rooms, *_roomTemplate, GridDirection::Horizontally, kRoomsPerRow, kRowGap,
                          kScrolledHeightFactor);
    _rooms->jumpToStart();
    // Lets other code find the list that was open. Going back clears it, while onExit() alone
    // leaves it in place.
    theHallDataMgr->lastRoom = OpenRoomList{gameId, &game};
}

void RoomScene::addRoomButton(const GameTreeNode& child, const RoomInfo& room) {
    auto button = _roomTemplate->clone<Button>();
    button->setName(fmt::format("room_btn_{}", child.GetId()));
    button->find("activity_img").setVisible(false);
    auto& text = button->find<Label>("text");
    auto& baseText = button->find<Label>("base_text");
    // The room's picture takes the example's place: nothing of the example shows through it while the list
    // fades in or out.
    button->loadTextureNormal(roomPicture(child));
    if (isGameBox(child)) {
        text.setVisible(false);
        baseText.setVisible(false);
        button->onTap([this] { onGameBoxBtnClickEvent(); });
    } else {
        if (child.GetType() == GTI_ROOM) {
            text.setText(room.GetDisplayField2());
            baseText.setText(room.GetDisplayField1());
            // child is a reference to the tree's node, so the handler refers to that node and not
            // to anything local to this method.
            button->onTap([this, &child] { onGameRoomBtnClickEvent(child); });
        }
    }
    _rooms->addChild(std::move(button));
}

void RoomScene::onEnter() {
    if (!theHostConfig->IsOnlyGame())
        theHallEventMgr->sendUiHandler(EVENT_ROOM_BACK_HALL, 2);
    // The handlers of the buttons, _gameNode and _roomNode all point into the game tree, so the
    // list leaves on this event.
    theHallEventMgr->registerUiHandler(EVENT_RECEIVE_GAME_TREE_BEFORE, *this,
                                       [this] { onBackBtnClickEvent(); });
    theHallEventMgr->registerUiHandler(EVENT_QUERY_ROOMS_OPENED, *this, [this] {
        // The tapped room is tried once more when the host has its room list; a later answer finds none.
        if (const auto* room = std::exchange(_roomNode, nullptr))
            theRoomController->TryEnterRoom(*room);
    });
}

void RoomScene::onExit() {
    theHallEventMgr->sendUiHandler(EVENT_ROOM_BACK_HALL, 1);
    theHallEventMgr->removeUiHandler(*this);
    _roomTemplate.reset();
}

void RoomScene::onKeyBack(KeyEvent& event) {
    event.stopPropagation();
    onBackBtnClickEvent();
}

// Reads _gameId without a test, so callers must make sure that a game is set. It returns false
// even when no progress screen is registered.
bool RoomScene::passesUpdateGate() {
    if (theVqClientLogic->checkUpdateGame(*_gameId))
        return true;
    if (const auto& maker = theScreenOpeners->downloadProgressLayer)
        addToRunningScene(maker(*_gameId));
    return false;
}

// Passing does not mean that the minimum is met. Wallet and bank count together: for a minimum of
// 5000 and a relief limit of 2000, a player with 3000 passes and one with 1500 is stopped. That
// player gets the relief screen while relief is left, else a recharge offer for 5000. Without
// relief data, or without a limit in it, everyone passes.
bool RoomScene::passesReliefGate(const RoomInfo& room) {
    const auto& relief = theHallDataMgr->reliefWealthInfo;
    if (!relief)
        return true;
    const Amount held = theMyself->GetWealth() + theHallDataMgr->BankWealth;
    if (held >= room.GetMinScore() || !relief->Wealth || held >= *relief->Wealth)
        return true;
    if (relief->CurrentCount.value_or(0) > 0)
        openLayerByName(kReliefLayer);
    else if (const auto& offer = theScreenOpeners->quickRechargeLayer)
        addToRunningScene(offer(room.GetMinScore()));
    return false;
}

void RoomScene::onGameRoomBtnClickEvent(const GameTreeNode& node) {
    if (!_gameId)
        return;
    const auto* room = theScriptMgr->GetRoomInfoPtr(node);
    StrStrMap parameters;
    if (room)
        parameters = {{"RoomId", std::to_string(room->GetId())},
                      {"UiBehaveId", std::to_string(node.GetUiBehaveId())}};
    logEvent(ANALYTICS_EVENT_ID_ROOMBTN_CLICKED, "hall_scene", parameters);
    // The update gate comes first, so no relief or recharge is offered while a download is still
    // due. A node without room data skips the relief gate.
    if (!passesUpdateGate() || (room && !passesReliefGate(*room)))
        return;
    // Set before the attempt, so that the rooms-opened handler finds the room even if the event
    // comes during the call. A tap stopped by a gate leaves the earlier value alone.
    _roomNode = &node;
    theRoomController->TryEnterRoom(node);
}

void RoomScene::onGameBoxBtnClickEvent() {
    logEvent(ANALYTICS_EVENT_ID_CREATE_BOX, "hall_scene");
    theAudioMgr->playClick();
    const auto& maker = theScreenOpeners->gameBoxMiniHallLayer;
    // The toast covers three cases: no registered maker, no game set, and a maker that returns
    // nothing.
    if (auto popup = maker && _gameId ? maker(*_gameId) : nullptr)
        addChild(std::move(popup));
    else
        showToast(ClientString::STRING_PLEASE_LOOK_FORWARD_TO);
}

void RoomScene::onQuickStartBtnClickEvent() {
    logEvent(ANALYTICS_EVENT_ID_QUICK_START_BTN_CLICKED, "room_scene");
    if (!_gameNode)
        return;
    // The game is selected before the gate, so it stays selected when a download has to come
    // first. _gameId is set here because it is stored together with _gameNode.
    thePlazaController->setSelectGameId(*_gameId);
    if (passesUpdateGate())
        theRoomController->FastStartGame(*_gameNode);
}

void RoomScene::onBackBtnClickEvent() {
    if (_closing)
        return;
    // The back button, the back key and the tree event can all arrive while the slide is running;
    // only the first one counts.
    _closing = true;
    if (_backBtn)
        _backBtn->setEnabled(false);
    theHallDataMgr->lastRoom.reset();
    auto* hall = runningHall();
    // With no hall to slide back in, the list is removed at once.
    if (!hall) {
        removeFromParent();
        return;
    }
    std::vector<Node*> shown{hall->belowPanel(), hall->headPanel(), hall->gamePanel()};
    // Below the top level of the hall's tree, its back button returns in place of the head panel.
    if (hall->treeDeep() > 0)
        shown = {hall->belowPanel(), hall->backBtn(), hall->gamePanel()};
    // The list removes itself only when the slide ends, and the callback is dropped if the list
    // has gone by then.
    hall->runUpDownAniAndAddChild(shown, {}, this, hall->gamePanel(),
                                  whileAlive([this] { removeFromParent(); }));
}

} // namespace veruvu
