// The hall's game page: the cards of the game tree, drill-down into categories, and the entries.
#include "base/Log.h"
#include "engine/core/Shell.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqAppHelper.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/lobby/HallAdPager.h"
#include "hall/ui/lobby/HallScene.h"
#include "hall/ui/room/RoomScene.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "host/Rooms.h"

namespace veruvu {

namespace {

using namespace ServiceString::GameDefine;

constexpr double kAdPanelWidth = 320;
// The card template must hold a child for each kind, sparkle_1 to sparkle_4, because addSparkle
// builds the name from the running number.
constexpr int kSparkleKinds = 4;
constexpr int kSparkleZOrder = 10;

/// Asks the host to check the package of every listed game whose state it does not know yet, so that the
/// update gate can answer when the card is tapped.
void checkListedApps(const HallGameLists& lists) {
    for (const auto* list : {&lists.mainGame, &lists.subGame})
        for (const auto* node : *list)
            if (const auto* app = thePlazaController->getGameAppInfo(node->GetData());
                app && !app->IsAppUpdateChecked())
                thePlazaController->checkUpdateGame(node->GetData());
}

} // namespace

// The wealth is taken once and then kept in theHallDataMgr, so cards do not come and go as the
// player wins or loses. A player first seen with 5000 who drops to 200 is still filtered as one
// with 5000.
NodeViewer HallScene::viewer() const {
    if (!theHallDataMgr->originalWealth)
        theHallDataMgr->originalWealth = theMyself->GetWealth();
    return {.wealth = *theHallDataMgr->originalWealth,
            .appChannel = theVqAppHelper->getAppChannel(),
            .platformName = VqAppHelper::platformName()};
}

// The pages go first, because a card's weak pointer expires once nothing else owns the card.
// Entries whose card is still held elsewhere survive this step.
void HallScene::clearGamePanel() {
    _gamePanel->removeAllChildren();
    std::erase_if(_updateGames, [](const auto& entry) { return entry.second.expired(); });
}

// Shows the top level. The filtered lists stay in theHallDataMgr and are used again while either
// of them has an entry, so coming back from a category neither filters the tree nor asks for
// package checks again. Without a game tree the panel stays empty until the event for a received
// tree calls this again.
void HallScene::initGameList() {
    clearGamePanel();
    auto& data = *theHallDataMgr;
    if (data.hallMainGame.empty() && data.hallSubGame.empty()) {
        const auto* root = theObjectMgr->GetGameTreeRoot();
        if (!root)
            return;
        auto lists = countMainAndSubGame(*root, viewer());
        checkListedApps(lists);
        data.hallMainGame = std::move(lists.mainGame);
        data.hallSubGame = std::move(lists.subGame);
    }
    auto& page = addPage(true);
    _treeDeep = 0;
    // The lists are copied here, not moved, since theHallDataMgr must keep them for the next
    // return to the top level.
    fillPage(page, {data.hallMainGame, data.hallSubGame});
}

// Expects a panel that clearGamePanel has emptied. The ads start hidden and appear when the caller
// wants them and the configuration has entries; layoutPage later reads that visibility to decide
// how wide the strip is.
Node& HallScene::addPage(bool withAds) {
    auto& page = _gamePanel->addChild(_pageTemplate->clone());
    // The copy carries the shape of the window the hall was built in; the window may have changed since.
    page.setPlacement(page.placement());
    auto& ads = page.find("ad_panel");
    ads.setVisible(false);
    if (const auto& entries = theConfigMgr->getAdsJson(); withAds && !entries.empty()) {
        ads.setVisible(true);
        initAdsPanel(ads, entries, theConfigMgr->hallAdRepeatTime());
    }
    // The remembered cards belonged to the page before this one. A download that is still running
    // shows no bar on the new page until its card is tapped again.
    _updateGames.clear();
    return page;
}

// Big cards go in before small ones, and the order of the strip's children is the order of the
// columns on screen. The layout comes last because it counts those children.
void HallScene::fillPage(Node& page, const HallGameLists& lists) {
    auto& strip = page.find<ScrollView>("game_ScrollView");
    _roomAniIndex = 1;
    for (const auto* node : lists.mainGame)
        addMainGameBtn(strip, *node);
    addSubGameBtn(strip, lists.subGame);
    layoutPage(page);
}

// Can be run again at any time: both placements start from the untouched template, so the shifts
// made for one window shape do not add up with those for the next.
void HallScene::layoutPage(Node& page) {
    auto& strip = page.find<ScrollView>("game_ScrollView");
    auto& ads = page.find("ad_panel");
    Placement stripPlace = _pageTemplate->find("game_ScrollView").placement();
    Placement adsPlace = _pageTemplate->find("ad_panel").placement();
    // Keeps the edge's relative share and changes its fixed part; an edge that is not set counts
    // as zero in both.
    const auto moveEdge = [](std::optional<Length>& edge, double by) {
        edge = Length{edge ? edge->share : 0, (edge ? edge->fixed : 0) + by};
    };
    // Beside the ads the strip is narrower by their width.
    if (ads.isVisible())
        moveEdge(stripPlace.horizontal.before, kAdPanelWidth);
    // The strip has to take its new place before the columns are measured, because centredColumns
    // works with the strip's current size.
    strip.setPlacement(stripPlace);
    ads.setPlacement(adsPlace);
    const int count = static_cast<int>(strip.children().size());
    // Cards that fit stand together with the ads in the middle of the page, not across a gap from them.
    if (const auto placed = centredColumns(count, _itemTemplate->size(), strip.size());
        placed && ads.isVisible() && !placed->empty()) {
        // The first column's x is the free space on either side. In a strip 1000 wide, three
        // columns of 200 with gaps of 25 take 650, which leaves 175. Moving the ads by 175 and
        // drawing in both edges of the strip by as much makes the strip 650 wide, so the columns
        // fill it right beside the ads.
        const double spare = placed->front().x;
        moveEdge(adsPlace.horizontal.before, spare);
        moveEdge(stripPlace.horizontal.before, spare);
        moveEdge(stripPlace.horizontal.after, spare);
        strip.setPlacement(stripPlace);
        ads.setPlacement(adsPlace);
    }
    // Runs after the last change of the strip's placement, since it centres the columns anew in
    // the final width.
    layoutScrollView(strip);
}

void HallScene::addSparkle(Node& parent, Vec2 at) {
    auto sparkle = _itemTemplate->find(fmt::format("sparkle_{}", _roomAniIndex)).clone();
    sparkle->setVisible(true);
    sparkle->setPosition(at);
    parent.addChild(std::move(sparkle), kSparkleZOrder);
    // Counts 1, 2, 3, 4 and then 1 again: 4 % 4 + 1 gives 1. The value never becomes 0, for which
    // there is no sparkle.
    _roomAniIndex = _roomAniIndex % kSparkleKinds + 1;
}

// Each card is a full copy of the item template, which holds both the big and the small variant;
// the variant not needed is hidden.
void HallScene::addMainGameBtn(ScrollView& strip, const GameTreeNode& node) {
    auto& column = strip.addChild(_itemTemplate->clone());
    column.find("sub_panel").setVisible(false);
    auto& button = column.find<Button>("main_btn");
    dressButton(button, node, true);
    addSparkle(column, column.find("room_ani").position());
}

// Two small cards share a column, the even index taking sub_btn_0 and the odd one sub_btn_1. Five
// nodes make three columns, and the second place of the last one stays hidden.
void HallScene::addSubGameBtn(ScrollView& strip, const std::vector<const GameTreeNode*>& nodes) {
    Node* column = nullptr;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        // Index 0 is even, so a column exists before the first button is looked up.
        if (k % 2 == 0) {
            column = &strip.addChild(_itemTemplate->clone());
            column->find("main_panel").setVisible(false);
            column->find("sub_btn_0").setVisible(false);
            column->find("sub_btn_1").setVisible(false);
        }
        auto& button = column->find<Button>(k % 2 == 0 ? "sub_btn_0" : "sub_btn_1");
        button.setVisible(true);
        dressButton(button, *nodes[k], false);
        const auto& anchor = column->find(k % 2 == 0 ? "room_ani" : "room_ani_0");
        // The anchor is given in the column's space but the sparkle hangs on the button, so the
        // point goes through world space. Where the column stands cancels out, which lets this run
        // before the strip is laid out.
        addSparkle(button, button.convertToNode(column->convertToWorld(anchor.position())));
    }
}

