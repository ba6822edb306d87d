/*
 * Answers what the client asks of the phone, from the settings, the shell, the install id or a
 * fixed reply. The face picture takes a longer path: uploadFace shows the album and returns, the
 * pick comes back later to upload, and that writes the file, then the user's row, and last tells
 * the app delegate. The delegate is held by reference, so it must outlive the bridge.
 */
#include "local/device/LocalPhoneBridge.h"

#include "base/Log.h"
#include "engine/core/Shell.h"
#include "engine/storage/Resources.h"
#include "host/ServiceString.h"
#include "local/device/AlbumSheet.h"
#include "local/device/DeviceSheet.h"
#include "local/host/AppDelegate.h"
#include "local/host/LocalConfig.h"
#include "local/store/Crypto.h"
#include "local/store/Ledger.h"
#include "local/store/SealedSecrets.h"
#include "local/store/Store.h"

#include <fmt/format.h>

namespace veruvu::local {

namespace {

// Pictures are numbered from 1, so the album runs from photo_1.png to photo_6.png; a picture that
// the resources cannot read is offered all the same, and fails in upload.
constexpr int kAlbumSize = 6;
/// Where the device stands unless the settings place it elsewhere: West Lake, Hangzhou.
constexpr double kLatitude = 30.2590;
constexpr double kLongitude = 120.1300;

// Settings are text. An unset or empty one takes the fallback silently; text that std::stod
// rejects, or a number beyond the range of a double, throws and takes the same fallback with a
// warning.
double settingOr(const LocalConfig& config, std::string_view key, double fallback) {
    const auto value = config.settings().GetStringDefault(key, "");
    try {
        return value.empty() ? fallback : std::stod(value);
    } catch (const std::exception&) {
        logWarning("the device setting {} is no number", key);
        return fallback;
    }
}

} // namespace

std::vector<std::string> LocalPhoneBridge::albumPictures() {
    std::vector<std::string> pictures;
    for (int n = 1; n <= kAlbumSize; ++n)
        pictures.push_back(fmt::format("local/album/photo_{}.png", n));
    return pictures;
}

LocalPhoneBridge::LocalPhoneBridge(Centre centre, LocalAppDelegate& appDelegate)
    : _centre(centre), _appDelegate(appDelegate) {}

std::optional<std::string> LocalPhoneBridge::getAppChannel() {
    return _appDelegate.getAppChannel();
}

std::optional<std::string> LocalPhoneBridge::getAppSpm() {
    return _centre.config.settings().GetStringDefault("Device.Spm", "");
}

std::optional<std::string> LocalPhoneBridge::getDeviceName() {
    return std::string(theShell->is(Platform::Ios) ? "iPhone" : "Android");
}

std::string LocalPhoneBridge::macAddress(std::string_view which) const {
    // Stable for the install; the first byte marks an address of local meaning, as phones give out.
    const auto digest = digestHex(which, _centre.secrets.installId());
    // Five pairs of hex digits follow, taken from the digest after its first pair: a digest that
    // starts a1b2c3d4e5f6 gives 02:b2:c3:d4:e5:f6. The label in which is all that tells the two
    // addresses apart, so rewording one changes that address on existing installs.
    std::string address = "02";
    for (int byte = 1; byte < 6; ++byte)
        address += ":" + digest.substr(2 * byte, 2);
    return address;
}

std::optional<std::string> LocalPhoneBridge::getMacAddress() {
    return macAddress("device address");
}

std::optional<std::string> LocalPhoneBridge::getMacAddress2() {
    return macAddress("second device address");
}

std::optional<std::string> LocalPhoneBridge::getStringFromClipboard() {
    return theShell->clipboardText();
}

std::optional<double> LocalPhoneBridge::getLatitude() {
    return settingOr(_centre.config, "Device.Latitude", kLatitude);
}

std::optional<double> LocalPhoneBridge::getLongitude() {
    return settingOr(_centre.config, "Device.Longitude", kLongitude);
}

std::optional<bool> LocalPhoneBridge::statrDownloadApk(std::string_view) {
    cclog("the device fetches no app packages");
    return false;
}

std::optional<bool> LocalPhoneBridge::uploadFace() {
    AlbumSheet::show(albumPictures(), whileAlive([this](std::optional<std::string> picture) {
                         if (picture)
                             upload(*picture);
                     }));
    // The answer comes before the player has picked, so true does not mean that a face was
    // uploaded.
    return true;
}

void LocalPhoneBridge::upload(const std::string& picture) {
    const UserId user = _centre.myself.GetId();
    const auto content = theResources->read(picture);
    if (user == 0 || !content) {
        logWarning("the picked face could not be uploaded");
        return;
    }
    // The centre names the face; the device keeps the file where faces are looked up.
    const std::string id = randomHex(16);
    const Path folder = _appDelegate.facesFolder();
    // The file goes first, so that the user's row is not pointed at a picture that could not be
    // written.
    if (!saveFile(folder / (id + ".png"), *content)) {
        logWarning("the uploaded face could not be kept");
        return;
    }
    // One transaction holds the new face and the ledger's touch for it, so neither is stored
    // without the other. The report comes after it, when both the file and the row are in place.
    _centre.store.transact([&](Transaction& transaction) {
        transaction.run("UPDATE users SET custom_face = ? WHERE id = ?", {id, user});
        _centre.ledger.touch(transaction, user, ServiceString::UpdateDefine::USER_FIELD_CUSTOMFACE);
    });
    _appDelegate.reportFaceDownloaded(id);
}

std::optional<bool> LocalPhoneBridge::isInstallApp(std::string_view) {
    return false;
}

std::optional<bool> LocalPhoneBridge::openWechat() {
    return false;
}

std::optional<bool> LocalPhoneBridge::joinQQGroup(std::string_view, std::string_view) {
    return false;
}

void LocalPhoneBridge::openStoreRating() {
    DeviceSheet::show({.title = "应用评分",
                       .text = "这台设备没有连接应用商店，评分不会发送到任何地方。",
                       .succeedText = "好的"},
                      [](bool) {});
}

} // namespace veruvu::local
