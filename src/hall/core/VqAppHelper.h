#pragma once

#include "base/Service.h"

#include <optional>
#include <string>
#include <string_view>

namespace veruvu {

/// Asks the phone what only the phone knows, and starts what only the phone can do. Off a phone, and when
/// the phone's side fails, each question has a fixed answer, so the hall runs the same on the desktop.
class VqAppHelper {
public:
    static constexpr std::string_view kNoMacAddress = "02:00:00:00:00:00";
    static constexpr std::string_view kReleaseChannel = "release";

    /// The first answer of the run holds for the whole run.
    std::string getAppChannel();
    /// The marketing tag; on Android it is kept once the phone has given it.
    std::string getSpm();
    /// Nothing when the phone's side failed.
    std::optional<std::string> getDeviceName();
    /// The device's kind as the hall compares it: "android", "ios", "windows" or "other".
    static std::string platformName();
    std::string getMacAddress();
    std::string getMacAddress2();
    std::string getStringFromClipboard();
    double getLatitude();
    double getLongitude();
    /// True when the phone has started to fetch the package.
    bool statrDownloadApk(std::string_view address);
    /// The picked picture comes back as an update of the custom face. Nothing off a phone.
    std::optional<bool> uploadFace();
    /// Whether the chat app is there (Android), or what iOS answers to opening it.
    std::optional<bool> openWechat();
    std::optional<bool> joinQQGroup();
    void openStoreRating();

private:
    std::optional<std::string> _channel;
};

inline Service<VqAppHelper> theVqAppHelper;

} // namespace veruvu
