/*
 * Sends the bank password, typed or remembered, and keeps or forgets it once the login succeeds.
 * Entering first asks whether a bank password is set, and that answer decides whether the login
 * button works. The answer to the login itself ends the dialog.
 */
#include "hall/ui/bank/BankLoginLayer.h"

#include "engine/widget/Widgets.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "host/Popups.h"

namespace veruvu {

namespace {

constexpr int kMaxPasswordLength = 18;
constexpr std::string_view kScreen = "bank_login_layer";

} // namespace

bool remembersBankPassword() {
    return theHostConfig->GetBoolConfig(CONFIG_BOOL_RECORD_BANK_PWD);
}

void BankLoginLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("login_bank_bg");
    _password = &ui.find<EditBox>("bank_pwd_textfield");
    _password->setMaxLength(kMaxPasswordLength);
    _password->setMasked(true);
    _guard.watch(*_password);
    _login = &ui.find<Button>("login_bank_btn");
    // Stays off until EVENT_CHECK_BANK_PASS_INIT reports that a password is set.
    _login->setEnabled(false);
    _login->onTap([this] { login(); });
    ui.find<Button>("back_btn").onTap([this] { onClose(); });
    _remember = &ui.find<CheckBox>("record_pwd_box");
    // The tick is set before the handler is attached, so this first setting neither logs nor
    // writes anything.
    _remember->setSelected(remembersBankPassword());
    _remember->onChange([](bool ticked) {
        theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_REMEMBER_BANK_PWD, kScreen);
        // The wish is written at once, even if no login follows; the password itself changes only
        // in onLoginBank.
        theHostConfig->WriteUserBoolConfig(CONFIG_BOOL_RECORD_BANK_PWD, ticked);
    });
    if (remembersBankPassword())
        _password->setText(theMyself->GetBankPasswd());
}

void BankLoginLayer::onEnter() {
    auto& hub = *theHallEventMgr;
    hub.registerUiHandler(HallEventType::EVENT_CHECK_BANK_PASS_INIT, *this, [this](bool initialised) {
        _login->setEnabled(initialised);
        if (!initialised)
            ToastLayer::show(ClientString::STRING_INIT_BANK_PWD);
    });
    hub.registerUiHandler(HallEventType::EVENT_LOGIN_BANK, *this,
                          [this](int result, std::int64_t) { onLoginBank(result); });
    // Sent after both handlers are registered, so that the answer finds its receiver.
    thePlazaSession->SendCheckBankPassInit(theMyself->GetId());
    showEnterAnimation(*_panel, whileAlive(&BankLoginLayer::onEnterTransitionFinish));
}

void BankLoginLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void BankLoginLayer::onEnterTransitionFinish() {
    // Calls login directly, so the disabled button does not hold it back. An empty password is
    // left for the player to type.
    if (remembersBankPassword() && !theMyself->GetBankPasswd().empty())
        login();
}

void BankLoginLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location) && _guard.allowsClose())
        onClose();
}

void BankLoginLayer::onClose() {
    runCloseAnimationAndRemove(*_panel);
}

void BankLoginLayer::login() {
    // Cancelling the wait closes this dialog as well. whileAlive keeps the callback from reaching
    // a dialog that has already gone.
    theWaitingLayer->showCancellable(0, whileAlive([this](HallConstants::WaitingResult result) {
                                         if (result == HallConstants::WAITINGLAYER_RESULT_CANCEL)
                                             onClose();
                                     }));
    thePlazaSession->SendLoginBank(_password->text(), ServiceString::UserDefine::BANK_VERIFY_TYPE_PWD);
}

void BankLoginLayer::onLoginBank(int result) {
    if (result == ServiceString::UserDefine::LOGIN_BANK_ERR_SUCCESS) {
        // Without the tick this is empty, so a successful login also wipes a password stored
        // earlier. The account is saved only when the stored text really changes.
        const auto remembered = _remember->isSelected() ? _password->text() : std::string();
        if (remembered != theMyself->GetBankPasswd()) {
            theMyself->SetBankPasswd(remembered);
            thePlazaController->saveAccount();
        }
    }
    // Outside the success branch, so a refused login removes the dialog too.
    removeFromParent();
}

} // namespace veruvu
