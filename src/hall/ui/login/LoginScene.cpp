#include "hall/ui/login/LoginScene.h"

#include "base/Text.h"
#include "engine/core/Shell.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/core/VqAppHelper.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/plugin/PluginActions.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/login/AccountListLayer.h"
#include "hall/ui/login/AgreementLayer.h"
#include "hall/ui/login/HallBackdropScene.h"
#include "hall/ui/login/LoginLayer.h"
#include "hall/ui/login/LoginScreens.h"
#include "hall/ui/login/LoginWays.h"
#include "host/AppShell.h"
#include "host/Phone.h"
#include "host/Plaza.h"
#include "host/Popups.h"

namespace veruvu {

using namespace HallEventType;
using namespace ClientString;
using ServiceString::GlobalDef::LOGIN_T_THIRD_PLATFORM;

namespace {

constexpr std::string_view kScreenLabel = "login_scene";
constexpr std::string_view kAgreedKey = "IsAgreed";
constexpr std::string_view kAddOnBackdrop = "images/addin/login/bg.png";
constexpr std::string_view kAddOnAccountButton = "images/addin/login/account_login_btn.png";
constexpr std::string_view kAddOnGuestButton = "images/addin/login/guest_login_btn.png";
constexpr std::string_view kGiftBadge = "images/Login3/register_present_img.png";
constexpr std::string_view kDesktopAppVersion = "App v3.3.8";
constexpr double kPluginWaitSeconds = 10;
constexpr double kBackdropSpeed = 0.5;

bool hasSwitch(HallConstants::SwitchOption bit) {
    return theHostConfig->HasSwitchOption(bit);
}

bool config(ConfigBoolValues name) {
    return theHostConfig->GetBoolConfig(name);
}

void logEvent(std::string_view event) {
    theAnalyticsMgr->LogEvent(event, kScreenLabel);
}

/// The wag of the gift badge: five turns of 10 degrees and back, then a rest.
Action wag() {
    std::vector<Action> steps;
    for (int turn = 0; turn < 5; ++turn) {
        steps.push_back(act::rotateTo(0.3, 10));
        steps.push_back(act::rotateTo(0.3, 0));
    }
    steps.push_back(act::delay(2));
    return act::forever(act::sequence(std::move(steps)));
}

/// The serials of this device joined by ",", as the guest registration identifies it.
std::string guestClientKey() {
    const std::string deviceId = theAppDelegateBase->getDeviceId();
    std::vector<std::string> serials{deviceId};
    const std::string mac = theVqAppHelper->getMacAddress();
    if (auto serial = thePlazaController->getSerialId(mac); serial != deviceId)
        serials.push_back(std::move(serial));
    if (theShell->is(Platform::Android) && theHostConfig->GetAppId() == 41001) {
        serials.push_back(thePlazaController->getSerialId(toUpper(mac)));
        serials.push_back(thePlazaController->getSerialId(theVqAppHelper->getMacAddress2()));
    }
    return join(serials, ",");
}

} // namespace

UserPlugin* LoginScene::userPlugin() {
    return thePluginAgent ? thePluginAgent->userPlugin : nullptr;
}

void LoginScene::showUserAgreement() {
    addToRunningScene(make<AgreementLayer>());
}

void LoginScene::onCreate() {
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    loadUI();
}

void LoginScene::loadUI() {
    auto& ui = loadLayout(kLoginLayout);
    _ui = &ui;
    auto& animated = ui.find<Layout>("bg_ani");
    auto& still = ui.find<ImageView>("bg_img");
    if (config(CONFIG_BOOL_SHOW_ANIMATION)) {
        still.setVisible(false);
        animated.play(true, kBackdropSpeed);
    } else {
        animated.setVisible(false);
        if (theResources->exists(kAddOnBackdrop))
            still.loadTexture(kAddOnBackdrop);
    }

    _accountButton = &ui.find<Button>("account_login_btn");
    _guestButton = &ui.find<Button>("guest_login_btn");
    _thirdButton = &ui.find<Button>("3rd_login_btn");
    for (auto* button : {_accountButton, _guestButton, _thirdButton})
        button->setVisible(false);
    for (const auto& [button, picture] :
         {std::pair{_accountButton, kAddOnAccountButton}, std::pair{_guestButton, kAddOnGuestButton}})
        if (theResources->exists(picture)) {
            button->loadTextureNormal(picture);
            button->useNaturalSize();
        }
    _accountButton->onTap([this] { onAccountLoginBtnClick(); });
    _guestButton->onTap([this] { onGuestLoginBtnClick(); });
    _thirdButton->onTap([this] { on3rdLoginBtnClick(); });

    if (!hasSwitch(HallConstants::SWITCH_OPT_DIAMOND_HIDE) &&
        hasSwitch(HallConstants::SWITCH_OPT_3RD_LOGIN_PRESENT)) {
        auto& badge = _thirdButton->add<ImageView>(kGiftBadge);
        badge.setName("register_present_img");
        badge.setPosition({_thirdButton->size().width - 12, _thirdButton->size().height - 4});
        badge.runWhileSeen(wag());
    }

    showVersions();
    auto& service = ui.find<Button>("service_btn");
    service.setVisible(!hasSwitch(HallConstants::SWITCH_OPT_LOGIN_SCENCE_SERVICE_HIDE));
    service.onTap([this] { onServiceBtnClicked(); });
    wireAgreementBar();
}

void LoginScene::showVersions() {
    _ui->find<Label>("app_version_text")
        .setText(theShell->is(Platform::Windows) ? std::string(kDesktopAppVersion)
                                                 : "App v" + theAppDelegateBase->getVersion());
    _ui->find<Label>("res_version_text")
        .setText("Res v" + thePlazaController->getPlazaAppInfo().GetAppVersion());
}

void LoginScene::wireAgreementBar() {
    auto& bar = _ui->find("bottom_bg");
    _tick = &bar.find("check_img");
    showTick(thePreferences->getBool(kAgreedKey, false));
    bar.find<Widget>("tip_2").onTap([] { showUserAgreement(); });
    for (std::string_view toggle : {"tip_1", "check_box"})
        bar.find<Widget>(toggle).onTap([this] { showTick(!_tick->isVisible()); });
    bar.setVisible(!hasSwitch(HallConstants::SWITCH_OPT_CHANNEL_HIDE));
}

void LoginScene::showTick(bool shown) {
    _tick->setVisible(shown);
}

void LoginScene::onEnter() {
    theHallEventMgr->registerUiHandler(EVENT_LOGIN_SUCCESS, *this, [this] { onLoginSuccess(); });
    theHallEventMgr->registerUiHandler(
        EVENT_GUEST_REGISTER, *this,
        [this](const ApiAnswer<GuestRegisterAnswer>& answer) { onGuestRegistCallback(answer); });
    theHallEventMgr->registerUiHandler(EVENT_USER_AGREED_AGREEMENT, *this, [this] { showTick(true); });
}

void LoginScene::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

bool LoginScene::checkUserAgreed() {
    if (!hasSwitch(HallConstants::SWITCH_OPT_CHANNEL_HIDE) && !_tick->isVisible()) {
        // The agreement opens first, so that the toast stands above it rather than under its dimming.
        showUserAgreement();
        ToastLayer::show(STRING_MUST_CHECK_AGREEMENT_FIST);
        thePreferences->setBool(kAgreedKey, false);
        return false;
    }
    thePreferences->setBool(kAgreedKey, true);
    return true;
}

void LoginScene::onEnterTransitionFinish() {
    _thirdPlatform = false;
    _channelLogin = false;
    if (theShell->is(Platform::Windows) && theConfigMgr && theConfigMgr->isVORClient()) {
        if (thePlazaController->getUserId() > 0) {
            theWaitingLayer->showCancellable(0, [](auto) {});
            theAppDelegateBase->login();
            thePlazaController->connectPlaza();
        } else {
            theMessageBoxLayer->show(STRING_START_FROM_PLAZA, HallConstants::MSGBOX_TYPE_OK,
                                     [](auto) { theShell->quit(0); });
        }
        return;
    }
    if (auto* plugin = theShell->is(Platform::Windows) ? nullptr : userPlugin()) {
        const auto thirdLogin = plugin->isThirdLogin();
        if (theShell->is(Platform::Android) && !thirdLogin) {
            _channelLogin = true;
            return centerLoginBtn();
        }
        _thirdPlatform = thirdLogin.value_or(false);
        const auto picture = fmt::format("plugins/{}/user_btn.png", plugin->getPluginName());
        if (theResources->exists(picture)) {
            _thirdButton->loadTextureNormal(picture);
            _thirdButton->useNaturalSize();
        }
    }
    reformatLoginBtn();
    if (_switchAccount)
        return;
    if (!config(CONFIG_BOOL_SHOW_LOGIN) && !logInAutomatically())
        return;
    thePlazaController->setUserInfoForPlugin();
}

void LoginScene::onScreenResized() {
    Scene::onScreenResized();
    // The buttons stand at steps of the screen's width.
    if (_accountButton)
        _centred ? centerLoginBtn() : reformatLoginBtn();
}

void LoginScene::centerLoginBtn() {
    _centred = true;
    _guestButton->setVisible(false);
    _thirdButton->setVisible(false);
    _accountButton->setVisible(true);
    _accountButton->setX(size().width / 2);
}

void LoginScene::reformatLoginBtn() {
    _centred = false;
    const bool guest = config(CONFIG_BOOL_SHOW_GUEST) && !config(CONFIG_BOOL_GOVEXAMINE);
    const bool account =
        config(CONFIG_BOOL_SHOW_LOGIN_BTN) && !(hasSwitch(HallConstants::SWITCH_OPT_ACCOUNT_LOGIN_HIDE) &&
                                                hasSwitch(HallConstants::SWITCH_OPT_MOBILE_LOGIN_HIDE));
    const bool third =
        !theShell->is(Platform::Windows) && userPlugin() && _thirdPlatform && config(CONFIG_BOOL_SHOW_WECHAT);
    const std::vector<std::pair<Button*, bool>> buttons{
        {_guestButton, guest}, {_accountButton, account}, {_thirdButton, third}};
    const auto shown = std::ranges::count_if(buttons, [](const auto& entry) { return entry.second; });
    if (shown == 0) {
        _accountButton->setVisible(true);
        return;
    }
    const double step = std::floor(size().width / (2.0 * static_cast<double>(shown)));
    const double height = _accountButton->position().y;
    int k = 0;
    for (const auto& [button, condition] : buttons) {
        button->setVisible(condition);
        if (condition)
            button->setPosition({(2 * ++k - 1) * step, height});
    }
}

bool LoginScene::logInAutomatically() {
    if (!checkUserAgreed())
        return false;
    const auto last = theHostConfig->GetLastLoginAccount();
    if (_thirdPlatform && last && last->loginType == LOGIN_T_THIRD_PLATFORM && !last->accessToken.empty()) {
        on3rdLoginBtnClick();
        return false;
    }
    if (last && logInWithSavedMobileToken(*last))
        return false;
    if (!theHostConfig->GetAccountList().empty())
        thePlazaController->loginPlaza();
    return true;
}

void LoginScene::onAccountLoginBtnClick() {
    if (!checkUserAgreed())
        return;
    theAudioMgr->playClick();
    logEvent(ANALYTICS_EVENT_ID_ACCOUNT_LOGIN_BTN_CLICKED);
    if (_channelLogin && !theShell->is(Platform::Windows)) {
        if (auto* plugin = userPlugin())
            return startPluginLogin(*plugin);
    }
    if (theShell->is(Platform::Windows) && theConfigMgr && theConfigMgr->isDorselClient())
        return theAppDelegateBase->openWebDlg("", WUIWEBDLG_TYPE_LOGIN);
    addChild(make<LoginLayer>());
}

void LoginScene::startPluginLogin(UserPlugin& plugin) {
    if (plugin.isLoggedIn())
        return theAppDelegateBase->thirdPlatformLogin();
    theWaitingLayer->showCancellable(kPluginWaitSeconds, [](auto) {});
    plugin.login();
}

void LoginScene::onGuestLoginBtnClick() {
    if (!checkUserAgreed())
        return;
    theAudioMgr->playClick();
    logEvent(ANALYTICS_EVENT_ID_GUEST_LOGIN_BTN_CLICKED);
    std::string serial = theSecrets->getString(HallConstants::KEY_GUEST_SERIAL);
    if (serial.empty() && !hasSwitch(HallConstants::SWITCH_OPT_FIRST_GUEST_LOGIN_TIP_HIDE)) {
        theMessageBoxLayer->show(STRING_FIRST_GUEST_LOGIN_TIP, HallConstants::MSGBOX_TYPE_OK,
                                 whileAlive([this](HallConstants::MessageBoxResult result) {
                                     if (result == HallConstants::MSGBOX_RESULT_OK)
                                         guestLogin("");
                                 }));
        return;
    }
    guestLogin(serial);
}

void LoginScene::guestLogin(const std::string& serial) {
    if (!serial.empty())
        return theVqClientLogic->guestLoginPlaza(serial, true);
    if (theHallDataMgr->accountList && !theHallDataMgr->accountList->empty())
        return guestChoiceLogin();
    requestGuestRegister();
}

void LoginScene::requestGuestRegister() {
    theWaitingLayer->show(true);
    theVqApiRequest->requestGuestRegister(guestClientKey());
}

void LoginScene::onGuestRegistCallback(const ApiAnswer<GuestRegisterAnswer>& answer) {
    theWaitingLayer->show(false);
    if (!answer.succeeded())
        return ToastLayer::show(answer.messageOr(STRING_GET_ACCOUNT_LIST_FAILED));
    if (!answer.data->UserInfos.empty()) {
        theHallDataMgr->accountList = answer.data->UserInfos;
        return guestChoiceLogin();
    }
    if (answer.data->UserId)
        return theVqClientLogic->guestLoginPlaza(theAppDelegateBase->getDeviceId(), false);
    ToastLayer::show(STRING_GET_ACCOUNT_LIST_FAILED);
}

void LoginScene::guestChoiceLogin() {
    const auto& accounts = theHallDataMgr->accountList.value_or(std::vector<LoginAccountEntry>{});
    if (accounts.empty())
        return;
    // A single account logs in at once, whether it may or not: a refusal is the centre's to tell.
    if (accounts.size() > 1)
        addChild(AccountListLayer::createWithData(std::nullopt));
    else
        logInAsGuestEntry(accounts.front());
}

void LoginScene::on3rdLoginBtnClick() {
    if (!checkUserAgreed())
        return;
    theAudioMgr->playClick();
    logEvent(ANALYTICS_EVENT_ID_WECHAT_LOGIN_BTN_CLICKED);
    auto* plugin = theShell->is(Platform::Windows) ? nullptr : userPlugin();
    if (!plugin)
        return;
    thePlazaController->setLoginType(LOGIN_T_THIRD_PLATFORM);
    if (logInWithSavedThirdPlatformToken())
        return;
    startPluginLogin(*plugin);
}

void LoginScene::onServiceBtnClicked() {
    logEvent(ANALYTICS_EVENT_ID_SERVICE);
    theAudioMgr->playClick();
    plugin::openService();
}

void LoginScene::onKeyBack(KeyEvent& event) {
    theAudioMgr->playClick();
    event.stopPropagation();
    if (theShell->is(Platform::Android) || theShell->is(Platform::Windows))
        logEvent(ANALYTICS_EVENT_ID_CLOSE);
    theAppDelegateBase->tryClose();
}

void LoginScene::onLoginSuccess() {
    const int behave = theHostConfig->GetUInt32Config(CONFIG_UINT32_UI_BEHAVE);
    const int last = theConfigMgr ? theConfigMgr->user().lastHallScene : NORMAL_HALL_SCENE;
    std::optional<ConfigHallSceneType> hall;
    if (behave == UI_BEHAVE_BOTH)
        hall = last == GAME_BOX_HALL_SCENE ? GAME_BOX_HALL_SCENE : NORMAL_HALL_SCENE;
    else if (behave == UI_BEHAVE_DEFAULT)
        hall = NORMAL_HALL_SCENE;
    else if (behave == UI_BEHAVE_GAMEBOX)
        hall = GAME_BOX_HALL_SCENE;
    if (hall && !switchToHallScene(*hall))
        theDirector->replaceScene(make<HallBackdropScene>());
}

} // namespace veruvu
