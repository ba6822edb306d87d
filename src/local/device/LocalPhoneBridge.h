#pragma once

#include "base/Tracked.h"
#include "host/Phone.h"
#include "local/host/Centre.h"

namespace veruvu::local {

class LocalAppDelegate;

/// The phone's own side of the android and ios profiles. It knows the device's name, hardware addresses,
/// clipboard and place, and lets the player pick a face picture from its album, which it hands to the
/// centre as the player's uploaded face. No other app is installed on it, and it fetches no app packages.
class LocalPhoneBridge final : public PhoneBridge, public Tracked {
public:
    /// The pictures of the album, in the order shown.
    static std::vector<std::string> albumPictures();

    LocalPhoneBridge(Centre centre, LocalAppDelegate& appDelegate);

    std::optional<std::string> getAppChannel() override;
    std::optional<std::string> getAppSpm() override;
    std::optional<std::string> getDeviceName() override;
    std::optional<std::string> getMacAddress() override;
    std::optional<std::string> getMacAddress2() override;
    std::optional<std::string> getStringFromClipboard() override;
    std::optional<double> getLatitude() override;
    std::optional<double> getLongitude() override;
    std::optional<bool> statrDownloadApk(std::string_view address) override;
    /// Opens the album; a picture picked becomes the face once the centre has stored it.
    std::optional<bool> uploadFace() override;
    std::optional<bool> isInstallApp(std::string_view package) override;
    std::optional<bool> openWechat() override;
    std::optional<bool> joinQQGroup(std::string_view key, std::string_view groupNum) override;
    void openStoreRating() override;

private:
    void upload(const std::string& picture);
    std::string macAddress(std::string_view which) const;

    Centre _centre;
    LocalAppDelegate& _appDelegate;
};

} // namespace veruvu::local
