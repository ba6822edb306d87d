#include "local/device/LocalDevice.h"

#include "base/Clock.h"
#include "engine/core/Shell.h"
#include "engine/scene/Director.h"
#include "host/Popups.h"
#include "local/device/DeviceSheet.h"
#include "local/device/SmsBanner.h"
#include "local/host/PlazaController.h"
#include "local/store/Crypto.h"
#include "local/store/Store.h"
#include "local/store/Users.h"

namespace veruvu::local {

namespace {

constexpr UnixTime kTokenLifetime = 30 * kSecondsPerDay;
constexpr double kToastSeconds = 2;
/// In front of the device's sheets, as a phone's banners are.
constexpr int kBannerZOrder = 1300;
constexpr std::string_view kNewPlayerName = "第三方玩家";

} // namespace

void LocalUserPlugin::login() {
    DeviceSheet::show(
        {.title = "第三方账号登录",
         .text = "“黑五棋牌”申请使用你的第三方账号登录。这是本机的模拟授权，不连接任何外部平台。",
         .succeedText = "同意授权"},
        whileAlive([this](bool agreed) { onAnswer(agreed); }));
}

void LocalUserPlugin::onAnswer(bool agreed) {
    if (!agreed) {
        if (theWaitingLayer)
            theWaitingLayer->show(false);
        _controller.raise(PlazaController::EventType::EVENT_SHOW_TOAST_LAYER, std::string("已取消授权登录"),
                          std::optional<double>(kToastSeconds));
        return;
    }
    // The platform knows this install by an identity of its own; the centre keeps an account for it.
    const auto identity = digestHex("external account", _centre.secrets.installId());
    UserId user = 0;
    std::string token;
    _centre.store.transact([&](Transaction& transaction) {
        user = _centre.users.externalUser(transaction, identity, kNewPlayerName);
        token = _centre.users.issueToken(transaction, user, theClock->now() + kTokenLifetime);
    });
    _loggedIn = true;
    _controller.setLoginType(ServiceString::GlobalDef::LOGIN_T_THIRD_PLATFORM);
    _controller.setThirdPlatform(user, kPlatformId, token, false);
    _controller.connectPlaza();
}

LocalDevice::LocalDevice(Centre centre, LocalPlazaController& controller, LocalAppDelegate& appDelegate)
    : _userPlugin(centre, controller), _orders(centre),
      _payPlugins(payPluginsOf(theShell ? theShell->platform() : Platform::Other, _orders)),
      _phone(centre, appDelegate) {
    _agent.userPlugin = &_userPlugin;
    _agent.voicePlugin = &_voicePlugin;
    _agent.sharePlugin = &_sharePlugin;
    for (const auto& plugin : _payPlugins)
        _agent.payPlugins.push_back(plugin.get());
}

LocalDevice::~LocalDevice() = default;

void LocalDevice::receiveSms(const std::string& text) {
    if (auto shown = _banner.lock())
        shown->removeFromParent();
    auto banner = make<SmsBanner>(text);
    _banner = banner;
    theDirector->overlay().addChild(banner, kBannerZOrder);
}

} // namespace veruvu::local
