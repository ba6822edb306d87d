/*
 * Runs the bank dialog, where a split between wallet and bank is planned first and sent
 * afterwards. The slider, the step buttons and reset all end in moveTo, which stores the plan in
 * _split and redraws. The deposit and withdraw buttons send the difference between the plan and
 * what is held, and a successful answer makes the planned bank amount the new balance. The second
 * tab checks and sends a password change. setBankWealth has to come after onCreate, because its
 * redraw uses the widgets found there.
 */
#include "hall/ui/bank/BankLayer.h"

#include "engine/core/Shell.h"
#include "engine/widget/Widgets.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/bank/BankAnswers.h"
#include "hall/ui/bank/BankLoginLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Phone.h"
#include "host/Plaza.h"
#include "host/Popups.h"

namespace veruvu {

namespace {

using namespace ServiceString::UserDefine;

constexpr std::string_view kScreen = "bank_layer";
constexpr int kMaxPasswordLength = 18;
constexpr double kRepeatBoxLift = 80;
constexpr std::string_view kOkButton = "images/Common3/btn_2.png";
constexpr std::string_view kOkLabel = "images/Common3/ok.png";

/// Guests, and players of the phone's login plug-in, have no bank password to change.
bool showsPasswordTab() {
    using ServiceString::GlobalDef::LoginType;
    const auto type = thePlazaController->getLoginType();
    if (type == LoginType::LOGIN_T_GUEST)
        return false;
    // A third-platform login keeps the tab on Windows, and elsewhere when there is no user
    // plug-in.
    const bool pluginAccount = !theShell->is(Platform::Windows) && thePluginAgent->userPlugin;
    return !(pluginAccount && type == LoginType::LOGIN_T_THIRD_PLATFORM);
}

void logResult(std::string_view event, int result) {
    theAnalyticsMgr->LogEvent(event, {{"result", std::to_string(result)}}, kScreen);
}

} // namespace

void BankLayer::onCreate() {
    auto& root = loadLayout(kLayout);
    _panel = &root.find("bank_bg_img");
    auto& ui = *_panel;
    const bool tabs = showsPasswordTab();
    ui.find("title_bg").setVisible(tabs);
    ui.find("title").setVisible(!tabs);
    _wealthTabLook = &ui.find("access_wealth_btn");
    _passwordTabLook = &ui.find("modify_pwd_btn");
    _wealthPage = &ui.find("make_bank_panel");
    _passwordPage = &ui.find("modify_pwd_panel");
    // The label buttons take the taps; the nodes kept as tab looks are merely shown or hidden by
    // selectTab.
    ui.find<Button>("access_wealth_label").onTap([this] { selectTab(Tab::Wealth); });
    ui.find<Button>("modify_pwd_label").onTap([this] { selectTab(Tab::Password); });
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    bindWealthPage(ui);
    bindPasswordPage(ui);
    selectTab(Tab::Wealth);
}

void BankLayer::bindWealthPage(Node& ui) {
    _walletText = &ui.find<Label>("money_num_text");
    _bankText = &ui.find<Label>("deposit_num_text");
    _slider = &ui.find<Slider>("money_num_slider");
    // The percent is cut to a whole number, so 29.7 plans for 29. total() is read at each change
    // instead of being captured, so a wallet that has changed meanwhile is counted.
    _slider->onChange(
        [this](double percent) { moveTo(splitAtPercent(static_cast<int>(std::floor(percent)), total())); });
    ui.find<Button>("add_btn").onTap([this] { moveTo(addStep(_split, total())); });
    ui.find<Button>("cut_btn").onTap([this] { moveTo(cutStep(_split, total())); });
    ui.find<Button>("reset_btn").onTap([this] { reset(); });
    _deposit = &ui.find<Button>("deposit_btn");
    _deposit->onTap([this] { deposit(); });
    _withdraw = &ui.find<Button>("take_out_btn");
    _withdraw->onTap([this] { withdraw(); });
    _cancel = &ui.find<Button>("cancel_btn");
    _cancel->onTap([this] { onClose(); });
}

void BankLayer::bindPasswordPage(Node& ui) {
    _old = &ui.find<EditBox>("old_pwd_textfield");
    _new = &ui.find<EditBox>("new_pwd_textfield");
    _again = &ui.find<EditBox>("reinput_pwd_textfield");
    for (auto* box : {_old, _new, _again}) {
        box->setMaxLength(kMaxPasswordLength);
        box->setMasked(true);
        _guard.watch(*box);
    }
    liftWhileEditing(*_again, *_panel, kRepeatBoxLift);
    ui.find<Button>("ok_btn").onTap([this] { changePassword(); });
}

void BankLayer::setBankWealth(std::int64_t balance) {
    _myWealth = balance;
    reset();
}

void BankLayer::onEnter() {
    auto& hub = *theHallEventMgr;
    // The handlers capture this and are registered under this dialog, so that onExit can take them
    // all out with one call.
    hub.registerUiHandler(HallEventType::EVENT_DEPOSIT_WEALTH, *this,
                          [this](int result) { onMoveAnswer(ANALYTICS_EVENT_ID_DEPOSITE, result, true); });
    hub.registerUiHandler(HallEventType::EVENT_WITHDRAW_WEALTH, *this,
                          [this](int result) { onMoveAnswer(ANALYTICS_EVENT_ID_WITHDRAW, result, false); });
    hub.registerUiHandler(HallEventType::EVENT_MODIFY_BANK_PASS, *this,
                          [this](int result) { onModifyBankPass(result); });
    showEnterAnimation(*_panel);
}

void BankLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void BankLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location) && _guard.allowsClose())
        onClose();
}

