/*
 * Runs the login dialog as three pages, of which showPage shows one at a time, while
 * onLoginBtnClick acts on the current one. The account page hands name and password digest to
 * thePlazaController and connects. The mobile page logs in with a remembered token or, lacking
 * one, moves to the code page. Both mobile requests answer through theHallEventMgr, and their
 * callbacks meet in openAccountUserList, which logs in or opens a picker. _numberTaken and
 * _currentToken carry the number and its token between these steps. The dialog closes itself when
 * the plaza reports that it is ready.
 */
#include "hall/ui/login/LoginLayer.h"

#include "base/Text.h"
#include "engine/core/Shell.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/account/AccountChecks.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/login/AccountListLayer.h"
#include "hall/ui/login/LoginVerifyLayer.h"
#include "hall/ui/login/LoginWays.h"
#include "hall/ui/login/MobileLoginSlots.h"
#include "hall/ui/login/PhoneNumber.h"
#include "host/AppShell.h"
#include "host/Plaza.h"
#include "host/Popups.h"

namespace veruvu {

using namespace HallEventType;
using namespace ClientString;
using HallConstants::SWITCH_OPT_ACCOUNT_LOGIN_HIDE;
using HallConstants::SWITCH_OPT_MOBILE_LOGIN_HIDE;
using HallConstants::SWITCH_OPT_MOBILE_LOGIN_LEFT;
using ServiceString::GlobalDef::LOGIN_T_USER_NAME;

namespace {

constexpr std::string_view kLayout = "ui/ui_3/login_layer";
constexpr std::string_view kSecurityHostSetting = "accountSiteUrl";
constexpr std::string_view kSecurityPath = "/security/index?site=0";
// How far the title moves down when only one way to log in is offered and the tabs are hidden.
constexpr double kTitleDrop = 80;
constexpr double kRowGap = 2;
/// How far the dialog moves up on iOS while a low box is edited, so the keyboard leaves it in sight.
constexpr double kCredentialsLift = 75;
constexpr double kSmsCodeLift = 150;

bool hasSwitch(HallConstants::SwitchOption bit) {
    return theHostConfig->HasSwitchOption(bit);
}

void showLongWaiting() {
    theWaitingLayer->showCancellable(0, [](auto) {});
}

} // namespace

void LoginLayer::onCreate() {
    setName("LoginLayer");
    loadUI();
}

void LoginLayer::loadUI() {
    auto& ui = loadLayout(kLayout);
    _ui = &ui;
    _panel = &ui.find("bg_img");
    ui.find<Button>("cacel_btn").onTap([this] { onClose(); });

    // The switch swaps the roles of the two tab buttons rather than moving them. With it set,
    // left_login_btn becomes the mobile tab and the dialog opens on the mobile page, so the left
    // tab is the one shown first in either case.
    const bool mobileLeft = hasSwitch(SWITCH_OPT_MOBILE_LOGIN_LEFT);
    _mobileTab = &ui.find<Button>(mobileLeft ? "left_login_btn" : "right_login_btn");
    _accountTab = &ui.find<Button>(mobileLeft ? "right_login_btn" : "left_login_btn");
    _accountTab->setTitle("账号登录");
    _mobileTab->setTitle("手机登录");
    _accountTab->onTap([this] { accountLoginPageClick(); });
    _mobileTab->onTap([this] { mobileLoginPageClick(); });

    _accountPage = &ui.find("account_login_panel");
    _mobilePage = &ui.find("mobile_login_panel");
    _codePage = &ui.find("mobile_login_verify_panel");
    _codePage->setVisible(false);
    _accountList = &_accountPage->find<ScrollView>("account_scrollView");
    _mobileList = &_mobilePage->find<ScrollView>("mobile_scrollView");
    _accountList->setVisible(false);
    _mobileList->setVisible(false);
    // Each list holds one sample row, taken out here and kept by a shared pointer as the model for
    // clones. It has to leave the list before the first update, which removes all children.
    _accountRow = _accountList->find("saved_account_bg").shared();
    _accountRow->removeFromParent();
    _mobileRow = _mobileList->find("saved_account_bg").shared();
    _mobileRow->removeFromParent();
    // The empty-list hints are taken out the same way, and showWhenEmpty puts them back when a
    // list has no rows.
    for (auto [list, hint] :
         {std::pair{_accountList, &_accountListEmpty}, std::pair{_mobileList, &_mobileListEmpty}}) {
        *hint = list->find("list_empty_text").shared();
        (*hint)->removeFromParent();
    }
    _accountPage->find<Button>("more_btn").onTap([this] {
        toggleList(*_accountList, [this] { updateAccountList(); });
    });
    _mobilePage->find<Button>("more_mobile_btn").onTap([this] {
        toggleList(*_mobileList, [this] { updateMobileList(); });
    });
    _accountPage->find<Button>("forget_pass_btn").onTap([this] { onForgetPassBtnClick(); });

    // The edit boxes must exist before updateAccountList runs, since it compares each saved name
    // with the text in the account box.
    makeEditBoxes();
    updateAccountList();
    _codeButton = &_codePage->find<Button>("get_sms_verify_code_btn");
    _codeButton->onTap([this] { getSmsVerifyCodeBtnClick(); });
    _countdown = &_codeButton->find<Label>("num");
    _codeButton->setEnabled(true);
    _countdown->setVisible(false);

    const bool accountOff = hasSwitch(SWITCH_OPT_ACCOUNT_LOGIN_HIDE);
    const bool mobileOff = hasSwitch(SWITCH_OPT_MOBILE_LOGIN_HIDE);
    // With both ways switched off there is nothing to show. The layer is still being created at
    // this point, so its removal is posted to the scheduler instead of done here.
    if (accountOff && mobileOff) {
        theScheduler->post(whileAlive([this] { removeFromParent(); }));
        return;
    }
    // With one way left, tabs and ornaments have no purpose, and the page that remains is shown
    // directly.
    if (accountOff || mobileOff) {
        for (std::string_view name : {"left_login_btn", "right_login_btn", "left_ornament", "right_ornament"})
            ui.find(name).setVisible(false);
        auto& title = ui.find("title");
        title.setY(title.position().y - kTitleDrop);
        showPage(accountOff ? Page::Mobile : Page::Account);
    } else {
        showPage(mobileLeft ? Page::Mobile : Page::Account);
    }
    ui.find<Button>("login_btn").onTap([this] { onLoginBtnClick(); });
}

void LoginLayer::makeEditBoxes() {
    _account = &_accountPage->find<EditBox>("account_textfield");
    _password = &_accountPage->find<EditBox>("pwd_textfield");
    _mobile = &_mobilePage->find<EditBox>("mobile_textfield");
    _smsCode = &_codePage->find<EditBox>("sms_verify_textfield");
    liftWhileEditing(*_account, *this, kCredentialsLift);
    liftWhileEditing(*_password, *this, kCredentialsLift);
    liftWhileEditing(*_smsCode, *this, kSmsCodeLift);
    // A saved password belongs to one name, so it is dropped as soon as the name is edited. On
    // Return, a name with a saved account brings its password back.
    _account->onEdit([this](EditEvent event) {
        if (event == EditEvent::Began) {
            _accountList->setVisible(false);
            _password->setText("");
        } else if (event == EditEvent::Return) {
            // A name without a saved account keeps what was typed; only the password goes.
            if (const auto saved = theHostConfig->FindAccount(_account->text()))
                updateAccountChange(saved);
            else
                _password->setText("");
        }
    });
    // _currentToken must match the number in the box, so both are cleared together when editing
    // begins. On Return the token is looked up again; a number without a slot gets an empty token,
    // which later leads to the code page.
    _mobile->onEdit([this](EditEvent event) {
        if (event == EditEvent::Began) {
            _mobile->setText("");
            _currentToken.clear();
            _mobileList->setVisible(false);
        } else if (event == EditEvent::Return) {
            const auto slot = MobileLoginSlots::find(_mobile->text());
            _currentToken = slot ? MobileLoginSlots::tokenOf(*slot) : std::string();
        }
    });
}

void LoginLayer::onEnter() {
    // All three handlers are registered under this layer, so the single removeUiHandler call in
    // onExit drops them together. They capture this and must not outlive it.
    theHallEventMgr->registerUiHandler(EVENT_PLAZA_INIT_FINISHED, *this, [this] { onPlazaInitFinished(); });
    theHallEventMgr->registerUiHandler(
        EVENT_LOGIN_CHECK_SMS_VERIFY_CODE, *this,
        [this](const ApiAnswer<SmsLoginAnswer>& answer) { onCheckSmsVerifyCodeCallback(answer); });
    theHallEventMgr->registerUiHandler(
        EVENT_LOGIN_GET_USERIDS_WITH_TOKEN, *this,
        [this](const ApiAnswer<SmsLoginAnswer>& answer) { onGetUserIdsCallback(answer); });
    prefill();
    showEnterAnimation(*_panel);
}

void LoginLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
    stopTimer();
    // The list updates clone from these models, so neither may run after this point.
    _accountRow.reset();
    _mobileRow.reset();
}

