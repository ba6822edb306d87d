#pragma once

#include "engine/core/Scheduler.h"
#include "hall/common/DialogBase.h"
#include "hall/core/AccountAnswers.h"

namespace veruvu {

class Button;
class EditBox;
class Label;
class ScrollView;

/// The modal login dialog over the login scene: account name with password, mobile number, and the page on
/// which the SMS code for the number is typed. It remembers numbers with their login tokens, so that a
/// number proven once logs in again without a code.
class LoginLayer final : public DialogBase {
public:
    static constexpr int kCountdownSeconds = 90;
    /// What the password box shows while it stands for the saved password.
    static constexpr std::string_view kPasswordMask = "*******";

    LoginLayer() = default;

    /// The SMS countdown, before a new code may be asked for.
    void startTimer();

private:
    enum class Page { Account, Mobile, Code };

    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;
    void onTouchEnded(const Touch& touch) override;

    void loadUI();
    void makeEditBoxes();
    void showPage(Page page);
    void accountLoginPageClick();
    void mobileLoginPageClick();
    void prefill();
    void updateAccountChange(const std::optional<AccountRecord>& record);
    void setUserPwd(std::string_view digest);
    std::string getUserPwd();
    void updateAccountList();
    void updateMobileList();
    void toggleList(Node& list, const std::function<void()>& fill);
    /// A list without rows says so.
    static void showWhenEmpty(ScrollView& list, const NodePtr& hint);

    void onLoginBtnClick();
    void accountLogin();
    void getSmsVerifyCodeBtnClick();
    void onVerityTimeOut();
    void stopTimer();
    void mobileLogin();
    void mobileAutoLogin();
    void onCheckSmsVerifyCodeCallback(const ApiAnswer<SmsLoginAnswer>& answer);
    void onGetUserIdsCallback(const ApiAnswer<SmsLoginAnswer>& answer);
    void openAccountUserList(const std::vector<LoginAccountEntry>& accounts, const std::string& token);
    void onForgetPassBtnClick();
    void onPlazaInitFinished();

    Node* _ui = nullptr;
    Node* _panel = nullptr;
    Node* _accountPage = nullptr;
    Node* _mobilePage = nullptr;
    Node* _codePage = nullptr;
    Button* _accountTab = nullptr;
    Button* _mobileTab = nullptr;
    EditBox* _account = nullptr;
    EditBox* _password = nullptr;
    EditBox* _mobile = nullptr;
    EditBox* _smsCode = nullptr;
    ScrollView* _accountList = nullptr;
    ScrollView* _mobileList = nullptr;
    Button* _codeButton = nullptr;
    Label* _countdown = nullptr;
    NodePtr _accountRow;
    NodePtr _mobileRow;
    NodePtr _accountListEmpty;
    NodePtr _mobileListEmpty;
    Page _page = Page::Account;

    std::string _storedDigest;
    std::string _numberTaken;
    std::string _currentToken;
    int _secondsLeft = 0;
    Timer _timer;
};

} // namespace veruvu
