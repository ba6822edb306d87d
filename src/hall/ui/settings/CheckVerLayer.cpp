/*
 * Shows the installed versions and leads the player from a check to the download. A tap on the
 * check button sends a request, and the reply comes back as EVENT_CHECK_UPDATE, which the dialog
 * hears from onEnter until it closes. A newer version is kept in theHallDataMgr->updateJson,
 * outside the dialog, so the next opening goes straight to the update button without a new check.
 */
#include "hall/ui/settings/CheckVerLayer.h"

#include "engine/core/Shell.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/core/VqApiRequest.h"
#include "hall/core/VqAppHelper.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/AppShell.h"
#include "host/Plaza.h"

namespace veruvu {

namespace {

using namespace HallEventType;

/// The desktop build shows its own release rather than the shell's.
constexpr std::string_view kDesktopAppVersion = "3.3.4";
constexpr Color kUpdateColor{255, 0, 0};
constexpr Color kCurrentColor{63, 205, 119};
constexpr Color kFailureColor{201, 87, 26};

bool isWebAddress(std::string_view path) {
    return path.starts_with("http://") || path.starts_with("https://");
}

} // namespace

// For example, (true, "1.0", "2", "5") gives "App v3.3.4  Plaza v2  Res v5"; with false the first
// part is "App v1.0".
std::string versionInfoText(bool desktop, std::string_view appVersion, std::string_view plazaVersion,
                            std::string_view resourceVersion) {
    return fmt::format("App v{}  Plaza v{}  Res v{}", desktop ? kDesktopAppVersion : appVersion, plazaVersion,
                       resourceVersion);
}

void CheckVerLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    _checkBtn = &_panel->find<Button>("checkver_btn");
    _checkBtn->onTap([this] { checkBtnClick(); });
    _updateBtn = &_panel->find<Button>("update_btn");
    _updateBtn->onTap([this] { updateBtnClick(); });
    // Hidden before the stored result is looked at, since showUpdateFound below may make it
    // visible again.
    _updateBtn->setVisible(false);
    _panel->find<Button>("current_btn").onTap([this] { onClose(); });
    _tip = &_panel->find<Label>("ver_tip");
    _panel->find<Label>("ver_info")
        .setText(versionInfoText(theShell->is(Platform::Windows), theAppDelegateBase->getVersion(),
                                 thePlazaController->getVersion(),
                                 thePlazaController->getPlazaAppInfo().GetAppVersion()));
    const auto& found = theHallDataMgr->updateJson;
    if (found && found->hasNewVersion()) {
        showUpdateFound();
    } else {
        _checkBtn->setEnabled(true);
        _tip->setVisible(false);
    }
}

void CheckVerLayer::onEnter() {
    showEnterAnimation(*_panel);
    theHallEventMgr->registerUiHandler(
        EVENT_CHECK_UPDATE, *this,
        [this](const ApiAnswer<UpdateCheckAnswer>& answer) { onCheckUpdateCallback(answer); });
}

void CheckVerLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void CheckVerLayer::onClose() {
    if (std::exchange(_closing, true))
        return;
    theAudioMgr->playClick();
    // Removed here and not only in onExit, so that a reply during the closing animation no longer
    // reaches the dialog.
    theHallEventMgr->removeUiHandler(*this);
    runCloseAnimationAndRemove(*_panel);
}

void CheckVerLayer::checkBtnClick() {
    theVqApiRequest->requestCheckAppUpdate();
}

void CheckVerLayer::onCheckUpdateCallback(const ApiAnswer<UpdateCheckAnswer>& answer) {
    _tip->setVisible(true);
    if (answer.ok && answer.data && answer.data->hasNewVersion()) {
        // Stored first, because updateBtnClick takes the download path from there and not from the
        // answer.
        theHallDataMgr->updateJson = *answer.data;
        return showUpdateFound();
    }
    // A check that did not come through is no word that the app is current.
    const bool answered = answer.ok && answer.data;
    _tip->setTextColor(answered ? kCurrentColor : kFailureColor);
    _tip->setText(answered ? ClientString::STRING_CHECK_VERISON : ClientString::STRING_FAILED_TO_GET_DATA);
    // After an answer without a newer version the button stays disabled for this opening; after a
    // failure it is enabled for another try.
    _checkBtn->setEnabled(!answered);
}

void CheckVerLayer::showUpdateFound() {
    _tip->setVisible(true);
    _tip->setTextColor(kUpdateColor);
    _tip->setText(ClientString::STRING_CHECK_VERISON_MAY_UPDATE);
    _checkBtn->setVisible(false);
    _updateBtn->setVisible(true);
}

void CheckVerLayer::updateBtnClick() {
    const auto& found = theHallDataMgr->updateJson;
    // With no stored result or no path this is empty, which isWebAddress turns away, so the tap
    // does nothing.
    const std::string path = found ? found->path.value_or("") : "";
    if (!isWebAddress(path))
        return;
    // Only web addresses leave the app, and only through the browser hand-off, never a command line.
    if (theShell->is(Platform::Android))
        theVqAppHelper->statrDownloadApk(path);
    else
        theShell->openUrl(path);
}

} // namespace veruvu