void LoginLayer::onClose() {
    theAudioMgr->playClick();
    stopTimer();
    runCloseAnimationAndRemove(*_panel);
}

void LoginLayer::onTouchEnded(const Touch& touch) {
    // Touches outside the panel are ignored, so this dialog does not close on them. Inside it, a
    // touch beside an open list folds that list.
    if (!_panel->containsWorldPoint(touch.location))
        return;
    for (ScrollView* list : {_accountList, _mobileList})
        if (list->isShown() && !list->containsWorldPoint(touch.location))
            return list->setVisible(false);
}

void LoginLayer::showPage(Page page) {
    _page = page;
    const bool account = page == Page::Account;
    // The tab of the current page is disabled and drawn selected. The code page counts as mobile
    // here, so from it only the account tab can be tapped.
    _accountTab->setEnabled(!account);
    _accountTab->setSelected(account);
    _mobileTab->setEnabled(account);
    _mobileTab->setSelected(!account);
    _accountPage->setVisible(account);
    _mobilePage->setVisible(page == Page::Mobile);
    _codePage->setVisible(page == Page::Code);
    (account ? _mobileList : _accountList)->setVisible(false);
}

void LoginLayer::accountLoginPageClick() {
    if (hasSwitch(SWITCH_OPT_ACCOUNT_LOGIN_HIDE))
        return onClose();
    showPage(Page::Account);
}

