#pragma once

#include "hall/common/DialogBase.h"
#include "hall/common/RewardEntry.h"
#include "hall/core/AccountAnswers.h"
#include "hall/core/ApiAnswer.h"
#include "hall/ui/account/AccountChecks.h"
#include "hall/ui/account/CodeCountdown.h"

namespace veruvu {

class Button;
class EditBox;

/// Turns a guest account into a registered one whose user name is the player's mobile number: number,
/// SMS code (asked for through a picture captcha) and a new password.
class UpGradeAccountLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/upgrade_account_ui";

    /// The 30 seconds before the code may be asked for again; the captcha starts it once it is accepted.
    void startTimer();

private:
    void onCreate() override;
    void onEnter() override { showEnterAnimation(*_panel); }
    void onExit() override { _countdown.stop(); }
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void onGetVerifyBtnClick();
    void onSaveBtnClickEvent();
    /// Runs also when the dialog has gone: the user and the saved account take the upgrade.
    static void onRegisterInfoCallback(const ApiAnswer<GuestUpgradeAnswer>& answer, const std::string& number,
                                       const std::string& storedPassword, const std::weak_ptr<Node>& dialog);
    void onAgreementClick();
    void onChangeAccountClick();

    Node* _panel = nullptr;
    EditBox* _number = nullptr;
    EditBox* _code = nullptr;
    EditBox* _password = nullptr;
    Button* _obtain = nullptr;
    Button* _reobtain = nullptr;
    CodeCountdown _countdown;
    EditCloseGuard _guard;
};

/// The rewards of an upgrade, as the reward popup shows them.
RewardList upgradeGifts(const std::vector<UpgradeGift>& gifts);

} // namespace veruvu
