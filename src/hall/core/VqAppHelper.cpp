/*
 * Answers the hall's questions about the device and starts actions on it, through the phone bridge
 * where there is one. Questions to the phone go through `ask`, which finds the bridge, logs a
 * failure on a phone and returns an empty optional; each method then picks its own fallback or
 * passes the emptiness on. The channel is remembered in the object for the run, the marketing tag
 * in the preferences.
 */
#include "hall/core/VqAppHelper.h"

#include "base/Log.h"
#include "engine/core/Shell.h"
#include "engine/storage/Preferences.h"
#include "hall/config/ConfigMgr.h"
#include "host/AppShell.h"
#include "host/HallConstants.h"
#include "host/Phone.h"

namespace veruvu {

namespace {

constexpr std::string_view kChatAppPackage = "com.tencent.mm";
constexpr std::string_view kWindowsDeviceName = "windows";

bool onAndroid() {
    return theShell->is(Platform::Android);
}

bool onApple() {
    return theShell->is(Platform::Ios);
}

/// The bridge of a phone, or null off a phone.
PhoneBridge* bridge() {
    return theShell->isPhone() && thePhoneBridge ? &*thePhoneBridge : nullptr;
}

/// A failed call is logged and answers nothing.
template <class T>
std::optional<T> reported(std::string_view call, std::optional<T> answer) {
    if (!answer)
        logWarning("the phone could not answer {}", call);
    return answer;
}

// The call inside `decltype` is never run; it only yields the return type. The question must
// return an optional, because `nullopt` is returned when there is no bridge.
template <class Ask>
auto ask(std::string_view call, Ask question) -> decltype(question(*bridge())) {
    auto* phone = bridge();
    if (!phone) {
        // Only a phone without a bridge is worth a warning; on the desktop that is the normal
        // state.
        if (theShell->isPhone())
            logWarning("the phone has no bridge for {}", call);
        return std::nullopt;
    }
    return reported(call, question(*phone));
}

} // namespace

std::string VqAppHelper::getAppChannel() {
    if (_channel)
        return *_channel;
    // The fallback is set before anyone is asked, so a failed or empty answer also settles the
    // channel as "release" for the run.
    _channel = std::string(kReleaseChannel);
    if (theShell->is(Platform::Windows)) {
        if (auto host = theAppDelegateBase->getAppChannel(); !host.empty())
            _channel = std::move(host);
    } else if (theShell->isPhone()) {
        if (auto answer = ask("getAppChannel", [](PhoneBridge& phone) { return phone.getAppChannel(); }))
            _channel = std::move(*answer);
    }
    return *_channel;
}

std::string VqAppHelper::getSpm() {
    if (!onAndroid())
        return {};
    auto stored = thePreferences->getString(HallConstants::USERDEAULT_APP_SPM);
    if (!stored.empty())
        return stored;
    auto answer = ask("getAppSpm", [](PhoneBridge& phone) { return phone.getAppSpm(); });
    if (!answer)
        return {};
    // An empty answer reads as absent next time, so the phone is then asked again.
    thePreferences->setString(HallConstants::USERDEAULT_APP_SPM, *answer);
    return *answer;
}

std::optional<std::string> VqAppHelper::getDeviceName() {
    // Every platform that is not a phone gets "windows"; an empty optional therefore means a phone
    // that failed.
    if (!theShell->isPhone())
        return std::string(kWindowsDeviceName);
    return ask("getDeviceName", [](PhoneBridge& phone) { return phone.getDeviceName(); });
}

std::string VqAppHelper::getMacAddress() {
    // iOS gets the fixed address too, without its bridge being asked.
    if (!onAndroid())
        return std::string(kNoMacAddress);
    return ask("getMacAddress", [](PhoneBridge& phone) { return phone.getMacAddress(); })
        .value_or(std::string(kNoMacAddress));
}

std::string VqAppHelper::getMacAddress2() {
    if (!onAndroid())
        return std::string(kNoMacAddress);
    return ask("getMacAddress2", [](PhoneBridge& phone) { return phone.getMacAddress2(); })
        .value_or(std::string(kNoMacAddress));
}

std::string VqAppHelper::getStringFromClipboard() {
    // Without a phone's bridge the clipboard is the window's, where the app's own copies go too.
    if (!bridge())
        return theShell->clipboardText();
    // A bridge that fails gives an empty text, not the window's clipboard.
    return ask("getStringFromClipboard", [](PhoneBridge& phone) { return phone.getStringFromClipboard(); })
        .value_or(std::string());
}

double VqAppHelper::getLatitude() {
    // A failure gives 0, which callers cannot tell from a real latitude of 0.
    return ask("getLatitude", [](PhoneBridge& phone) { return phone.getLatitude(); }).value_or(0);
}

double VqAppHelper::getLongitude() {
    return ask("getLongitude", [](PhoneBridge& phone) { return phone.getLongitude(); }).value_or(0);
}

bool VqAppHelper::statrDownloadApk(std::string_view address) {
    if (!onAndroid())
        return false;
    return ask("statrDownloadApk", [&](PhoneBridge& phone) { return phone.statrDownloadApk(address); })
        .value_or(false);
}

std::optional<bool> VqAppHelper::uploadFace() {
    return ask("uploadFace", [](PhoneBridge& phone) { return phone.uploadFace(); });
}

std::optional<bool> VqAppHelper::openWechat() {
    // On Android a failed question counts as "not installed". Elsewhere a failure stays an empty
    // optional, as it does off a phone.
    if (onAndroid())
        return ask("isInstallApp", [](PhoneBridge& phone) { return phone.isInstallApp(kChatAppPackage); })
            .value_or(false);
    return ask("openWechat", [](PhoneBridge& phone) { return phone.openWechat(); });
}

std::optional<bool> VqAppHelper::joinQQGroup() {
    if (!theShell->isPhone())
        return std::nullopt;
    const auto& config = *theConfigMgr;
    return ask("joinQQGroup", [&](PhoneBridge& phone) {
        // iOS needs the key and the group number; Android is given its own key and an empty second
        // argument.
        return onApple() ? phone.joinQQGroup(config.iOSQQGroupKey(), config.QQGroupNum())
                         : phone.joinQQGroup(config.androidQQGroupKey(), {});
    });
}

void VqAppHelper::openStoreRating() {
    // Nothing is answered here, so the bridge is used directly and its absence passes without a
    // log entry.
    if (auto* phone = bridge(); phone && onApple())
        phone->openStoreRating();
}

} // namespace veruvu