void LoginLayer::mobileLoginPageClick() {
    if (hasSwitch(SWITCH_OPT_MOBILE_LOGIN_HIDE))
        return onClose();
    showPage(Page::Mobile);
}

void LoginLayer::prefill() {
    updateAccountChange(theHostConfig->GetLastLoginAccount());
    if (MobileLoginSlots::count() <= 0)
        return;
    // The number used last comes back with its token, so a player whose token is still accepted
    // logs in with one tap.
    const int slot = MobileLoginSlots::last();
    if (auto number = MobileLoginSlots::numberOf(slot); !number.empty()) {
        _mobile->setText(number);
        _currentToken = MobileLoginSlots::tokenOf(slot);
    }
}

void LoginLayer::updateAccountChange(const std::optional<AccountRecord>& record) {
    // No record, or one without a name, empties both boxes, so a password never stays behind
    // without its account.
    if (!record || record->userName.empty()) {
        _account->setText("");
        _password->setText("");
        return;
    }
    _account->setText(record->userName);
    setUserPwd(record->userPasswd);
}

void LoginLayer::setUserPwd(std::string_view digest) {
    // The old digest may stay in _storedDigest here, because accountLogin refuses an empty box
    // before it asks for the digest.
    if (digest.empty())
        return _password->setText("");
    _storedDigest = digest;
    _password->setText(kPasswordMask);
}

std::string LoginLayer::getUserPwd() {
    // The mask in the box means the saved password is untouched, so its stored digest is returned.
    // Anything else was typed: "abc", for instance, goes through getUserPassword and the result
    // replaces the stored digest.
    if (_password->text() != kPasswordMask)
        _storedDigest = thePlazaController->getUserPassword(_password->text());
    return _storedDigest;
}

void LoginLayer::toggleList(Node& list, const std::function<void()>& fill) {
    // The list is filled each time it opens, not when it folds, so it reflects the current boxes
    // and saved accounts.
    list.setVisible(!list.isVisible());
    if (list.isVisible())
        fill();
}

