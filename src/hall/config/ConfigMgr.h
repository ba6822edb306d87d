#pragma once

#include "engine/storage/Config.h"
#include "hall/config/ConfigFiles.h"
#include "host/AppShell.h"

#include <map>

namespace veruvu {

/// The receiver of the last prize that the player had sent to an address.
struct AddresseeDetail {
    std::string address;
    std::string name;
    std::string phone;
    std::string province;
    std::string city;
    std::string district;

    bool operator==(const AddresseeDetail&) const = default;
};

/// What the per-user `config.ini` keeps, section "Hall", and two values that live for the run alone.
/// A screen sets a field, then asks `theConfigMgr` to write it by its selector.
struct UserConfig {
    /// A `ConfigHallSceneType`.
    int lastHallScene = NORMAL_HALL_SCENE;
    std::string lastTaskClickDate;
    std::string lastActiveClickDate;
    std::string lastMessageClickDate;
    std::string lastRecommendClickDate;
    std::string lastLotteryClickDate;
    std::string lastLoginDate;
    std::string lastActivityDate;
    std::string lastTaskDate;
    std::string lastLotteryDate;
    /// The server's day of the last ordinary draw, as eight digits.
    std::string lotteryTime;
    int lotteryCount = 0;
    std::string firstLoginDate;
    std::string guestLoginDate;
    int guestLoginCount = 0;
    std::string lastPopupFinishDate;

    // Not stored.
    int unreadLetterCount = 0;
    /// The last receiver, by account, for the rest of the run: one player's address is never offered to
    /// another who logs in on the same device.
    std::map<std::int64_t /*userId*/, AddresseeDetail> addressees;
};

/// The values of the app's `config/config.ini`, section "Public". Each is taken at the first login of a
/// run that finds it; a text that was empty is read again at the next login.
struct AppConfig {
    std::optional<int> plazaSysMsgDiffTime;
    std::optional<std::string> androidQQGroupKey;
    std::optional<std::string> iOSQQGroupKey;
    std::optional<std::string> QQGroupNum;
    std::optional<std::string> wechatPublicNum;
    std::optional<int> loginDaytoStoreRating;
    std::optional<int> hallAdRepeatTime;
};

/// The hall's half of the configuration: the per-user values, the app's values, the pending payment
/// order, the edition tests and, through `ConfigFiles`, the data files. The host's half is `theHostConfig`.
class ConfigMgr final : public ConfigFiles {
public:
    ConfigMgr(HostConfig& host, ConfigFiles::Sources files) : ConfigFiles(std::move(files)), _host(host) {}

    /// Reads the current user's `config.ini`; a missing file or key gives the defaults.
    void loadUserConfigValue();
    UserConfig& user() { return _user; }
    /// Writes the date text of one of the selectors 5 to 17, then saves the file, whatever the selector.
    void writeStringUserConfig(ConfigStringValues selector);
    /// The same for the last hall scene, the lottery count and the guest login count.
    void writeIntUserConfig(ConfigUInt32Values selector);
    /// Whether the date text of a selector is today's date.
    bool isToday(ConfigStringValues selector);
    /// Sets the date text of a selector to today's date and saves it.
    void markToday(ConfigStringValues selector);

    /// Takes the values of `config/config.ini` that are still unset.
    void loadConfig();
    int plazaSysMsgDiffTime() const;
    std::string androidQQGroupKey() const { return _app.androidQQGroupKey.value_or(""); }
    std::string iOSQQGroupKey() const { return _app.iOSQQGroupKey.value_or(""); }
    std::string QQGroupNum() const { return _app.QQGroupNum.value_or(""); }
    std::string wechatPublicNum() const { return _app.wechatPublicNum.value_or(""); }
    int loginDaytoStoreRating() const;
    int hallAdRepeatTime() const;

    /// Keeps the order that a payment plug-in holds, in the current user's `orderJson.ini`.
    void writePayOrderInfo(const PayOrderInfo& order);
    /// The kept order; empty when none is kept or it cannot be read.
    PayOrderInfo loadPayOrderInfoJson();

    bool isVORClient() const { return _host.GetAppType() == HallConstants::APP_CLIENT_VOR; }
    bool isDorselClient() const { return _host.GetAppType() == HallConstants::APP_CLIENT_DORSEL; }
    /// The bank password that an upgraded guest account gets; nothing when the setting is not six digits.
    std::optional<std::string> defaultBankPassword() const;
    /// The game that the buttons to go and play open: the configured game of an app built around one game,
    /// and in a hall of many games (no game configured) the centre's own card game.
    int playedGameId() const;

private:
    std::optional<Path> userFile(std::string_view name) const;
    Config& userIni();
    void saveUserIni();

    HostConfig& _host;
    UserConfig _user;
    AppConfig _app;
    std::optional<Config> _userIni;
    Config _orderIni;
};

inline Service<ConfigMgr> theConfigMgr;

} // namespace veruvu
