#pragma once

#include "hall/common/DialogBase.h"
#include "hall/ui/account/AccountChecks.h"
#include "hall/ui/bank/BankSplit.h"

namespace veruvu {

class Button;
class EditBox;
class Label;
class Slider;

/// Moves the player's wealth between wallet and bank with a slider and two step buttons, and changes the
/// bank password on a second tab. The hall opens it after each successful bank login.
class BankLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/bank_layer";

    /// The bank balance as the login answered it; the split starts from it.
    void setBankWealth(std::int64_t balance);

    enum class Tab { Wealth, Password };

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void bindWealthPage(Node& ui);
    void bindPasswordPage(Node& ui);
    void selectTab(Tab tab);
    /// The split as it stands, the targets as the wallet and the bank now hold.
    void reset();
    void moveTo(const BankSplit& split);
    /// `forced` after a finished move: the move buttons go and the cancel button says OK.
    void redraw(bool forced = false);

    void deposit();
    void withdraw();
    void onMoveAnswer(std::string_view event, int result, bool deposit);
    void changePassword();
    void onModifyBankPass(int result);

    std::int64_t wallet() const;
    std::int64_t total() const { return wallet() + _myWealth; }

    Node* _panel = nullptr;
    Node* _wealthPage = nullptr;
    Node* _passwordPage = nullptr;
    Node* _wealthTabLook = nullptr;
    Node* _passwordTabLook = nullptr;
    Label* _walletText = nullptr;
    Label* _bankText = nullptr;
    Slider* _slider = nullptr;
    Button* _deposit = nullptr;
    Button* _withdraw = nullptr;
    Button* _cancel = nullptr;
    EditBox* _old = nullptr;
    EditBox* _new = nullptr;
    EditBox* _again = nullptr;
    EditCloseGuard _guard;

    Tab _tab = Tab::Wealth;
    /// The bank balance as the dialog knows it.
    std::int64_t _myWealth = 0;
    /// What wallet and bank are to hold after the move.
    BankSplit _split;
    bool _bBankOperate = false;
    bool _bModifyOperate = false;
    bool _bOkCancel = false;
};

} // namespace veruvu