void HallScene::dressButton(Button& button, const GameTreeNode& node, bool big) {
    button.setName(fmt::format("game_node_{}", node.GetId()));
    button.find("loadingbar_bg").setVisible(false);
    const auto* category = node.GetType() == GTI_CATEGORY ? theScriptMgr->GetCategoryInfoPtr(node) : nullptr;
    if (const auto picture = gameIconPicture(node, category, big))
        button.loadTextureNormal(*picture);
    // The handler keeps references. The button owns its handler, but the node belongs to the game
    // tree, so the cards must be gone before the tree is replaced; the handler for
    // EVENT_RECEIVE_GAME_TREE_BEFORE empties the panel for that reason.
    button.onTap([this, &button, &node] { HallBtnClicked(button, node); });
}

void HallScene::layoutScrollView(ScrollView& strip) {
    const auto& columns = strip.children();
    const Size strip_size = strip.size();
    const auto placed = centredColumns(static_cast<int>(columns.size()), _itemTemplate->size(), strip_size);
    // Laid out again whenever the window changes shape, the strip may go from scrolling to standing still
    // and back.
    strip.setScrollBarEnabled(!placed);
    // Touch goes together with the scroll bar, so columns that fit cannot be dragged out of their
    // place.
    strip.setTouchEnabled(!placed);
    if (!placed) {
        alignItemsWithAverage(strip, *_itemTemplate, GridDirection::Vertically, 1);
        // At the height of the ads beside them, as when the cards stand still.
        for (const auto& column : columns)
            column->setY(columnBottom(_itemTemplate->size(), strip_size));
        return;
    }
    // Puts an empty handler in place of an earlier one, so that a later resize does not move the
    // columns away from the positions set below.
    strip.onResized({});
    // With the inner area as large as the strip there is nothing to scroll, and the jump undoes an
    // offset left from when it did scroll.
    strip.setInnerSize(strip_size);
    strip.jumpToStart();
    for (std::size_t index = 0; index < columns.size(); ++index) {
        // The positions are those of lower left corners. There is one for each column, because the
        // count passed to centredColumns was the number of columns.
        columns[index]->setAnchor({0, 0});
        columns[index]->setPosition((*placed)[index]);
    }
}

