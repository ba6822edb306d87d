#pragma once

#include "hall/common/DialogBase.h"
#include "hall/ui/account/AccountChecks.h"
#include "hall/ui/account/CodeCountdown.h"

namespace veruvu {

class Button;
class EditBox;

/// Binds a mobile number to the account with an SMS code. In exchange mode it comes before a prize that
/// is sent to the phone, and goes on with the claim without a message box.
class BindMobileLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/bind_mobile_ui";

    void showWithExchange();
    /// Called when the dialog goes without a binding.
    void onClosed(Callback closed) { _closed = std::move(closed); }

private:
    void onCreate() override;
    void onEnter() override { showEnterAnimation(*_panel); }
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void enableCodeButtons();
    void askForCode(Button& tapped);
    void save();
    /// Runs also when the dialog has gone: the bound number is kept and announced.
    static void onBound(std::string number, bool exchange, const std::weak_ptr<Node>& dialog);

    Node* _panel = nullptr;
    EditBox* _number = nullptr;
    EditBox* _code = nullptr;
    Button* _obtain = nullptr;
    Button* _reobtain = nullptr;
    Button* _timer = nullptr;
    CodeCountdown _countdown;
    EditCloseGuard _guard;
    bool _exchange = false;
    Callback _closed;
};

} // namespace veruvu
