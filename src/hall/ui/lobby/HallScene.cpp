/*
 * Builds the main hall from its layout, follows the host's events and runs the slide that swaps
 * what is on screen. onCreate finds the panels and sets the page and card templates aside; onEnter
 * subscribes and then starts with the single game, the list of the last room or the game page. The
 * entry slide ends in onAniPlayFinish, which takes away the mask laid over the hall. The panel
 * pointers are plain ones into the layout's tree, while the templates, the mask and the open layer
 * are shared and are let go in onExit. If the layout cannot be loaded, _rootUI stays null and
 * onEnter does nothing.
 */
#include "hall/ui/lobby/HallScene.h"

#include "base/Log.h"
#include "engine/core/Shell.h"
#include "engine/layout/Layout.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/common/DialogBase.h"
#include "hall/common/HallParts.h"
#include "hall/common/TextHelpers.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/account/HeadInfoLayer.h"
#include "hall/ui/room/RoomScene.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "host/Popups.h"
#include "host/Rooms.h"

namespace veruvu {

using namespace HallEventType;

namespace {

constexpr std::string_view kScreenLabel = "hall_scene";
constexpr double kBackdropSpeed = 0.5;
constexpr int kFadedOutOpacity = 100;
/// The plug-in bars and the ticker are screens of their own, found by name.
constexpr std::string_view kTopBar = "PluginTopLayer";
constexpr std::string_view kBottomBar = "PluginBottomLayer";

bool hasSwitch(HallConstants::SwitchOption bit) {
    return theHostConfig->HasSwitchOption(bit);
}

void logEvent(std::string_view event) {
    theAnalyticsMgr->LogEvent(event, kScreenLabel);
}

/// Colour and opacity pass on to every descendant, so that a fade reaches them all.
void cascadeAll(Node& node) {
    node.forEach([](Node& each) { each.setCascading(true); });
}

// Null entries are left out, so callers may pass panels that do not exist.
std::vector<std::weak_ptr<Node>> holdWeakly(const std::vector<Node*>& nodes) {
    std::vector<std::weak_ptr<Node>> held;
    for (auto* node : nodes)
        if (node)
            held.push_back(node->shared());
    return held;
}

// Null gives an empty pointer, whose lock() yields nothing, so the slide needs no separate test
// for an absent node.
std::weak_ptr<Node> holdWeakly(Node* node) {
    return node ? node->shared() : std::weak_ptr<Node>();
}

} // namespace

void HallScene::onCreate() {
    setName("hall_scene");
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    if (!guarded("building the hall", [this] { _rootUI = &loadLayout(kLayout); }) || !_rootUI) {
        cclog(" HallScene::init: pLayerUI is nil.");
        return;
    }
    auto& ui = *_rootUI;
    showHallBackdrop(ui, kBackdropSpeed);
    // Has to come before buildLowerPanel, which reads the position of the upper panel.
    buildUpperPanel();
    _trumpetPanel = &ui.find("trumpet_panel");
    fillTicker(*_trumpetPanel);
    takeTemplates();
    buildLowerPanel();
    _maskLayer = make<DialogBase>(kTransparent);
    // Without the keyboard the mask leaves the back key to the hall.
    _maskLayer->setKeyboardEnabled(false);
    addChild(_maskLayer);
}

void HallScene::buildUpperPanel() {
    auto& ui = *_rootUI;
    _upperPanel = &ui.find("upper_panel");
    _head = &HeadInfoLayer::putInPlaceOf(ui.find("head_info_node"));
    // The same object under two types: _head for updating the player's data, _headPanel for
    // showing and hiding it in the slide.
    _headPanel = _head;
    _backBtn = &ui.find<Button>("back_btn");
    _backBtn->onTap([this] { backBtnClicked(); });
    _topBar = replacePlaceholder(ui.find("top_btns_node"), kTopBar);
    _wealthAtlas = &ui.find<Label>("wealth_atlas");
    _wanImg = &ui.find("wan_img");
    _yiImg = &ui.find("yi_img");
    // Both unit signs stay hidden until showWealth knows the amount.
    _wanImg->setVisible(false);
    _yiImg->setVisible(false);
    auto& recharge = ui.find<Button>("add_wealth_btn");
    recharge.onTap([this] { rechargeAction(); });
    recharge.setVisible(theHostConfig->GetBoolConfig(CONFIG_BOOL_SHOW_RECHARGE));
}

// Turns the two examples in the layout into templates. They are cloned before they are removed,
// and the removal leaves a panel that holds nothing but the pages added later.
void HallScene::takeTemplates() {
    _gamePanel = &_rootUI->find("game_list_panel");
    auto& page = _gamePanel->find("hall_panel");
    auto& item = _gamePanel->find("list_example");
    _pageTemplate = page.clone();
    _itemTemplate = item.clone();
    page.removeFromParent();
    item.removeFromParent();
}

void HallScene::buildLowerPanel() {
    auto& ui = *_rootUI;
    _belowPanel = &ui.find("below_panel");
    // The rest positions are recorded before any slide has moved the panels;
    // runUpDownAniAndAddChild works out its goals from them.
    _origUpPanelPos = _upperPanel->position();
    _origBelowPanelPos = _belowPanel->position();
    replacePlaceholder(ui.find("bottom_btns_node"), kBottomBar);
    auto& gameBox = ui.find<Button>("gamebox_btn");
    gameBox.onTap([this] { gameBoxAction(); });
    // The button shows for every behaviour but the default one, yet gameBoxAction opens the game
    // box for UI_BEHAVE_BOTH alone and answers the others with a toast.
    gameBox.setVisible(theHostConfig->GetUInt32Config(CONFIG_UINT32_UI_BEHAVE) != UI_BEHAVE_DEFAULT);
}

void HallScene::onEnter() {
    if (!_rootUI)
        return;
    // Subscribing comes before the state is read, so a plaza that finishes later is reported by
    // its event and one that has already finished is handled right below.
    subscribe();
    theRoomController->Reset();
    theGameAppRuntime->_Reset();
    if (thePlazaController->isPlazaInitFinished())
        onPlazaInitDidFinish();
    else if (thePlazaController->getReconnectTimes() == -1)
        theWaitingLayer->show(true);
    if (theHostConfig->IsOnlyGame())
        return showOnlyGame();
    // The page is built even when a room list is about to cover it, so that it is there when the
    // list goes away.
    initGameList();
    if (const auto last = theHallDataMgr->lastRoom; last && last->node)
        return openRoomList(last->gameId, *last->node, {_headPanel, _gamePanel, _backBtn}, true);
    runUpDownAniAndAddChild({_belowPanel, _headPanel, _gamePanel}, {_backBtn}, nullptr, _gamePanel,
                            [this] { onAniPlayFinish(); });
}

// Used for the hall's entry and for a tap on a game card. On entry onAniPlayFinish runs at the end
// to lift the mask; after a tap there is no mask to lift, so no callback is passed.
void HallScene::openRoomList(int gameId, const GameTreeNode& game, const std::vector<Node*>& hide,
                             bool entering) {
    // Entering, the list stands there from the start; from a card, the cards fade away as the bars slide out.
    if (entering)
        _gamePanel->setVisible(false);
    auto list = make<RoomScene>();
    list->setGameTreeNodeInfo(gameId, game);
    _openLayer = list;
    _rootUI->addChild(list, kRoomListZOrder);
    Callback then;
    if (entering)
        then = [this] { onAniPlayFinish(); };
    runUpDownAniAndAddChild({_belowPanel}, hide, entering ? nullptr : _gamePanel, list.get(),
                            std::move(then));
}

void HallScene::subscribe() {
    auto& hub = *theHallEventMgr;
    hub.registerUiHandler(EVENT_PLAZA_INIT_FINISHED, *this, [this] { handlePlazaInitFinished(); });
    hub.registerUiHandler(EVENT_USER_UPDATE, *this, [this] { onUserUpdate(); });
    // The cards refer to nodes of the old tree, so they are removed before the new one takes its
    // place.
    hub.registerUiHandler(EVENT_RECEIVE_GAME_TREE_BEFORE, *this, [this] { clearGamePanel(); });
    hub.registerUiHandler(EVENT_RECEIVE_GAME_TREE, *this, [this] { handleReceiveGameTree(); });
    hub.registerUiHandler(EVENT_GAMEAPP_UPDATE_STATUS_CHANGED, *this,
                          [this](const GameAppInfo* app) { onGameAppUpdateStatusChanged(app); });
    hub.registerUiHandler(EVENT_ROOM_BACK_HALL, *this, [this](int step) {
        // Step 2 also makes onKeyBack leave the back key to the layer on top.
        _stepClose = step;
        // A layer over the hall has its own buttons where the top bar stands.
        if (_topBar)
            _topBar->setVisible(step != 2);
    });
    hub.registerUiHandler(EVENT_QUERY_ROOMS_OPENED, *this, [this] { onQueryRoomsOpend(); });
}

void HallScene::onAniPlayFinish() {
    // The configuration is written only when the remembered scene differs, which spares a write on
    // each entry.
    if (auto& user = theConfigMgr->user(); user.lastHallScene != NORMAL_HALL_SCENE) {
        user.lastHallScene = NORMAL_HALL_SCENE;
        theConfigMgr->writeIntUserConfig(CONFIG_UINT32_LAST_HALL_SCENE);
    }
    // The mask is taken off the hall but kept in _maskLayer, because gameBoxAction puts it back.
    if (_maskLayer)
        _maskLayer->removeFromParent();
    // In only-game mode the pop-ups come from handleReceiveGameTree instead.
    if (!theHostConfig->IsOnlyGame())
        theHallEventMgr->PopUpEvent();
    theHallEventMgr->checkStoreRating();
}

void HallScene::handlePlazaInitFinished() {
    if (thePlazaController->isPlazaInitFinished()) {
        theWaitingLayer->show(false);
        // The dialogs are gathered first, since removing a child would change the list being
        // walked.
        std::vector<Node*> dialogs;
        for (const auto& child : children())
            if (child->name() == "DialogBase")
                dialogs.push_back(child.get());
        for (auto* dialog : dialogs)
            dialog->removeFromParent();
    }
    onPlazaInitDidFinish();
}

void HallScene::onPlazaInitDidFinish() {
    showWealth();
    _head->updateInfo();
    theVqApiRequest->requestUserPurchaseCountCheck(theConfigMgr->getFirstRechargeJson().id);
    theHallDataMgr->checkMatchRoomTimerLayer();
}

// The conversion yields a single unit, so at most one of the two signs is visible, and neither for
// any other unit.
void HallScene::showWealth() {
    const auto shown = wealthConvertion(theMyself->GetWealth());
    _wealthAtlas->setText(shown.text);
    _wanImg->setVisible(shown.unit == WealthUnit::TenThousands);
    _yiImg->setVisible(shown.unit == WealthUnit::HundredMillions);
}

// Other changes to the user leave the amount as it is. The cards are not filtered again either, as
// viewer() keeps the wealth it saw first.
void HallScene::onUserUpdate() {
    if (theMyself->IsFieldUpdate(ServiceString::UpdateDefine::USER_FIELD_WEALTH))
        showWealth();
}

void HallScene::handleReceiveGameTree() {
    if (!theHostConfig->IsOnlyGame())
        return initGameList();
    showOnlyGame();
    theHallEventMgr->PopUpEvent();
}

void HallScene::runUpDownAniAndAddChild(const std::vector<Node*>& show, const std::vector<Node*>& hide,
                                        Node* fadeOut, Node* fadeIn, Callback then) {
    // Must precede the fade-out setup: when a category opens, both arguments are the game panel,
    // and the opacity set last is the one the fade-out starts from.
    if (fadeIn)
        fadeIn->setOpacity(0);
    // Where the panels rest in the window's shape of now, which may have changed since they were built.
    const Vec2 upRest = _upperPanel->placedPosition(_origUpPanelPos);
    const Vec2 downRest = _belowPanel->placedPosition(_origBelowPanelPos);
    // Each bar moves by its own height. An upper panel 120 high that rests at y 600 goes to 720,
    // and a lower one 100 high that rests at 0 goes to -100.
    const Vec2 upAway{upRest.x, upRest.y + _upperPanel->size().height};
    const Vec2 downAway{downRest.x, downRest.y - _belowPanel->size().height};
    std::vector<Action> out{act::on(*_upperPanel, act::moveTo(kSlideSeconds, upAway)),
                            act::on(*_belowPanel, act::moveTo(kSlideSeconds, downAway))};
    if (fadeOut) {
        cascadeAll(*fadeOut);
        fadeOut->setOpacity(kFadedOutOpacity);
        out.push_back(act::on(*fadeOut, act::fadeOut(kSlideSeconds)));
    }
    // Held weakly: a layer that closes during the slide is not touched afterwards.
    auto swap = [this, shown = holdWeakly(show), hidden = holdWeakly(hide), out = holdWeakly(fadeOut),
                 in = holdWeakly(fadeIn)] {
        // Showing comes before hiding, so a node in both lists ends up hidden. The ticker is the
        // exception among the shown ones: it stays hidden while the host's switch for the message
        // bar is set.
        for (const auto& node : shown)
            if (auto alive = node.lock())
                alive->setVisible(alive.get() != _trumpetPanel ||
                                  !hasSwitch(HallConstants::SWITCH_OPT_PLAZA_MSG_BAR));
        for (const auto& node : hidden)
            if (auto alive = node.lock())
                alive->setVisible(false);
        // Hiding the old content before showing the new matters when both are the same panel; the
        // other way round it would stay invisible.
        if (auto alive = out.lock())
            alive->setVisible(false);
        if (auto alive = in.lock()) {
            alive->setOpacity(0);
            alive->setVisible(true);
            // Repeated at this point because the panel's cards may have been replaced after the
            // slide began.
            cascadeAll(*alive);
            alive->runAction(act::fadeIn(kSlideSeconds));
        }
    };
    std::vector<Action> back{act::on(*_upperPanel, act::moveTo(kSlideSeconds, upRest)),
                             act::on(*_belowPanel, act::moveTo(kSlideSeconds, downRest))};
    // Out, swap and back run one after another, 0.2 seconds for each movement. The fade-in starts
    // at the swap and lasts as long as the way back.
    std::vector<Action> steps{act::parallel(std::move(out)), act::call(std::move(swap)),
                              act::parallel(std::move(back))};
    // Runs once the bars are back in place, after 0.4 seconds.
    if (then)
        steps.push_back(act::call(std::move(then)));
    runAction(act::sequence(std::move(steps)));
}

// With a layer at step 2 on top the event is passed on untouched; otherwise it stops here and asks
// the app to close.
void HallScene::onKeyBack(KeyEvent& event) {
    if (_stepClose == 2)
        return;
    event.stopPropagation();
    if (theShell->is(Platform::Android) || theShell->is(Platform::Windows))
        logEvent(ANALYTICS_EVENT_ID_CLOSE);
    theAppDelegateBase->tryClose();
}

void HallScene::gameBoxAction() {
    theAudioMgr->playClick();
    logEvent(ANALYTICS_EVENT_ID_GOTO_GAMEBOX);
    if (theHostConfig->GetUInt32Config(CONFIG_UINT32_UI_BEHAVE) != UI_BEHAVE_BOTH)
        return showToast(ClientString::STRING_PLEASE_LOOK_FORWARD_TO);
    // Covers the hall again while the scenes change. The test for a parent keeps the mask from
    // being added twice.
    if (_maskLayer && !_maskLayer->parent())
        addChild(_maskLayer);
    switchToHallScene(GAME_BOX_HALL_SCENE);
}

void HallScene::rechargeAction() {
    logEvent(ANALYTICS_EVENT_ID_RECHARGE);
    theAudioMgr->playClick();
    // Both the opener and the page it makes may be absent, in which case the tap is logged and
    // heard but nothing opens.
    if (const auto& maker = theScreenOpeners->rechargeScene)
        if (auto page = maker(ShopTab::Wealth))
            addChild(std::move(page));
}

void HallScene::onEnterTransitionFinish() {
    SceneBase::prepareBackdrop();
    theAudioMgr->playBGM();
    theHallEventMgr->sendUiHandler(EVENT_SWITCH_HALL_SCENE);
}

void HallScene::onExit() {
    // Comes first, so that no event can start filling a page once the templates below are gone.
    theHallEventMgr->removeUiHandler(*this);
    _pageTemplate.reset();
    _itemTemplate.reset();
    _maskLayer.reset();
    _openLayer.reset();
    _updateGames.clear();
}

} // namespace veruvu
