#pragma once

#include "base/Service.h"
#include "base/Tracked.h"
#include "host/ConfigEnums.h"
#include "host/Records.h"

namespace veruvu {

/// The app around the client.
class AppDelegateBase {
public:
    using TextCallback = std::function<void(const std::string&)>;
    static constexpr int kMobileData = 2;

    virtual ~AppDelegateBase() = default;

    /// A callback replaces the one of the same event and connection name.
    virtual void setCloseCallback(Callback callback, std::string_view connection) = 0;
    virtual void setCustomFaceDownloadedCallback(TextCallback callback, std::string_view connection) = 0;
    virtual void setAppDidEnterBackgroundCallback(Callback callback, std::string_view connection) = 0;
    virtual void setAppWillEnterForegroundCallback(Callback callback, std::string_view connection) = 0;
    /// The path is empty when the download failed.
    virtual void setGameReplayDownloadedCallback(TextCallback callback, std::string_view connection) = 0;
    virtual void setAppResetCallback(Callback callback, std::string_view connection) = 0;
    virtual void removeConnection(std::string_view connection) = 0;

    virtual void login() = 0;
    virtual void logout() = 0;
    virtual void thirdPlatformLogin() = 0;
    /// The host may answer with EVENT_ADD_CLOSE_LAYER of the plaza controller.
    virtual void tryClose() = 0;
    /// Lets the host act on the app link that launched the app.
    virtual void addNewScheme() = 0;

    virtual std::string getDeviceId() const = 0;
    virtual std::string getVersion() const = 0;
    virtual std::string getAppChannel() const = 0;
    virtual int getNetWorkStatus() const = 0;
    virtual int getBatteryLevel() const = 0;
    virtual bool copyToClipboard(std::string_view text) = 0;
    /// The path of the picture to show.
    virtual std::string loadFace(std::string_view customFaceId, int faceId) = 0;
    virtual void loadGameReplay(int gameId, std::string_view replayKey) = 0;
    virtual void openWebDlg(std::string_view url, ConfigWebDlgType kind) = 0;
    /// Fills "$UserId$" and "$SessionKey$". The result must never be shown or logged.
    virtual std::string replaceUrl(std::string_view url) const = 0;
};

/// The host's half of the configuration, and the saved accounts.
class HostConfig {
public:
    virtual ~HostConfig() = default;

    virtual std::string GetUrl(ConfigUrlIndex slot) const = 0;
    virtual bool GetBoolConfig(ConfigBoolValues name) const = 0;
    virtual void WriteUserBoolConfig(ConfigBoolValues name, bool value) = 0;
    virtual int GetUInt32Config(ConfigUInt32Values name) const = 0;
    virtual bool HasSwitchOption(HallConstants::SwitchOption bit) const = 0;
    /// A deployment setting, such as "reliefWealthSignSalt", "DEFAULT_BANK_PASSWORD" or "productSiteUrl".
    virtual std::string GetSetting(std::string_view name) const = 0;
    virtual int GetAppId() const = 0;
    virtual std::string GetAppName() const = 0;
    virtual HallConstants::AppEdition GetAppType() const = 0;
    /// 0 for a hall of many games.
    virtual int GetGameId() const = 0;
    virtual bool IsOnlyGame() const = 0;
    /// Null for a room that the plaza has not sent.
    virtual const RoomInfo* GetRoom(int roomId) const = 0;
    /// Ends with a separator.
    virtual std::string GetCurrentUserDir() const = 0;

    /// The most recently saved comes first.
    virtual std::vector<AccountRecord> GetAccountList() const = 0;
    virtual std::optional<AccountRecord> FindAccount(UserId user) const = 0;
    virtual std::optional<AccountRecord> FindAccount(std::string_view userName) const = 0;
    virtual std::optional<AccountRecord> GetLastLoginAccount() const = 0;
    virtual std::optional<AccountRecord> GetLastLoginAccountByType(LoginType type) const = 0;
    virtual void SaveAccount(const AccountRecord& account) = 0;
    virtual void RemoveAccount(UserId user) = 0;
};

/// Like the preference store, but sealed: for tokens, serials and passwords.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    /// Empty when there is none.
    virtual std::string getString(std::string_view key) const = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
};

/// Records what the player does.
class AnalyticsMgr {
public:
    virtual ~AnalyticsMgr() = default;

    virtual void LogEvent(std::string_view event, const StrStrMap& parameters, std::string_view screen) = 0;
    void LogEvent(std::string_view event, std::string_view screen) { LogEvent(event, {}, screen); }
};

inline Service<AppDelegateBase> theAppDelegateBase;
inline Service<HostConfig> theHostConfig;
inline Service<SecretStore> theSecrets;
inline Service<AnalyticsMgr> theAnalyticsMgr;

} // namespace veruvu