void LoginLayer::updateAccountList() {
    _accountList->removeAllChildren();
    for (const auto& record : theHostConfig->GetAccountList()) {
        // Accounts without a saved password are left out, as is the one already in the account
        // box, since choosing it would change nothing.
        if (record.userPasswd.empty() || record.userName == _account->text())
            continue;
        auto row = _accountRow->clone<Widget>();
        row->find<Label>("name_label").setText(record.userName);
        row->find<ImageView>("account_head_img")
            .loadTexture(theAppDelegateBase->loadFace(record.customFaceId, record.faceId));
        // The handler copies the name and looks the account up at tap time, because record refers
        // to an element of a list that lives only as long as this loop.
        row->onTap([this, name = record.userName] {
            updateAccountChange(theHostConfig->FindAccount(name));
            _accountList->setVisible(false);
        });
        row->find<Button>("account_delete_btn").onTap(whileAlive([this, name = record.userName] {
            if (const auto found = theHostConfig->FindAccount(name))
                theHostConfig->RemoveAccount(found->userId);
            // Rebuilding the list removes the very row whose button is being handled, so it is
            // posted to run after the tap.
            theScheduler->post(whileAlive([this] { updateAccountList(); }));
        }));
        _accountList->addChild(row);
    }
    alignItemsWithAverage(*_accountList, *_accountRow, GridDirection::Horizontally, 1, kRowGap, 1);
    showWhenEmpty(*_accountList, _accountListEmpty);
}

void LoginLayer::showWhenEmpty(ScrollView& list, const NodePtr& hint) {
    if (!list.children().empty())
        return;
    hint->setPosition({list.size().width / 2, list.size().height / 2});
    list.addChild(hint);
}

void LoginLayer::updateMobileList() {
    _mobileList->removeAllChildren();
    for (const auto& slot : MobileLoginSlots::filled()) {
        auto row = _mobileRow->clone<Widget>();
        row->find<Label>("name_label").setText(slot.number);
        // The slot is captured by value, so number and token are set from the same entry even
        // after the list is rebuilt.
        row->onTap([this, slot] {
            _mobile->setText(slot.number);
            _mobileList->setVisible(false);
            _currentToken = slot.token;
        });
        row->find<Button>("account_delete_btn").onTap(whileAlive([this, index = slot.index] {
            MobileLoginSlots::clear(index);
            // Posted for the same reason as in the account list: the rebuild removes the tapped
            // row.
            theScheduler->post(whileAlive([this] { updateMobileList(); }));
        }));
        _mobileList->addChild(row);
    }
    alignItemsWithAverage(*_mobileList, *_mobileRow, GridDirection::Horizontally, 1, kRowGap, 1);
    showWhenEmpty(*_mobileList, _mobileListEmpty);
}

void LoginLayer::onLoginBtnClick() {
    switch (_page) {
    case Page::Account:
        return accountLogin();
    case Page::Mobile:
        // The number is fixed here, and the later requests, the slot and the picker use this copy
        // rather than the box. A first login thus takes two taps: one moves to the code page, the
        // next sends the typed code. With a token, one tap is enough.
        _numberTaken = _mobile->text();
        if (!checkMobileNumber(_numberTaken))
            return;
        if (_currentToken.empty()) {
            showPage(Page::Code);
            _codePage->find<Label>("mobile_num")
                .setText(fill(STRING_LOGIN_MOBILE_VERIFY_TIP, {{"$mobileNum$", _numberTaken}}));
            return;
        }
        return mobileAutoLogin();
    case Page::Code:
        return mobileLogin();
    }
}

void LoginLayer::accountLogin() {
    theAudioMgr->playClick();
    if (_account->text().empty())
        return ToastLayer::show(STRING_USER_INFO_HELP_103);
    if (_password->text().empty())
        return ToastLayer::show(STRING_USER_INFO_HELP_104);
    showLongWaiting();
    // Name, digest and login type have to be in place before connectPlaza, which starts the login
    // with them.
    thePlazaController->setUserName(_account->text());
    thePlazaController->setUserPwd(getUserPwd());
    thePlazaController->setLoginType(LOGIN_T_USER_NAME);
    theAppDelegateBase->login();
    thePlazaController->connectPlaza();
}

void LoginLayer::getSmsVerifyCodeBtnClick() {
    theAudioMgr->playClick();
    const std::string number = _mobile->text();
    if (!checkMobileNumber(number))
        return ToastLayer::show(STRING_LOGIN_MOBILE_NUMBER_ERROR);
    // The captcha layer gets the number before it is added, so it has it from the moment it is on
    // screen.
    auto captcha = make<LoginVerifyLayer>();
    captcha->setTelNum(number);
    addChild(captcha);
}

