#pragma once

#include "hall/common/DialogBase.h"
#include "hall/ui/account/AccountChecks.h"

namespace veruvu {

class EditBox;

/// Changes the login password of a registered user: the old one once, the new one twice.
class ModifyPwdLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/modify_pwd_ui";

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void save();
    void onModifyPassword(int result);

    Node* _panel = nullptr;
    EditBox* _old = nullptr;
    EditBox* _new = nullptr;
    EditBox* _again = nullptr;
    EditCloseGuard _guard;
    bool _saved = false;
    /// The new password of the request in flight.
    std::optional<std::string> _pending;
};

} // namespace veruvu
