#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/AccountAnswers.h"
#include "hall/core/ApiAnswer.h"

namespace veruvu {

class Button;
class CheckBox;
class Label;
class Layout;
class PackagePanel;

/// The user centre: the profile page (id, face, nickname, gender, phone, balances and the ways to change
/// them) and the package page with the items held and the prizes won.
class UserInfoLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/user_info_layer";
    static constexpr std::string_view kScreen = "user_info_layer";

    UserInfoLayer();
    ~UserInfoLayer() override;

    /// Switches to the package page as a tap on its tab does.
    void showPackagePage() { selectPage(true); }

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void applySwitches(Layout& ui);
    void wireProfileButtons(Layout& ui);
    void selectPage(bool package);
    void fillProfile();
    void setUpAccountButton();
    void showBoundNumber();
    void chooseGender(Gender gender);
    void showGender();
    void onGetBindMobile(const ApiAnswer<BoundMobileAnswer>& answer);
    void openIdentityPage();
    /// Opens a screen of a later feature through its slot, beside or instead of the user centre.
    void openInstead(const NodePtr& screen);

    Node* _panel = nullptr;
    Node* _profile = nullptr;
    Node* _package = nullptr;
    Label* _phone = nullptr;
    Button* _account = nullptr;
    CheckBox* _male = nullptr;
    CheckBox* _female = nullptr;
    std::unique_ptr<PackagePanel> _packagePanel;
    /// The gender chosen while the dialog is open; it goes to the plaza once, as the dialog leaves.
    std::optional<Gender> _chosenGender;
};

} // namespace veruvu
