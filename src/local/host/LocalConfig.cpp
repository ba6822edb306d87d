/*
 * Answers the host's configuration questions from three sources: the deployment settings, an ini
 * file in the current user's folder, and one sealed text that holds the saved accounts. The
 * settings are held from construction on, while the user's file and the account list are read
 * again on each call, so nothing has to be refreshed when another user logs in. The account list
 * is kept newest first, and the lookups for the last login rely on that order. Each change to it
 * reads the whole list, edits it and writes it back.
 */
#include "local/host/LocalConfig.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "local/host/Catalogue.h"
#include "local/web/UpdateServices.h"

#include <array>

namespace veruvu::local {

namespace {

// GetUrl uses its slot number as an index here, so the order has to follow ConfigUrlIndex; a name
// put in the wrong place would silently answer for another URL.
constexpr std::array kUrlNames = {"CONFIG_URL_CUSTOMFACE_DOWNLOAD",
                                  "CONFIG_URL_AUTOUPDATE_CHECK",
                                  "CONFIG_URL_CREATE_ORDER",
                                  "CONFIG_URL_API_DOMAIN",
                                  "CONFIG_URL_API_DOMAIN2",
                                  "CONFIG_URL_ACTIVITY",
                                  "CONFIG_URL_MARKET",
                                  "CONFIG_URL_RANK",
                                  "CONFIG_URL_GAMEREPLAY_DOWNLOAD",
                                  "CONFIG_URL_RECHARGE",
                                  "CONFIG_URL_CUSTOMER_SERVICE"};

/// The name under which an unreadable value is kept, beside its own.
constexpr std::string_view kDamagedSuffix = ".damaged";

/// The centre's own address without a closing slash.
std::string_view trimmedUrl(std::string_view url) {
    // A loop, so that several slashes at the end all go. The result is a view into the caller's
    // text and lives no longer than that text.
    while (url.ends_with('/'))
        url.remove_suffix(1);
    return url;
}

/// Switches that a deployment would turn off; everything else is on.
bool switchedOffByDefault(ConfigBoolValues name) {
    return name == CONFIG_BOOL_ONLY_GAME || name == CONFIG_BOOL_GOVEXAMINE;
}

// The key holds the number of the switch, so value 3 is saved as "Host.Switch3". Renumbering the
// enum would make saved choices apply to other switches.
std::string userSwitchKey(ConfigBoolValues name) {
    return fmt::format("Host.Switch{}", static_cast<int>(name));
}

/// The switch options of the settings, or every feature on when they name none or no number.
std::uint64_t switchOptionsOf(const Config& settings) {
    const auto text = settings.GetStringDefault("Settings.switchOptions");
    if (text.empty())
        return LocalConfig::kEveryFeatureOn;
    // Zero is accepted and leaves every option off. A negative number is refused because the cast
    // below would turn it into high bits: -1 would set all 64.
    const auto options = parseInteger(text);
    if (!options || *options < 0) {
        logWarning("the setting Settings.switchOptions is no whole number; every feature stays on");
        return LocalConfig::kEveryFeatureOn;
    }
    return static_cast<std::uint64_t>(*options);
}

} // namespace

// The switch options are read from the member `_settings`, not from the parameter, which has been
// moved from by then. This needs `_settings` to stay declared before `_switchOptions` in the
// class.
LocalConfig::LocalConfig(Config settings, std::string appVersion, Path dataFolder, const Catalogue& catalogue,
                         SecretStore& secrets)
    : _settings(std::move(settings)), _appVersion(std::move(appVersion)), _dataFolder(std::move(dataFolder)),
      _catalogue(catalogue), _secrets(secrets), _switchOptions(switchOptionsOf(_settings)) {}

void LocalConfig::setOwnApiUrl(std::string_view url) {
    _ownApiUrl = url;
}

std::string LocalConfig::GetUrl(ConfigUrlIndex slot) const {
    // A slot outside the table gives an empty text, the same answer as a URL that nobody
    // configured.
    if (slot < 0 || slot >= std::ssize(kUrlNames))
        return {};
    // A URL from the settings wins over every fallback below; those apply only while the setting
    // is empty.
    auto url = _settings.GetStringDefault(fmt::format("Urls.{}", kUrlNames[slot]));
    if (url.empty() && (slot == CONFIG_URL_API_DOMAIN || slot == CONFIG_URL_API_DOMAIN2))
        return _ownApiUrl;
    // The desktop's web orders go to the centre's own order service.
    if (url.empty() && slot == CONFIG_URL_RECHARGE && !_ownApiUrl.empty())
        return _ownApiUrl + "/v2/Recharge/WebOrder";
    // The closing slashes are cut first so that exactly one slash stands between the address and
    // the query.
    if (url.empty() && slot == CONFIG_URL_AUTOUPDATE_CHECK && !_ownApiUrl.empty())
        return fmt::format("{}/{}", trimmedUrl(_ownApiUrl), kUpdateCheckQuery);
    return url;
}

bool LocalConfig::GetBoolConfig(ConfigBoolValues name) const {
    const bool fallback = !switchedOffByDefault(name);
    return userConfig().GetBoolDefault(userSwitchKey(name), fallback);
}

// userConfig() returns a separate object, so the change has to be saved to the file before
// GetBoolConfig can see it. The value is written as 1 or 0.
void LocalConfig::WriteUserBoolConfig(ConfigBoolValues name, bool value) {
    auto config = userConfig();
    config.SetInt(userSwitchKey(name), value);
    config.Save();
}

int LocalConfig::GetUInt32Config(ConfigUInt32Values name) const {
    // This one value belongs to the deployment and comes from the settings; the others are looked
    // up per user and fall back to 0.
    if (name == CONFIG_UINT32_UI_BEHAVE)
        return _settings.GetIntDefault("App.UiBehave", UI_BEHAVE_BOTH);
    return userConfig().GetIntDefault(fmt::format("Host.Value{}", static_cast<int>(name)), 0);
}

bool LocalConfig::HasSwitchOption(HallConstants::SwitchOption bit) const {
    // For a mask of several bits, one set bit is enough to answer yes.
    return (_switchOptions & static_cast<std::uint64_t>(bit)) != 0;
}

std::string LocalConfig::GetSetting(std::string_view name) const {
    return _settings.GetStringDefault(fmt::format("Settings.{}", name));
}

int LocalConfig::GetAppId() const {
    return _settings.GetIntDefault("App.AppId", 0);
}

int LocalConfig::GetGameId() const {
    return _settings.GetIntDefault("App.OnlyGameId", 0);
}

std::string LocalConfig::GetAppName() const {
    return _settings.GetStringDefault("App.AppName");
}

// The pointer leads into the catalogue, not to a copy; an unknown room gives null.
const RoomInfo* LocalConfig::GetRoom(int roomId) const {
    const auto found = _catalogue.rooms.find(roomId);
    return found == _catalogue.rooms.end() ? nullptr : &found->second;
}

std::string LocalConfig::GetCurrentUserDir() const {
    // Before a login the id is 0, so switches written then land in the folder "users/0" and do not
    // follow the user who logs in later.
    const UserId user = theMyself ? theMyself->GetId() : 0;
    const auto folder = _dataFolder / "users" / std::to_string(user);
    // Made on every call, so that callers can write into the folder straight away. The closing
    // slash lets them append a file name.
    makeFolder(folder);
    return folder.string() + "/";
}

// Built anew for each use, because the folder depends on who is logged in at that moment.
Config LocalConfig::userConfig() const {
    Config config;
    config.SetSource(Path(GetCurrentUserDir()) / "host.ini");
    return config;
}

std::vector<AccountRecord> LocalConfig::GetAccountList() const {
    const auto text = _secrets.getString(kAccountsKey);
    if (text.empty())
        return {};
    auto accounts = decodeJsonText<std::vector<AccountRecord>>(text);
    if (accounts)
        return std::move(*accounts);
    // Kept aside, still sealed, so that the next saved account does not write over what was there.
    logWarning("the saved accounts could not be read and are kept aside");
    // The copy is written before the original is emptied, so a stop between the two steps loses
    // nothing. Emptying it also keeps the next call from reporting the same damage again.
    _secrets.setString(fmt::format("{}{}", kAccountsKey, kDamagedSuffix), text);
    _secrets.setString(kAccountsKey, "");
    return {};
}

std::optional<AccountRecord> LocalConfig::FindAccount(UserId user) const {
    for (auto& account : GetAccountList())
        if (account.userId == user)
            return account;
    return std::nullopt;
}

// An empty name matches nobody, even if an account was saved without a name.
std::optional<AccountRecord> LocalConfig::FindAccount(std::string_view userName) const {
    for (auto& account : GetAccountList())
        if (!userName.empty() && account.userName == userName)
            return account;
    return std::nullopt;
}

// SaveAccount puts the latest account first, so the front of the list is the last login.
std::optional<AccountRecord> LocalConfig::GetLastLoginAccount() const {
    auto accounts = GetAccountList();
    return accounts.empty() ? std::nullopt : std::optional(std::move(accounts.front()));
}

// The first match is also the most recent one of this type, since the list runs from newest to
// oldest.
std::optional<AccountRecord> LocalConfig::GetLastLoginAccountByType(LoginType type) const {
    for (auto& account : GetAccountList())
        if (account.loginType == type)
            return account;
    return std::nullopt;
}

void LocalConfig::SaveAccount(const AccountRecord& account) {
    auto accounts = GetAccountList();
    // The old entry goes before the new one is put in front, so a user appears once: saving B into
    // A, B, C gives B, A, C.
    std::erase_if(accounts, [&](const AccountRecord& saved) { return saved.userId == account.userId; });
    accounts.insert(accounts.begin(), account);
    saveAccounts(accounts);
}

void LocalConfig::RemoveAccount(UserId user) {
    auto accounts = GetAccountList();
    std::erase_if(accounts, [&](const AccountRecord& saved) { return saved.userId == user; });
    saveAccounts(accounts);
}

void LocalConfig::saveAccounts(const std::vector<AccountRecord>& accounts) {
    // An empty list is stored as an empty text, which GetAccountList takes as no accounts without
    // trying to decode it.
    _secrets.setString(kAccountsKey, accounts.empty() ? std::string() : jsonText(Json(accounts)));
}

} // namespace veruvu::local
