/*
 * Runs a password change from the three boxes to the stored account. Save checks the texts, sends
 * the request and keeps the new password in _pending; the answer arrives as a bare result code
 * through theHallEventMgr while the dialog is entered. On success the pending password is put into
 * theMyself and the saved account, and the dialog goes; after a failure it stays open for another
 * try.
 */
#include "hall/ui/account/ModifyPwdLayer.h"

#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/AppShell.h"
#include "host/Plaza.h"
#include "host/Popups.h"

namespace veruvu {

namespace {

constexpr std::string_view kScreen = "modify_pwd_layer";
constexpr double kNewBoxLift = 30;
constexpr double kRepeatBoxLift = 120;

} // namespace

void ModifyPwdLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    _old = &ui.find<EditBox>("old_pwd_textfield");
    _new = &ui.find<EditBox>("new_pwd_textfield");
    _again = &ui.find<EditBox>("reinput_pwd_textfield");
    for (auto* box : {_old, _new, _again})
        _guard.watch(*box);
    liftWhileEditing(*_new, *_panel, kNewBoxLift);
    liftWhileEditing(*_again, *_panel, kRepeatBoxLift);
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Button>("save_btn").onTap([this] { save(); });
}

void ModifyPwdLayer::onEnter() {
    // The handler captures this, so onExit has to take it off again before the dialog can go.
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_MODIFY_PASSWORD, *this,
                                       [this](int result) { onModifyPassword(result); });
    showEnterAnimation(*_panel);
}

void ModifyPwdLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void ModifyPwdLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location) && _guard.allowsClose())
        onClose();
}

void ModifyPwdLayer::onClose() {
    theAudioMgr->playClick();
    if (!_saved)
        theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_MODIFY_PWD_CANCEL, kScreen);
    runCloseAnimationAndRemove(*_panel);
}

void ModifyPwdLayer::save() {
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_MODIFY_PWD, kScreen);
    // Set before the texts are checked: after one tap on save, closing the dialog no longer logs a
    // cancel, even if the check refused the input.
    _saved = true;
    const auto fresh = _new->text();
    if (const auto fault = passwordChangeFault(_old->text(), fresh, _again->text()))
        return ToastLayer::show(*fault);
    setKeyboardEnabled(false);
    theWaitingLayer->show(true);
    thePlazaSession->SendModifyPassword(_old->text(), fresh);
    // The answer brings only a number, so the password it is about has to be remembered here.
    _pending = fresh;
}

void ModifyPwdLayer::onModifyPassword(int result) {
    using namespace ServiceString::UserDefine;
    theWaitingLayer->show(false);
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_MODIFY_PWD, {{"result", std::to_string(result)}}, kScreen);
    setKeyboardEnabled(true);
    // Taken out whatever the result, so a refused password cannot be stored by a later answer.
    const auto fresh = std::exchange(_pending, std::nullopt);
    switch (result) {
    case MODIFY_PWD_ERR_SUCCESS: {
        const auto stored = thePlazaController->getUserPassword(fresh.value_or(""));
        theMyself->SetPasswd(stored);
        // Without a saved account for this id, only theMyself gets the new password.
        if (auto account = theHostConfig->FindAccount(theMyself->GetId())) {
            account->userPasswd = stored;
            theHostConfig->SaveAccount(*account);
        }
        removeFromParent();
        return ToastLayer::show(ClientString::STRING_MODIFY_PWD_SUCCESS);
    }
    case MODIFY_PWD_ERR_INCORRECT:
        return ToastLayer::show(ClientString::STRING_MODIFY_PWD_ERR_INCORRECT);
    case MODIFY_PWD_ERR_FAILED:
        return ToastLayer::show(ClientString::STRING_MODIFY_PWD_ERR_FAILED);
    // For other codes the waiting layer goes and the keyboard is enabled again, but no message is
    // shown.
    default:
        return;
    }
}

} // namespace veruvu
