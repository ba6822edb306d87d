/*
 * Shows two leaderboard panels in one dialog, one visible at a time, and carries the server's
 * replies to them. The panels are built in onCreate(), but load only after the entry animation,
 * when the handlers for their replies are already registered. Both share one waiting sign, which
 * the first panel to finish takes away.
 */
#include "hall/ui/rank/RankListLayer.h"

#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/rank/RankEditProclaimLayer.h"
#include "host/AppShell.h"
#include "host/Popups.h"

namespace veruvu {

using namespace HallEventType;

namespace {

constexpr std::string_view kGoToGame = "vavuzu://goto_game?gameid=";
constexpr int kWaitingZOrder = 10;

} // namespace

void RankListLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _frame = &ui.find("bg_img");
    const auto loaded = [this] { hideWaiting(); };
    // The panels get callbacks that hold this dialog's bare pointer; the dialog owns the panels.
    _activity = std::make_unique<RankBoardPanel>(
        kActivityBoard, ui, [this] { openMottoEditor(); }, loaded);
    _winners = std::make_unique<RankBoardPanel>(
        kWinnersBoard, ui, [this] { goToGame(); }, loaded);
    ui.find<Button>("back_btn").onTap([this] { onClose(); });
    ui.find<Button>("top_active_list_label").onTap([this] { selectBoard(kActivityBoard); });
    ui.find<Button>("winner_list_label").onTap([this] { selectBoard(kWinnersBoard); });
    selectBoard(kActivityBoard);
}

void RankListLayer::onEnter() {
    auto& bus = *theHallEventMgr;
    bus.registerUiHandler(EVENT_USER_VIP_RANK, *this,
                          [this](const ApiAnswer<RankBoardAnswer>& answer) { _activity->onAnswer(answer); });
    bus.registerUiHandler(EVENT_GAME_WIN_ROUND_RANK, *this,
                          [this](const ApiAnswer<RankBoardAnswer>& answer) { _winners->onAnswer(answer); });
    showEnterAnimation(*_frame, whileAlive([this] {
        // The sign must be up before the loads: a board that is still fresh is drawn inside load()
        // and hides the sign at once, so showing it afterwards would leave it standing.
        showWaiting(_activity->panel());
        _activity->load();
        _winners->load();
    }));
}

void RankListLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void RankListLayer::updateMineActiveItem() {
    _activity->drawSelf();
}

void RankListLayer::selectBoard(const RankBoardKind& kind) {
    const bool activity = kind.type == RankBoardType::Activity;
    _activity->setSelected(activity);
    _winners->setSelected(!activity);
    _frame->find("top_active_list_btn").setVisible(activity);
    _frame->find("winner_list_btn").setVisible(!activity);
}

void RankListLayer::openMottoEditor() {
    // The editor may report after this dialog has gone, so its callback is bound to the dialog's
    // life.
    addChild(make<RankEditProclaimLayer>(whileAlive([this] { updateMineActiveItem(); })));
}

void RankListLayer::goToGame() {
    theVqClientLogic->processAppUrl(fmt::format("{}{}", kGoToGame, theConfigMgr->playedGameId()));
}

// The panel owns the sign and _waiting only observes it, so a second call does nothing while the
// sign lives. Converting the world origin puts the sign's corner at the screen's corner, wherever
// the panel stands.
void RankListLayer::showWaiting(Node& panel) {
    if (_waiting.lock())
        return;
    auto indicator = theWaitingLayer->create();
    indicator->setAnchor({0, 0});
    indicator->setPosition(panel.convertToNode({0, 0}));
    _waiting = indicator;
    panel.addChild(std::move(indicator), kWaitingZOrder);
}

void RankListLayer::hideWaiting() {
    if (auto shown = _waiting.lock())
        shown->removeFromParent();
    _waiting.reset();
}

void RankListLayer::onTouchEnded(const Touch& touch) {
    if (!_frame->containsWorldPoint(touch.location))
        onClose();
}

void RankListLayer::onClose() {
    if (isClosing())
        return;
    theAudioMgr->playClick();
    // Handlers go before the animation starts, so a reply that comes while the dialog is closing
    // is not drawn. onExit() removes them too, for a dialog taken away by other means.
    theHallEventMgr->removeUiHandler(*this);
    hideWaiting();
    runCloseAnimationAndRemove(*_frame);
}

} // namespace veruvu
