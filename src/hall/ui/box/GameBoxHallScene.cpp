/*
 * Runs the private-table hall, from building its panels to leaving for the other hall. onCreate
 * loads the layout and lays a transparent mask over it; onEnter registers for events and starts
 * the slide, whose end removes the mask. Diamonds and player information are drawn after the
 * transition and again when the plaza is ready. If the layout fails to load, _rootUI stays null
 * and both entry methods return at once, since the panels they use were not found.
 */
#include "hall/ui/box/GameBoxHallScene.h"

#include "base/Log.h"
#include "engine/core/Shell.h"
#include "engine/input/Events.h"
#include "engine/layout/Layout.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/common/DialogBase.h"
#include "hall/common/HallParts.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/rules/GameBoxGameList.h"
#include "hall/ui/account/HeadInfoLayer.h"
#include "hall/ui/box/GameBoxLayer.h"
#include "hall/ui/box/GameBoxListLayer.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "host/Popups.h"
#include "host/Rooms.h"

namespace veruvu {

using namespace HallEventType;

namespace {

constexpr std::string_view kScreenLabel = "game_box_hall_scene";
constexpr double kAnimationSpeed = 0.5;

void logEvent(std::string_view event) {
    theAnalyticsMgr->LogEvent(event, kScreenLabel);
}

} // namespace

void GameBoxHallScene::onCreate() {
    setName("game_box_hall_scene");
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    // Covers both a load that guarded reports as failed and one that leaves no root.
    if (!guarded("building the private-table hall", [this] { _rootUI = &loadLayout(kLayout); }) || !_rootUI) {
        cclog(" GameBoxHallScene::init: pLayerUI is nil.");
        return;
    }
    auto& ui = *_rootUI;
    showHallBackdrop(ui, kAnimationSpeed);
    // Has to run before buildGamePanel, which reads the position of the upper panel found here.
    buildUpperPanel(ui);
    fillTicker(ui.find("trumpet_panel"));
    buildGamePanel(ui);
    _mask = make<DialogBase>(kTransparent);
    // The mask takes no keys, so the back key still reaches the scene while the panels slide.
    _mask->setKeyboardEnabled(false);
    addChild(_mask);
}

void GameBoxHallScene::buildUpperPanel(Node& ui) {
    _upperPanel = &ui.find("upper_panel");
    _head = &HeadInfoLayer::putInPlaceOf(ui.find("head_info_node"));
    const auto& topBar = theScreenOpeners->pluginTopLayer;
    // Without a registered top bar the placeholder is replaced by nothing; the bottom bar is
    // treated the same way.
    replacePlaceholder(ui.find("top_btns_node"), topBar ? topBar(GAME_BOX_HALL_SCENE) : nullptr);
    ui.find("diamond_bg_img")
        .setVisible(!theHostConfig->HasSwitchOption(HallConstants::SWITCH_OPT_DIAMOND_HIDE));
    _diamond = &ui.find<Label>("diamond_atlas");
    auto& recharge = ui.find<Button>("add_diamond_btn");
    recharge.setVisible(theHostConfig->GetBoolConfig(CONFIG_BOOL_SHOW_RECHARGE));
    recharge.onTap([this] {
        theAudioMgr->playClick();
        logEvent(ANALYTICS_EVENT_ID_RECHARGE);
        // Both the maker and the page it returns can be missing, and then the tap only clicks and
        // logs.
        if (const auto& maker = theScreenOpeners->rechargeScene)
            if (auto page = maker(ShopTab::Diamond))
                addChild(std::move(page));
    });
}

void GameBoxHallScene::buildGamePanel(Node& ui) {
    _gamePanel = &ui.find("game_list_panel");
    ui.find<Button>("create_game_box_btn").onTap([this] {
        openDialog(ANALYTICS_EVENT_ID_CREATE_BOX, GameBoxLayer::createWithData(GameBoxLayer::CreatePage));
    });
    ui.find<Button>("join_game_box_btn").onTap([this] {
        openDialog(ANALYTICS_EVENT_ID_JOIN_BOX, GameBoxLayer::createWithData(GameBoxLayer::JoinPage));
    });
    ui.find<Button>("game_box_list_btn").onTap([this] {
        openDialog(ANALYTICS_EVENT_ID_CREATED_BOX_LIST,
                   GameBoxListLayer::createWithData(GameBoxListLayer::TablesPage));
    });
    ui.find<Button>("game_box_record_btn").onTap([this] {
        openDialog(ANALYTICS_EVENT_ID_RECORD_LIST,
                   GameBoxListLayer::createWithData(GameBoxListLayer::RecordsPage));
    });
    _belowPanel = &ui.find("below_panel");
    // The resting places are kept from before the first slide, because runEntrySlide moves both
    // panels away from them.
    _upperRest = _upperPanel->position();
    _belowRest = _belowPanel->position();
    const auto& bottomBar = theScreenOpeners->pluginBottomLayer;
    replacePlaceholder(ui.find("bottom_btns_node"), bottomBar ? bottomBar(GAME_BOX_HALL_SCENE) : nullptr);
    auto& hall = ui.find<Button>("goto_hall_btn");
    hall.onTap([this] { gotoHall(); });
    // Hidden when the configuration allows this hall alone. For other values the button shows, but
    // gotoHall switches only for UI_BEHAVE_BOTH.
    hall.setVisible(theHostConfig->GetUInt32Config(CONFIG_UINT32_UI_BEHAVE) != UI_BEHAVE_GAMEBOX);
}

void GameBoxHallScene::onEnter() {
    if (!_rootUI)
        return;
    auto& hub = *theHallEventMgr;
    // Registered before the state of the plaza is looked at below. An initialisation that finishes
    // later comes in through this handler, which takes the waiting layer down.
    hub.registerUiHandler(EVENT_PLAZA_INIT_FINISHED, *this, [this] { onPlazaInitFinished(); });
    hub.registerUiHandler(EVENT_USER_UPDATE, *this, [this] {
        // Other changes to the user leave the figure alone.
        if (theMyself->IsFieldUpdate(ServiceString::UpdateDefine::USER_FIELD_DIAMOND))
            showDiamond();
    });
    theRoomController->Reset();
    theGameAppRuntime->_Reset();
    theAudioMgr->playBGM();
    runEntrySlide();
    for (int gameId : GameBoxGameList::vaildGame)
        thePlazaController->getGameAppInfo(gameId);
    if (thePlazaController->isPlazaInitFinished()) {
        if (!theHostConfig->IsOnlyGame())
            theHallEventMgr->PopUpEvent();
        theHallEventMgr->checkStoreRating();
    } else if (thePlazaController->getReconnectTimes() == -1) {
        theWaitingLayer->show(true);
    }
}

void GameBoxHallScene::onEnterTransitionFinish() {
    if (!_rootUI)
        return;
    SceneBase::prepareBackdrop();
    showDiamond();
    _head->updateInfo();
    theVqApiRequest->requestUserPurchaseCountCheck(theConfigMgr->getFirstRechargeJson().id);
    // A match game that waited for the hall starts now, as it does on the main hall.
    theHallEventMgr->sendUiHandler(EVENT_SWITCH_HALL_SCENE);
}

void GameBoxHallScene::onExit() {
    theHallEventMgr->removeUiHandler(*this);
    // The scene holds its own reference to the mask, so removing the children alone would not
    // release it.
    _mask.reset();
    removeAllChildren();
}

void GameBoxHallScene::runEntrySlide() {
    // Hidden from the start, so the game list does not show while the panels first move out.
    _gamePanel->setOpacity(0);
    // Where the panels rest in the window's shape of now, which may have changed since they were built.
    const Vec2 upRest = _upperPanel->placedPosition(_upperRest);
    const Vec2 downRest = _belowPanel->placedPosition(_belowRest);
    // Each panel goes out by its own height: an upper panel resting at y 600 with height 120 goes
    // to 720, and a lower one resting at 0 with height 90 goes to -90.
    const Vec2 upAway{upRest.x, upRest.y + _upperPanel->size().height};
    const Vec2 downAway{downRest.x, downRest.y - _belowPanel->size().height};
    auto reveal = [this] {
        _belowPanel->setVisible(true);
        _head->setVisible(true);
        _gamePanel->setVisible(true);
        _gamePanel->setOpacity(0);
        // Makes the nodes in the panel follow its opacity; otherwise they would stand there in
        // full while the panel fades in.
        _gamePanel->forEach([](Node& each) { each.setCascading(true); });
        _gamePanel->runAction(act::fadeIn(kSlideSeconds));
    };
    // The steps run one after another: both panels leave, the hidden parts are revealed, both
    // panels return, and then the end is reported. The list fades in beside the return because
    // reveal only starts that action and does not wait for it.
    runAction(act::sequence({act::parallel({act::on(*_upperPanel, act::moveTo(kSlideSeconds, upAway)),
                                            act::on(*_belowPanel, act::moveTo(kSlideSeconds, downAway))}),
                             act::call(reveal),
                             act::parallel({act::on(*_upperPanel, act::moveTo(kSlideSeconds, upRest)),
                                            act::on(*_belowPanel, act::moveTo(kSlideSeconds, downRest))}),
                             act::call([this] { onAniPlayFinish(); })}));
}

void GameBoxHallScene::onAniPlayFinish() {
    // Remembers this hall as the last one used, and writes the setting only when it differs.
    if (auto& user = theConfigMgr->user(); user.lastHallScene != GAME_BOX_HALL_SCENE) {
        user.lastHallScene = GAME_BOX_HALL_SCENE;
        theConfigMgr->writeIntUserConfig(CONFIG_UINT32_LAST_HALL_SCENE);
    }
    // The pointer is kept after the removal, so gotoHall can put the same mask back.
    if (_mask)
        _mask->removeFromParent();
}

void GameBoxHallScene::onPlazaInitFinished() {
    // The event alone does not end the waiting; the plaza has to report that it is ready. The
    // figures are refreshed either way.
    if (thePlazaController->isPlazaInitFinished())
        theWaitingLayer->show(false);
    showDiamond();
    _head->updateInfo();
}

void GameBoxHallScene::showDiamond() {
    _diamond->setNumber(theMyself->GetDiamond());
}

void GameBoxHallScene::openDialog(std::string_view event, NodePtr dialog) {
    theAudioMgr->playClick();
    logEvent(event);
    addChild(std::move(dialog));
}

void GameBoxHallScene::gotoHall() {
    theAudioMgr->playClick();
    logEvent(ANALYTICS_EVENT_ID_GOTO_HALL);
    // Any setting other than both halls ends here with a toast, before the mask goes back on.
    if (theHostConfig->GetUInt32Config(CONFIG_UINT32_UI_BEHAVE) != UI_BEHAVE_BOTH)
        return showToast(ClientString::STRING_PLEASE_LOOK_FORWARD_TO);
    // Covers the scene again for the switch. A mask still in place from the entry slide has a
    // parent and is not added twice.
    if (_mask && !_mask->parent())
        addChild(_mask);
    switchToHallScene(NORMAL_HALL_SCENE);
}

void GameBoxHallScene::onKeyBack(KeyEvent& event) {
    // Stops the key here, so no later receiver acts on the same press.
    event.stopPropagation();
    if (theShell->is(Platform::Android) || theShell->is(Platform::Windows))
        logEvent(ANALYTICS_EVENT_ID_CLOSE);
    // Back asks the application to close and does not lead to the other hall. This happens on each
    // platform; just the log entry is limited to Android and Windows.
    theAppDelegateBase->tryClose();
}

} // namespace veruvu
