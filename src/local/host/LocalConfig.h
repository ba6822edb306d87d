#pragma once

#include "engine/storage/Config.h"
#include "host/AppShell.h"
#include "host/Myself.h"

namespace veruvu::local {

struct Catalogue;

/// The host's half of the configuration: deployment settings (built-in defaults under an operator's ini
/// file), every feature switched on, per-user switches in the user's folder, and the saved accounts,
/// which are sealed.
class LocalConfig final : public HostConfig {
public:
    /// The accounts are kept in `secrets` under this key.
    static constexpr std::string_view kAccountsKey = "accounts";
    /// The switch options that turn a feature on, the daily pop-ups among them; every bit that hides one
    /// is clear. What the centre uses when the settings give no valid "Settings.switchOptions".
    static constexpr std::uint64_t kEveryFeatureOn =
        HallConstants::SWITCH_OPT_COLLECTION_LOTTERY_SHOW | HallConstants::SWITCH_OPT_FIRST_RECHARGE |
        HallConstants::SWITCH_OPT_3RD_LOGIN_PRESENT | HallConstants::SWITCH_OPT_POPUP_HIDE |
        HallConstants::SWITCH_OPT_ONE_KEY_JOIN_GROUP_SHOW | HallConstants::SWITCH_OPT_MONTHCARD_BTN_SHOW |
        HallConstants::SWITCH_OPT_STORE_RATING_OPEN | HallConstants::SWITCH_OPT_REPLACE_ORDER_SHOW;

    LocalConfig(Config settings, std::string appVersion, Path dataFolder, const Catalogue& catalogue,
                SecretStore& secrets);

    /// Where the centre's own web API answers, unless the settings name another.
    void setOwnApiUrl(std::string_view url);

    std::string GetUrl(ConfigUrlIndex slot) const override;
    bool GetBoolConfig(ConfigBoolValues name) const override;
    void WriteUserBoolConfig(ConfigBoolValues name, bool value) override;
    int GetUInt32Config(ConfigUInt32Values name) const override;
    bool HasSwitchOption(HallConstants::SwitchOption bit) const override;
    std::string GetSetting(std::string_view name) const override;
    int GetAppId() const override;
    std::string GetAppName() const override;
    HallConstants::AppEdition GetAppType() const override { return HallConstants::APP_CLIENT_NORMAL; }
    /// The game of an app built around one game, from "App.OnlyGameId"; 0 for the whole centre.
    int GetGameId() const override;
    bool IsOnlyGame() const override { return GetGameId() != 0; }
    const RoomInfo* GetRoom(int roomId) const override;
    std::string GetCurrentUserDir() const override;

    std::vector<AccountRecord> GetAccountList() const override;
    std::optional<AccountRecord> FindAccount(UserId user) const override;
    std::optional<AccountRecord> FindAccount(std::string_view userName) const override;
    std::optional<AccountRecord> GetLastLoginAccount() const override;
    std::optional<AccountRecord> GetLastLoginAccountByType(LoginType type) const override;
    void SaveAccount(const AccountRecord& account) override;
    void RemoveAccount(UserId user) override;

    const Config& settings() const { return _settings; }
    /// The program's version, which the app shell and the plaza report for the app, the hall program and
    /// the resources alike.
    const std::string& appVersion() const { return _appVersion; }

private:
    void saveAccounts(const std::vector<AccountRecord>& accounts);
    Config userConfig() const;

    Config _settings;
    std::string _appVersion;
    Path _dataFolder;
    const Catalogue& _catalogue;
    SecretStore& _secrets;
    std::string _ownApiUrl;
    std::uint64_t _switchOptions = kEveryFeatureOn;
};

} // namespace veruvu::local
