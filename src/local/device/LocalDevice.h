#pragma once

#include "base/Tracked.h"
#include "host/Phone.h"
#include "local/device/LocalPayPlugins.h"
#include "local/device/LocalPhoneBridge.h"
#include "local/device/LocalSharePlugin.h"
#include "local/device/LocalVoicePlugin.h"
#include "local/host/Centre.h"

#include <memory>

namespace veruvu::local {

class LocalPlazaController;
class SmsBanner;

/// Signs in with the account of another platform. The device asks on a sheet of its own; when the player
/// agrees, the centre gives the platform's identity of this install an account and a token, and the host
/// logs in to the plaza with them.
class LocalUserPlugin final : public UserPlugin, public Tracked {
public:
    static constexpr int kPlatformId = 1;

    LocalUserPlugin(Centre centre, LocalPlazaController& controller)
        : _centre(centre), _controller(controller) {}

    std::string getPluginName() const override { return "Weixin"; }
    std::optional<bool> isThirdLogin() const override { return true; }
    bool isLoggedIn() const override { return _loggedIn; }
    void login() override;

private:
    void onAnswer(bool agreed);

    Centre _centre;
    LocalPlazaController& _controller;
    bool _loggedIn = false;
};

/// The device around the client: its plug-ins, the phone's own side and its SMS inbox.
class LocalDevice {
public:
    LocalDevice(Centre centre, LocalPlazaController& controller, LocalAppDelegate& appDelegate);
    ~LocalDevice();

    PluginAgent& plugins() { return _agent; }
    PhoneBridge& phone() { return _phone; }
    /// Shows a message that arrives for the phone number of this device; a newer one takes its place.
    void receiveSms(const std::string& text);
    /// The pay page of a desktop web order; false for an address that is none.
    bool showPayPage(std::string_view url) { return showDesktopPayPage(_orders, url); }

private:
    LocalUserPlugin _userPlugin;
    LocalVoicePlugin _voicePlugin;
    LocalSharePlugin _sharePlugin;
    RechargeOrders _orders;
    std::vector<std::unique_ptr<LocalPayPlugin>> _payPlugins;
    LocalPhoneBridge _phone;
    PluginAgent _agent;
    std::weak_ptr<SmsBanner> _banner;
};

} // namespace veruvu::local