void LoginLayer::startTimer() {
    _codeButton->setEnabled(false);
    _secondsLeft = kCountdownSeconds;
    _countdown->setVisible(true);
    _countdown->setNumber(_secondsLeft);
    theDirector->input().setFocus(_smsCode);
    _timer = theScheduler->every(1, whileAlive([this] { onVerityTimeOut(); }));
}

void LoginLayer::onVerityTimeOut() {
    // Starting from 90, the first tick shows 89 and the ninetieth shows 0. The next one takes the
    // counter to -1, which ends the countdown and enables the button again.
    if (--_secondsLeft >= 0)
        return _countdown->setNumber(_secondsLeft);
    stopTimer();
}

void LoginLayer::stopTimer() {
    _timer.cancel();
    // The label is null until loadUI has found it, and _codeButton is set just before it, so this
    // one test covers both.
    if (_countdown) {
        _countdown->setVisible(false);
        _codeButton->setEnabled(true);
    }
}

void LoginLayer::mobileLogin() {
    showLongWaiting();
    theVqApiRequest->requestSmsValidateCode(_numberTaken, _smsCode->text());
}

void LoginLayer::mobileAutoLogin() {
    showLongWaiting();
    theVqApiRequest->requestGetUerIds(_numberTaken, _currentToken);
}

void LoginLayer::onCheckSmsVerifyCodeCallback(const ApiAnswer<SmsLoginAnswer>& answer) {
    theWaitingLayer->show(false);
    stopTimer();
    // The answer's data is read only after success; on failure the server's message is shown, or
    // the general text if it has none.
    if (!answer.succeeded())
        return ToastLayer::show(answer.messageOr(STRING_GET_ACCOUNT_LIST_FAILED));
    if (answer.data->UserInfos.empty())
        return ToastLayer::show(STRING_MOBILE_PHONE_NO_BIND);
    // A missing token becomes an empty string, so the picker still receives a value and works in
    // mobile mode.
    const std::string token = answer.data->Token.value_or("");
    MobileLoginSlots::save(_numberTaken, token);
    openAccountUserList(answer.data->UserInfos, token);
}

void LoginLayer::onGetUserIdsCallback(const ApiAnswer<SmsLoginAnswer>& answer) {
    theWaitingLayer->show(false);
    if (answer.succeeded()) {
        if (answer.data->UserInfos.empty())
            return ToastLayer::show(STRING_MOBILE_PHONE_NO_BIND);
        return openAccountUserList(answer.data->UserInfos, _currentToken);
    }
    // The token is spent or refused: the number proves itself with a code again.
    if (const auto slot = MobileLoginSlots::find(_numberTaken))
        MobileLoginSlots::clear(*slot);
    // The token must be empty before onLoginBtnClick runs again. On the mobile page that leads to
    // the code page, whereas a token left here would repeat the refused request.
    _currentToken.clear();
    onLoginBtnClick();
}

void LoginLayer::openAccountUserList(const std::vector<LoginAccountEntry>& accounts,
                                     const std::string& token) {
    // The picker reads the list from theHallDataMgr, so it is stored before the picker is created.
    // Both callers have ruled out an empty list, which the call to front below relies on.
    theHallDataMgr->accountList = accounts;
    // A single account logs in at once, whether it may or not: a refusal is the centre's to tell.
    if (accounts.size() > 1) {
        auto picker = AccountListLayer::createWithData(token);
        picker->setSmsMobileLoginInfo(_numberTaken);
        addChild(picker);
    } else {
        logInWithMobileEntry(accounts.front(), token, _numberTaken);
    }
    // Marking the number as last is what lets prefill offer it when the dialog next opens.
    MobileLoginSlots::markLast(_numberTaken);
}

void LoginLayer::onForgetPassBtnClick() {
    theAudioMgr->playClick();
    const auto& opener = theScreenOpeners->webViewLayer;
    // Without an opener, or when it returns nothing, the tap has no effect beyond its click sound.
    if (auto page =
            opener ? opener(theHostConfig->GetSetting(kSecurityHostSetting) + std::string(kSecurityPath), {})
                   : nullptr)
        addChild(page);
}

void LoginLayer::onPlazaInitFinished() {
    // Reached by event rather than by a tap, so unlike onClose it plays no click; it ends the wait
    // that the login began.
    theWaitingLayer->show(false);
    runCloseAnimationAndRemove(*_panel);
}

} // namespace veruvu
