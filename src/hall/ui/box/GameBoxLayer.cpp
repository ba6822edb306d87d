/*
 * Runs a dialog with two pages: one opens a private table under a chosen game's rules, the other
 * joins a table by its typed number. Choosing a game item records its id and brings up that game's
 * rule screen, from which the create button later reads the settings to send. Key pad digits fill
 * labels one by one, and filling the last label sends the number and empties the pad. Both paths
 * end in a request to thePlazaController, and an entry error comes back as an event shown in a
 * toast. The widget pointers are filled in onCreate, so setGameList may be called only after it.
 */
#include "hall/ui/box/GameBoxLayer.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/rules/GameBoxGameList.h"
#include "hall/rules/GameBoxRuleLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/Plaza.h"

namespace veruvu {

namespace {

constexpr int kClearKey = 10;
constexpr int kDeleteKey = 11;
constexpr int kKeyCount = 12;
constexpr std::string_view kEntryFailed = "加入包厢失败，请核对房间号后再试";

std::string gamePicture(int gameId, bool chosen) {
    return fmt::format("rules/uibehave_3/btns/btn_{}_{}.png", gameId, chosen ? 2 : 1);
}

} // namespace

std::shared_ptr<GameBoxLayer> GameBoxLayer::createWithData(int page) {
    auto dialog = make<GameBoxLayer>();
    // Any value other than JoinPage opens the create page.
    dialog->onPageBtnClick(page == JoinPage ? JoinPage : CreatePage);
    return dialog;
}

void GameBoxLayer::onCreate() {
    setName("GameBoxLayer");
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    auto& back = ui.find<Button>("back_btn");
    // A panel 120 wider than the screen moves the button 60 to the left, half the excess; a panel
    // that fits leaves it in place.
    if (const double overhang = _panel->size().width - theDirector->screenSize().width; overhang > 0)
        back.setPosition(back.position() - Vec2{overhang / 2, 0});
    back.onTap([this] { onClose(); });
    _tabLabels = {&ui.find<Button>("create_box_label"), &ui.find<Button>("join_box_label")};
    _tabMarks = {&ui.find("create_box_btn"), &ui.find("join_box_btn")};
    _pages = {&ui.find("create_panel"), &ui.find("join_panel")};
    _tabLabels[CreatePage]->onTap([this] { onPageBtnClick(CreatePage); });
    _tabLabels[JoinPage]->onTap([this] { onPageBtnClick(JoinPage); });

    _list = &ui.find<ListView>("game_list");
    _list->setItemModel(_list->find("game_item"));
    _list->setScrollBarEnabled(false);
    _rulePanel = &ui.find("rule_panel");
    _noRule = &ui.find("no_rule_text");
    _create = &ui.find<Button>("create_btn");
    _create->onTap([this] { onCreateBox(); });
    // Must follow the lookups above: it selects the first game, which already uses the rule panel,
    // the no-rule text and the create button.
    reloadGameList();
    bindPad(ui);
    onPageBtnClick(_page);
}

void GameBoxLayer::bindPad(Node& ui) {
    // The layout decides how many digits a table number has: the loop takes boxid_0_label,
    // boxid_1_label and so on until one is missing, so a gap in the numbering ends the row there.
    for (int position = 0;; ++position) {
        auto* label = dynamic_cast<Label*>(ui.seek(fmt::format("boxid_{}_label", position)));
        if (!label)
            break;
        label->setText("");
        boxIdvec.push_back(label);
    }
    for (int key = 0; key < kKeyCount; ++key)
        ui.find<Button>(fmt::format("num_{}_btn", key)).onTap([this, key] { onKeyboardClick(key); });
}

void GameBoxLayer::onEnter() {
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_ENTER_GAMEBOX_ERROR, *this,
                                       [](int, const std::string& message) { onEnterGameBoxError(message); });
    showEnterAnimation(*_panel);
}

void GameBoxLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
    DialogBase::onExit();
}

void GameBoxLayer::onEnterGameBoxError(const std::string& message) {
    ToastLayer::show(message.empty() ? kEntryFailed : message);
}

void GameBoxLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location))
        onClose();
}

void GameBoxLayer::onClose() {
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_panel);
}

// Until the panel is known only the page is stored; the call at the end of onCreate then applies
// it to the widgets.
void GameBoxLayer::onPageBtnClick(Page page) {
    _page = page;
    if (!_panel)
        return;
    for (int shown : {CreatePage, JoinPage}) {
        _pages[shown]->setVisible(shown == page);
        _tabMarks[shown]->setVisible(shown == page);
    }
}

void GameBoxLayer::setGameList(std::vector<int> games) {
    _gameList = std::move(games);
    reloadGameList();
}

