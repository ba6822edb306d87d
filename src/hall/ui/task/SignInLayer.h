#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/ApiAnswer.h"
#include "hall/core/EngagementAnswers.h"

#include <array>

namespace veruvu {

class Button;
class ImageView;
class Label;

/// How one of the five day slots of the sign-in strip stands.
struct SignInSlotLook {
    enum class Background { Layout, Today, NextDay };
    Background background = Background::Layout;
    bool marked = false;
    /// Drawn faded, as a day already signed.
    bool faded = false;
    /// The day label of the fifth slot of a run of five days or more.
    bool runLabel = false;
};

/// The looks of the five slots for a run of `run` days, signed today or not.
std::array<SignInSlotLook, 5> signInSlotLooks(int run, bool signedToday);

/// The day label that the record's rewards give slot `slot` (from 1) when the configuration has no entry
/// for it: the name of reward `slot`, for a slot below the number of rewards and of slots. Nothing when the
/// slot keeps its layout's label.
std::optional<std::string> rewardDayLabel(const std::vector<SignInReward>& rewards, int slot);

/// The daily sign-in: five day slots for the current run of consecutive sign-ins with each day's gift,
/// and the button that signs in once a day, after a picture code when the server asks for one. The held
/// sign-in record is what the task screens read too, so a sign-in updates it in place.
class SignInLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/signin_layer";
    static constexpr int kSlots = 5;

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void updateSignInInfo();
    void onSignInBtnClick();
    void handleVerifyCodeCallBack(const std::string& code);
    void handleSignInInfo(const ApiAnswer<SignInInfo>& answer);
    void handleSignInResult(const ApiAnswer<SignInResult>& answer);
    void keepSignIn(const SignInResult& result);
    void showGifts(const SignInResult& result);
    void showBusy(bool shown);

    struct Slot {
        ImageView* item = nullptr;
        ImageView* wealth = nullptr;
        Label* wealthNum = nullptr;
        Label* dayNum = nullptr;
        Node* signedText = nullptr;
    };

    Node* _panel = nullptr;
    Button* _signInButton = nullptr;
    std::array<Slot, kSlots> _slots;
    std::optional<int> _classId;
    bool _closing = false;
};

} // namespace veruvu
