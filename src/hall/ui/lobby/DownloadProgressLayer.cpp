/*
 * Shows one game's download by listening to the hall's events between entering and leaving the
 * scene. Status reports move the bar or end in `onClose`, which the cancel buttons and the event
 * for declined mobile data call too.
 */
#include "hall/ui/lobby/DownloadProgressLayer.h"

#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/Plaza.h"
#include "host/Popups.h"

namespace veruvu {

using namespace HallEventType;

void DownloadProgressLayer::onCreate() {
    setName("DownloadProgressLayer");
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    _bar = &ui.find<LoadingBar>("loadingbar");
    _bar->setPercent(0);
    // Without app info the text of the layout stays.
    if (const auto* app = thePlazaController->getGameAppInfo(_gameId))
        ui.find<Label>("download_text").setText(fmt::format("正在下载{}，请稍候…", app->GetAppName()));
    for (std::string_view cancel : {"cancel_btn", "cancel_x_btn"})
        ui.find<Button>(cancel).onTap([this] { onClose(); });
}

void DownloadProgressLayer::onEnter() {
    showEnterAnimation(*_panel);
    theHallEventMgr->registerUiHandler(EVENT_GAMEAPP_UPDATE_STATUS_CHANGED, *this,
                                       [this](const GameAppInfo* app) { onUpdateStatusChanged(app); });
    theHallEventMgr->registerUiHandler(EVENT_CANCEL_DOWNLOAD_WHILE_IN_LTE, *this, [this] { onClose(); });
}

void DownloadProgressLayer::onExit() {
    // Needed for a dialog that goes without `onClose`, for example with its scene: the handlers
    // capture `this`.
    theHallEventMgr->removeUiHandler(*this);
}

void DownloadProgressLayer::onClose() {
    // Removed before the animation, so that a report arriving while the dialog closes cannot show
    // a second error or start the closing again.
    theHallEventMgr->removeUiHandler(*this);
    runCloseAnimationAndRemove(*_panel);
}

void DownloadProgressLayer::onUpdateStatusChanged(const GameAppInfo* app) {
    // Reports of other games come through the same event and are dropped here.
    if (!app || app->GetGameId() != _gameId)
        return;
    switch (app->GetUpdateStatus()) {
    case GameAppInfo::UPDATING:
        _bar->setPercent(app->GetUpdatePercent());
        break;
    case GameAppInfo::FAILED:
        theMessageBoxLayer->show(ClientString::STRING_GAMEAPP_UPDATE_STATUS_ERROR,
                                 HallConstants::MSGBOX_TYPE_OK);
        onClose();
        break;
    case GameAppInfo::FINISHED:
        onClose();
        break;
    case GameAppInfo::IDLE:
        break;
    }
}

} // namespace veruvu
