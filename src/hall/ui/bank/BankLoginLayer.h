#pragma once

#include "hall/common/DialogBase.h"
#include "hall/ui/account/AccountChecks.h"

namespace veruvu {

class Button;
class CheckBox;
class EditBox;

/// Asks for the bank password and can remember it for the next time. The hall opens the bank itself when
/// the login succeeds; this dialog only remembers or forgets the password and goes.
class BankLoginLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/bank_login_layer";

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    /// Logs in at once with a remembered password, without waiting to hear whether one is set.
    void onEnterTransitionFinish() override;
    void login();
    void onLoginBank(int result);

    Node* _panel = nullptr;
    EditBox* _password = nullptr;
    Button* _login = nullptr;
    CheckBox* _remember = nullptr;
    EditCloseGuard _guard;
};

/// True while the player wants the bank password remembered.
bool remembersBankPassword();

} // namespace veruvu
