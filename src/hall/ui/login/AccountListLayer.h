#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/AccountAnswers.h"

namespace veruvu {

class ListView;

/// Lists the accounts that this device (guest mode) or a phone number (mobile mode, with its login token)
/// owns, and logs in with the one the player taps. Accounts that may not log in are shown below the others,
/// greyed, and do nothing.
class AccountListLayer final : public DialogBase {
public:
    /// A picker over a fully transparent backdrop; nothing for the token means guest mode.
    static std::shared_ptr<AccountListLayer> createWithData(std::optional<std::string> token);

    explicit AccountListLayer(std::optional<std::string> token)
        : DialogBase(kTransparent), _token(std::move(token)) {}

    void setSmsMobileLoginInfo(std::string_view number) { _number = number; }
    /// The mobile login with an entry, also used without a picker on screen.
    static void onAccountBtnClick(const LoginAccountEntry& entry, std::string_view token,
                                  std::string_view number);

private:
    void onCreate() override;
    void onEnter() override;
    void onClose() override;

    void fill();
    void pick(const LoginAccountEntry& entry);

    std::optional<std::string> _token;
    std::string _number;
    Node* _panel = nullptr;
    ListView* _list = nullptr;
    NodePtr _rowModel;
};

} // namespace veruvu
