#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/ApiAnswer.h"
#include "hall/ui/account/AccountChecks.h"

namespace veruvu {

class EditBox;

/// Asks for the invite code of the player who recommended the centre. An account binds one, once.
class InvateCodeLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/invite_code_layer";

private:
    void onCreate() override;
    void onEnter() override { showEnterAnimation(*_panel); }
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void submit();
    /// Runs also when the dialog has gone: what the answer says is kept for the recommend button.
    static void handleBindInviteCode(const ApiAnswer<Envelope>& answer, const std::weak_ptr<Node>& dialog);

    Node* _panel = nullptr;
    EditBox* _code = nullptr;
    EditCloseGuard _guard;
};

} // namespace veruvu