void BankLayer::onClose() {
    // A second close during the closing animation would play the click, log and start the
    // animation again.
    if (isClosing())
        return;
    theAudioMgr->playClick();
    // Sending a deposit or withdrawal sets _bBankOperate, but moving the slider does not, so a
    // player who only tried the slider is logged as having done nothing.
    if (!_bBankOperate && _tab == Tab::Wealth)
        theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_CLOSE_BANK_NO_OPERATE, kScreen);
    else if (!_bModifyOperate && _tab == Tab::Password)
        theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_MODIFY_BANK_PWD_CANCEL, kScreen);
    runCloseAnimationAndRemove(*_panel);
}

void BankLayer::selectTab(Tab tab) {
    _tab = tab;
    _wealthTabLook->setVisible(tab == Tab::Wealth);
    _wealthPage->setVisible(tab == Tab::Wealth);
    _passwordTabLook->setVisible(tab == Tab::Password);
    _passwordPage->setVisible(tab == Tab::Password);
}

std::int64_t BankLayer::wallet() const {
    return theMyself->GetWealth();
}

void BankLayer::reset() {
    moveTo(resetSplit(wallet(), _myWealth));
}

void BankLayer::moveTo(const BankSplit& split) {
    _split = split;
    redraw();
}

// Compares the planned wallet with the held one: a smaller plan offers the deposit, a larger one
// the withdrawal, and an equal one the cancel button. With 50000 held, a plan of 30000 shows the
// deposit button and one of 70000 the withdraw button.
void BankLayer::redraw(bool forced) {
    const auto held = wallet();
    // After a finished move the comparison does not count, so the move buttons go whether or not
    // wallet() already gives the new amount.
    const bool still = forced || _split.wallet == held;
    _deposit->setVisible(!still && _split.wallet < held);
    _withdraw->setVisible(!still && _split.wallet > held);
    _cancel->setVisible(still);
    // The exchange clears the flag, so the button's pictures are swapped once for a sent move.
    // While a move is still planned, the && leaves the flag as it is.
    if (still && std::exchange(_bOkCancel, false)) {
        _cancel->loadTextureNormal(kOkButton);
        _cancel->useNaturalSize();
        auto& label = _cancel->find<ImageView>("label_img");
        label.loadTexture(kOkLabel);
        label.setSizing(ImageView::Sizing::Natural);
    }
    _slider->setPercent(_split.percent);
    _walletText->setText(std::to_string(_split.wallet));
    _bankText->setText(std::to_string(_split.bank));
}