// The panel is still null if the layout could not be loaded. Its children are pages alone, since
// takeTemplates removed the two examples.
void HallScene::onScreenResized() {
    Scene::onScreenResized();
    if (_gamePanel)
        for (const auto& page : _gamePanel->children())
            layoutPage(*page);
}

// For a category the match type is tested before the game box option, so a match category with
// that option still opens the match list. A category without a record counts as a normal one.
void HallScene::HallBtnClicked(Button& button, const GameTreeNode& node) {
    switch (node.GetType()) {
    case GTI_STATION:
        return;
    case GTI_CATEGORY: {
        const auto* category = theScriptMgr->GetCategoryInfoPtr(node);
        if (category && category->GetType() == CATEGORY_TYPE_MATCH)
            return onMatchBtnClick(node);
        if (node.HasOption(GT_NODE_OPT_SHOW_GAMEBOX))
            return gameBoxAction();
        return onNormalCategoryBtnClick(node);
    }
    case GTI_ROOM:
        return onRoomBtnClick(button, node);
    case GTI_GAME:
        return onGameBtnClickEvent(button, node.GetData(), node);
    }
}

void HallScene::slideIntoCategory() {
    runUpDownAniAndAddChild({_belowPanel, _backBtn, _upperPanel, _trumpetPanel}, {_headPanel}, _gamePanel,
                            _gamePanel);
}

void HallScene::slideToTopLevel() {
    runUpDownAniAndAddChild({_belowPanel, _headPanel, _upperPanel, _trumpetPanel}, {_backBtn}, _gamePanel,
                            _gamePanel);
}

// The tapped card is removed from the panel along the way. The node stays usable because it lives
// in the game tree and not in the card.
void HallScene::onNormalCategoryBtnClick(const GameTreeNode& node) {
    slideIntoCategory();
    replaceToCategoryGameList(node);
    _treeDeep = treeDeep() + 1;
}

void HallScene::replaceToCategoryGameList(const GameTreeNode& node) {
    clearGamePanel();
    auto lists = countMainAndSubGame(node, viewer());
    checkListedApps(lists);
    fillPage(addPage(false), lists);
    // Remembers where the back button leads. A node without a parent leaves null here, and back
    // then goes to the top level.
    _lastTreeNode = node.GetParent();
}

// From the root into A and on into B, the depth is 2 and the remembered node is A. The first tap
// shows A again, sets the depth to 1 and remembers the root; the second finds depth 1 and rebuilds
// the top level, which sets it to 0.
void HallScene::backBtnClicked() {
    theAudioMgr->playClick();
    if (treeDeep() > 1 && _lastTreeNode) {
        replaceToCategoryGameList(*_lastTreeNode);
        _treeDeep = treeDeep() - 1;
        return slideIntoCategory();
    }
    initGameList();
    slideToTopLevel();
}

void HallScene::onRoomBtnClick(Button& button, const GameTreeNode& node) {
    theAudioMgr->playClick();
    const auto* room = theScriptMgr->GetRoomInfoPtr(node);
    if (!room)
        return;
    thePlazaController->setSelectGameId(room->GetGameId());
    if (!theVqClientLogic->checkUpdateGame(room->GetGameId()))
        return rememberUpdatingIcon(room->GetGameId(), button);
    // Set before the attempt, so that onQueryRoomsOpend has the room at hand if the host must
    // first fetch its room list.
    _roomNode = &node;
    theRoomController->TryEnterRoom(node);
}