void GameBoxLayer::reloadGameList() {
    _list->removeAllChildren();
    std::vector<int> offered = _gameList;
    if (offered.empty())
        offered.assign(GameBoxGameList::vaildGame.begin(), GameBoxGameList::vaildGame.end());
    for (int gameId : offered) {
        auto& item = addGameItem(gameId);
        item.onTap([this, &item] { onGameBtnClick(item); });
    }
    // These games are listed after the offered ones but stay disabled and get no tap handler, so
    // they can never become the current game by a tap.
    for (int gameId : GameBoxGameList::invaildGame)
        addGameItem(gameId).setEnabled(false);
    if (!offered.empty())
        onGameBtnClick(dynamic_cast<Widget&>(*_list->childByTag(offered.front())));
}

Widget& GameBoxLayer::addGameItem(int gameId) {
    auto& item = _list->pushBackDefaultItem();
    item.setTag(gameId);
    item.setName(fmt::format("game_item_{}", gameId));
    item.find<ImageView>("btn_text").loadTexture(gamePicture(gameId, false));
    return item;
}

// The chosen item is disabled, so it cannot be chosen twice in a row. _curentGameID must change
// only after the previous item has been looked up by it and restored.
void GameBoxLayer::onGameBtnClick(Widget& item) {
    // The item of the last choice is gone when the list was reloaded since.
    if (auto* last = dynamic_cast<Widget*>(_list->childByTag(_curentGameID)); last && last != &item) {
        last->setEnabled(true);
        last->find<ImageView>("btn_text").loadTexture(gamePicture(_curentGameID, false));
    }
    item.setEnabled(false);
    item.find<ImageView>("btn_text").loadTexture(gamePicture(item.tag(), true));
    _curentGameID = item.tag();
    showGameRuleLayer(_curentGameID);
}

// A rule screen is made when its game is first chosen and then kept in _rules, hidden while
// another game is current, so returning to a game shows the same screen object. A failed attempt
// is not stored, so choosing that game again tries again.
void GameBoxLayer::showGameRuleLayer(int gameId) {
    if (_ruleLayer)
        _ruleLayer->setVisible(false);
    _ruleLayer = nullptr;
    if (const auto made = _rules.find(gameId); made != _rules.end()) {
        _ruleLayer = made->second.get();
    } else if (auto screen = std::dynamic_pointer_cast<GameBoxRuleLayer>(
                   theScreenOpeners->makeLayer("GameBoxRuleLayer" + std::to_string(gameId)))) {
        _ruleLayer = screen.get();
        // The map must take its share first, because the next line moves the pointer away and
        // leaves screen empty.
        _rules.emplace(gameId, screen);
        _rulePanel->addChild(std::move(screen));
    } else {
        cclog("no this rule");
    }
    // A game without rules cannot be opened: another game's rules must not go out in its name.
    if (_ruleLayer)
        _ruleLayer->setVisible(true);
    _noRule->setVisible(!_ruleLayer);
    _create->setEnabled(_ruleLayer != nullptr);
}

void GameBoxLayer::onCreateBox() {
    if (_curentGameID == kNoGame || !_ruleLayer)
        return;
    thePlazaController->setSelectGameId(_curentGameID);
    // A game that does not pass this check sends no request: the progress layer is added if the
    // opener supplies one, and the player has to press create again afterwards.
    if (!theVqClientLogic->checkUpdateGame(_curentGameID)) {
        if (const auto& maker = theScreenOpeners->downloadProgressLayer)
            if (auto progress = maker(_curentGameID))
                addChild(std::move(progress));
        return;
    }
    // A rule screen that leaves the chair count or the start condition unset sends 0 and false for
    // them.
    const auto info = _ruleLayer->getCreateBoxInfo();
    thePlazaController->tryCreateGameBox(_curentGameID, info.boxRound, info.baseScore, info.options,
                                         info.duration, info.payRule, info.reqChairCount.value_or(0),
                                         info.reqCanStart.value_or(false));
}

// inputNumCount is the position, counted from 1, of the label that takes the next digit, so 1
// means an empty pad. With six labels, three typed digits leave it at 4; delete lowers it to 3 and
// clears index 2, the third label.
void GameBoxLayer::onKeyboardClick(int key) {
    const std::size_t count = boxIdvec.size();
    if (key == kClearKey) {
        for (auto* label : boxIdvec)
            label->setText("");
        inputNumCount = 1;
    } else if (key == kDeleteKey) {
        if (inputNumCount > 1)
            boxIdvec[--inputNumCount - 1]->setText("");
    } else if (inputNumCount <= count) {
        boxIdvec[inputNumCount - 1]->setText(std::to_string(key));
        // With six labels the sixth digit raises the position to 7, which triggers the send. The
        // pad is cleared even if the text does not parse, so the next digit starts at the first
        // label again.
        if (++inputNumCount > count) {
            std::string code;
            for (auto* label : boxIdvec)
                code += label->text();
            if (const auto number = parseInt(code))
                thePlazaController->tryEnterGameBox(*number);
            onKeyboardClick(kClearKey);
        }
    }
}

} // namespace veruvu
