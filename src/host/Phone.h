#pragma once

#include "base/Service.h"
#include "host/Records.h"

namespace veruvu {

/// What is handed to the share plug-in. `platform` is "1" for a chat friend and "2" for the moments.
struct ShareInfo {
    std::string title, titleUrl, imagePath, imageUrl, site, siteUrl, description, url, text, content, type,
        platform;

    VERUVU_FIELDS(title, titleUrl, imagePath, imageUrl, site, siteUrl, description, url, text, content, type,
                  platform)
};

enum ShareResult : int { kShareSuccess = 0, kShareFail = 1, kShareCancel = 2, kShareTimeOut = 3 };

using PayOrderInfo = StrStrMap;
/// A plug-in's result code and its message.
using PluginCallback = std::function<void(int code, const std::string& message)>;
/// A payment's result code and the plug-in's message, which it may leave out.
using PayCallback = std::function<void(int code, const std::optional<std::string>& message)>;

/// Shares to the chat app.
class SharePlugin {
public:
    virtual ~SharePlugin() = default;
    virtual void setCallback(PluginCallback callback) = 0;
    virtual void share(const ShareInfo& info) = 0;
};

/// One channel of payment. It reports a HallConstants::PayResult.
class PayPlugin {
public:
    virtual ~PayPlugin() = default;
    virtual std::string getPluginName() const = 0;
    virtual std::string getPlatform() const = 0;
    virtual std::string getOrderInfo() const = 0;
    virtual void setCallback(PayCallback callback) = 0;
    virtual void resetPayState() = 0;
    virtual void payForProduct(const PayOrderInfo& order) = 0;
    virtual void replaceOrder(const PayOrderInfo& order) = 0;
};

/// Signs in with an account of another platform. The host takes its answer and logs in to the plaza.
class UserPlugin {
public:
    virtual ~UserPlugin() = default;
    virtual std::string getPluginName() const = 0;
    /// Nothing for a channel's plug-in, which does not know the question.
    virtual std::optional<bool> isThirdLogin() const = 0;
    virtual bool isLoggedIn() const = 0;
    virtual void login() = 0;
};

/// The customer-service chat.
class ServicePlugin {
public:
    virtual ~ServicePlugin() = default;
    virtual void start() = 0;
};

/// Records, uploads and plays voice messages.
class VoicePlugin {
public:
    virtual ~VoicePlugin() = default;
    virtual void start() = 0;
    virtual void setCallback(PluginCallback callback) = 0;
    virtual void startRecord() = 0;
    virtual void stopRecord() = 0;
    virtual void cancelRecord() = 0;
    virtual void play(std::string_view url) = 0;
    /// Of the last upload.
    virtual std::string getVoiceUrl() const = 0;
};

/// The plug-ins that this device has; null, or an empty list, for those it lacks.
struct PluginAgent {
    SharePlugin* sharePlugin = nullptr;
    UserPlugin* userPlugin = nullptr;
    ServicePlugin* servicePlugin = nullptr;
    VoicePlugin* voicePlugin = nullptr;
    std::vector<PayPlugin*> payPlugins;
};

/// The phone's own code: `com/vavuzu/zadavodirazuz3/AppHelper` on Android, `IosAppHelper` on iOS.
/// A call that fails answers nothing.
class PhoneBridge {
public:
    virtual ~PhoneBridge() = default;
    virtual std::optional<std::string> getAppChannel() = 0;
    virtual std::optional<std::string> getAppSpm() = 0;
    virtual std::optional<std::string> getDeviceName() = 0;
    virtual std::optional<std::string> getMacAddress() = 0;
    virtual std::optional<std::string> getMacAddress2() = 0;
    virtual std::optional<std::string> getStringFromClipboard() = 0;
    virtual std::optional<double> getLatitude() = 0;
    virtual std::optional<double> getLongitude() = 0;
    virtual std::optional<bool> statrDownloadApk(std::string_view address) = 0;
    virtual std::optional<bool> uploadFace() = 0;
    virtual std::optional<bool> isInstallApp(std::string_view package) = 0;
    virtual std::optional<bool> openWechat() = 0;
    virtual std::optional<bool> joinQQGroup(std::string_view key, std::string_view groupNum) = 0;
    virtual void openStoreRating() = 0;
};

inline Service<PluginAgent> thePluginAgent;
inline Service<PhoneBridge> thePhoneBridge;

} // namespace veruvu
