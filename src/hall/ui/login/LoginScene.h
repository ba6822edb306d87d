#pragma once

#include "engine/scene/Layer.h"
#include "hall/core/AccountAnswers.h"

#include <optional>

namespace veruvu {

class Button;
class UserPlugin;

/// The first scene, and the one every logout comes back to: backdrop, the guest, account and third-platform
/// login buttons, customer service, versions and the agreement tick. It starts every way of logging in and,
/// once the plaza says yes, hands over to the hall.
class LoginScene final : public Scene {
public:
    /// In switch-account mode the scene never logs in by itself.
    explicit LoginScene(bool switchAccount = false) : _switchAccount(switchAccount) {}

    /// Opens the user agreement over the running scene.
    static void showUserAgreement();

private:
    void onCreate() override;
    void onEnter() override;
    void onEnterTransitionFinish() override;
    void onExit() override;
    void onKeyBack(KeyEvent& event) override;
    void onScreenResized() override;

    void loadUI();
    void showVersions();
    void wireAgreementBar();
    void reformatLoginBtn();
    void centerLoginBtn();
    /// The automatic login; false when it ended the entry step (refused, or a token login started).
    bool logInAutomatically();
    bool checkUserAgreed();

    void onAccountLoginBtnClick();
    void onGuestLoginBtnClick();
    void guestLogin(const std::string& serial);
    void requestGuestRegister();
    void onGuestRegistCallback(const ApiAnswer<GuestRegisterAnswer>& answer);
    void guestChoiceLogin();
    void on3rdLoginBtnClick();
    void startPluginLogin(UserPlugin& plugin);
    void onServiceBtnClicked();
    void onLoginSuccess();
    void showTick(bool shown);

    static UserPlugin* userPlugin();

    bool _switchAccount;
    bool _thirdPlatform = false;
    bool _channelLogin = false;
    Node* _ui = nullptr;
    Button* _accountButton = nullptr;
    Button* _guestButton = nullptr;
    Button* _thirdButton = nullptr;
    /// The account button stands alone in the middle, as when the player switches accounts.
    bool _centred = false;
    Node* _tick = nullptr;
};

} // namespace veruvu