// A new entry starts with an empty pointer, which counts as expired. While the first card is alive
// it keeps the download bar, even if another card of the same game is tapped.
void HallScene::rememberUpdatingIcon(int gameId, Button& button) {
    auto& held = _updateGames[gameId];
    if (held.expired())
        held = button.shared();
}

void HallScene::onMatchBtnClick(const GameTreeNode& node) {
    theAudioMgr->playClick();
    const auto& open = theScreenOpeners->matchScene;
    auto list = open ? open(node) : nullptr;
    // Without an opener, or when it yields no layer, the hall stays as it is.
    if (!list)
        return;
    _openLayer = list;
    _rootUI->addChild(list);
    runUpDownAniAndAddChild({}, {_headPanel, _belowPanel, _upperPanel, _trumpetPanel, _backBtn}, _gamePanel,
                            list.get());
}

// Tries the ways into a game in turn: the update gate, the app's own room scene, a fast start, and
// last the room list. A game without an app record goes from the gate towards the room list, as
// does a fast start that finds no room.
void HallScene::onGameBtnClickEvent(Button& button, int gameId, const GameTreeNode& node) {
    theAudioMgr->playClick();
    const auto* app = thePlazaController->getGameAppInfo(gameId);
    StrStrMap parameters{{"GameId", std::to_string(gameId)}};
    if (app)
        parameters.emplace("GameName", app->GetAppName());
    // Logged ahead of the update gate, so taps that do not get past it are counted too.
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_GAMEBTN_CLICKED, parameters, "hall_scene");
    thePlazaController->setSelectGameId(gameId);
    if (!theVqClientLogic->checkUpdateGame(gameId))
        return rememberUpdatingIcon(gameId, button);
    if (app && !app->GetRoomEntry().empty())
        return theGameAppRuntime->StartCustomRoomScene(*app, node);
    if (app && app->IsFastStartApp())
        if (const auto* room = theVqClientLogic->fastStartGame(&node))
            return theRoomController->EnterRoom(*room);
    if (theHallDataMgr->lastRoom)
        return;
    openRoomList(gameId, node, {_headPanel, _backBtn}, false);
}

void HallScene::onGameAppUpdateStatusChanged(const GameAppInfo* app) {
    if (!app)
        return;
    const auto found = _updateGames.find(app->GetGameId());
    if (found == _updateGames.end())
        return;
    // The locked pointer keeps the card alive while its bar is changed.
    auto icon = found->second.lock();
    auto* bar = icon ? icon->seek("loadingbar_bg") : nullptr;
    if (!bar) {
        _updateGames.erase(found);
        return;
    }
    if (app->GetUpdateStatus() == GameAppInfo::FAILED || app->GetUpdateStatus() == GameAppInfo::FINISHED) {
        bar->setVisible(false);
        // The download is over either way, so the card is forgotten; after a failure the next tap
        // that the gate holds back registers it again.
        _updateGames.erase(found);
        return;
    }
    if (app->GetUpdateStatus() == GameAppInfo::UPDATING) {
        bar->setVisible(true);
        bar->find<LoadingBar>("loadingbar").setPercent(app->GetUpdatePercent());
        bar->find<Label>("loadingbar_text").setText(fmt::format("正在下载 {}%", app->GetUpdatePercent()));
    }
}

void HallScene::onQueryRoomsOpend() {
    // The entry is tried once more with the room that was tapped; a second answer finds nothing to retry.
    if (const auto* room = std::exchange(_roomNode, nullptr))
        theRoomController->TryEnterRoom(*room);
}

void HallScene::showOnlyGame() {
    const int gameId = theHostConfig->GetGameId();
    const auto* root = theObjectMgr->GetGameTreeRoot();
    if (!root)
        return;
    // Looks through the root's direct children and opens the first one that carries the configured
    // game id. If none does, the hall shows no list.
    for (int index = 0; index < root->GetChildCount(); ++index) {
        const auto& child = root->GetChild(index);
        if (child.GetData() != gameId)
            continue;
        auto list = make<RoomScene>();
        list->setGameTreeNodeInfo(gameId, child);
        list->hideBackButton();
        _openLayer = list;
        _rootUI->addChild(list, kRoomListZOrder);
        _gamePanel->setVisible(false);
        runUpDownAniAndAddChild({_belowPanel, _headPanel, list.get()}, {}, nullptr, list.get(),
                                [this] { onAniPlayFinish(); });
        return;
    }
}

} // namespace veruvu
