/*
 * Shows a small popup whose four buttons each build one private-table dialog and pass it, with an
 * analytics event, to a shared method that opens it and closes the popup.
 */
#include "hall/ui/box/GameBoxMiniHallLayer.h"

#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/ui/box/GameBoxLayer.h"
#include "hall/ui/box/GameBoxListLayer.h"
#include "host/AppShell.h"

namespace veruvu {

namespace {

constexpr std::string_view kScreenLabel = "game_box_hall_scene";

} // namespace

void GameBoxMiniHallLayer::onCreate() {
    setName("GameBoxMiniHallLayer");
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Button>("create_game_box_btn").onTap([this] {
        auto dialog = GameBoxLayer::createWithData(GameBoxLayer::CreatePage);
        // Limits the create page to this popup's game, replacing the default list the dialog would
        // offer otherwise.
        dialog->setGameList(_games);
        open(ANALYTICS_EVENT_ID_CREATE_BOX, std::move(dialog));
    });
    ui.find<Button>("join_game_box_btn").onTap([this] {
        open(ANALYTICS_EVENT_ID_JOIN_BOX, GameBoxLayer::createWithData(GameBoxLayer::JoinPage));
    });
    ui.find<Button>("game_box_list_btn").onTap([this] {
        open(ANALYTICS_EVENT_ID_CREATED_BOX_LIST,
             GameBoxListLayer::createWithData(GameBoxListLayer::TablesPage));
    });
    ui.find<Button>("game_box_record_btn").onTap([this] {
        open(ANALYTICS_EVENT_ID_RECORD_LIST, GameBoxListLayer::createWithData(GameBoxListLayer::RecordsPage));
    });
}

void GameBoxMiniHallLayer::open(std::string_view event, NodePtr dialog) {
    theAudioMgr->playClick();
    theAnalyticsMgr->LogEvent(event, kScreenLabel);
    // The dialog joins the running scene and not this popup, so it stays when the popup is removed
    // by the next line.
    addToRunningScene(std::move(dialog));
    onClose();
}

// Plays no click sound itself, because open has already played one.
void GameBoxMiniHallLayer::onClose() {
    runCloseAnimationAndRemove(*_panel);
}

} // namespace veruvu