void BankLayer::deposit() {
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_DEPOSITE, kScreen);
    _bBankOperate = true;
    theWaitingLayer->show(true);
    // The amount is what the wallet has to lose: 50000 held and 30000 planned sends 20000. It is
    // above zero because redraw shows this button only for a plan below the held wallet.
    thePlazaSession->SendDepositWealth(wallet() - _split.wallet);
    _bOkCancel = true;
}

void BankLayer::withdraw() {
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_WITHDRAW, kScreen);
    _bBankOperate = true;
    theWaitingLayer->show(true);
    // Reckoned from the bank's side: a balance of 80000 with 60000 planned asks for 20000.
    thePlazaSession->SendWithdrawWealth(theMyself->GetBankPasswd(), _myWealth - _split.bank,
                                        BANK_VERIFY_TYPE_PWD);
    _bOkCancel = true;
}

void BankLayer::onMoveAnswer(std::string_view event, int result, bool deposit) {
    logResult(event, result);
    theWaitingLayer->show(false);
    if (!deposit && result == WITHDRAW_WEALTH_ERR_PASSWORD_WRONG) {
        // The remembered password no longer opens the bank: log in again, where this dialog stood.
        auto* parent = this->parent();
        // Removal may drop the last other reference to this dialog, so self keeps it alive until
        // the return. The parent is read before, as it is gone afterwards.
        auto self = shared();
        removeFromParent();
        // Cleared before the login dialog is made, because that dialog fills its box from this
        // password and logs in by itself when one is remembered. The wrong password would be sent
        // again.
        theMyself->SetBankPasswd("");
        thePlazaController->saveAccount();
        if (parent)
            parent->addChild(make<BankLoginLayer>());
        return ToastLayer::show(withdrawalText(result), kBankToastSeconds);
    }
    if (result == 0) {
        // The balance is updated before the redraw, and later slider moves add it to the wallet in
        // total().
        _myWealth = _split.bank;
        // The hall's copy of the balance follows the move, and the centre's own figure follows that.
        theHallDataMgr->BankWealth = _myWealth;
        thePlazaSession->SendGetUserBankWealth(theMyself->GetId());
        redraw(true);
    }
    ToastLayer::show(deposit ? depositText(result) : withdrawalText(result), kBankToastSeconds);
}

void BankLayer::changePassword() {
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_MODIFY_BANK_PWD, kScreen);
    // Set before the checks, so an attempt that breaks a password rule also counts as an operation
    // when the dialog closes.
    _bModifyOperate = true;
    if (const auto fault = bankPasswordChangeFault(_old->text(), _new->text(), _again->text()))
        return ToastLayer::show(*fault);
    theWaitingLayer->show(true);
    // Both new boxes hold the same text here, since the check above has compared them.
    thePlazaSession->SendModifyBankPass(_old->text(), _again->text());
}

void BankLayer::onModifyBankPass(int result) {
    logResult(ANALYTICS_EVENT_ID_MODIFY_BANK_PWD, result);
    theWaitingLayer->show(false);
    if (result == MODIFY_BANK_PWD_ERR_SUCCESS) {
        // The new password has to be read from its box before the loop below empties it.
        if (remembersBankPassword())
            theMyself->SetBankPasswd(_new->text());
        thePlazaController->saveAccount();
        for (auto* box : {_old, _new, _again})
            box->setText("");
        selectTab(Tab::Wealth);
    }
    ToastLayer::show(passwordChangeText(result));
}

} // namespace veruvu
