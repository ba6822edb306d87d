#pragma once

#include "base/Files.h"
#include "base/Service.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veruvu {
struct Myself;
struct RoomInfo;
} // namespace veruvu
namespace veruvu::local {

class Store;
class Users;
class ReadyAccounts;
class Ledger;
class LocalConfig;
class SealedSecrets;
struct Catalogue;
class LocalPlazaSession;
class LocalPlazaController;
class LocalObjectMgr;
class LocalAppDelegate;
class LocalAnalytics;
class LocalRoomController;
class CentreGuard;
class LocalWebApi;
class FaultyNetwork;
class AccountServices;
class LoginServices;
class LocalDevice;
class MatchHouse;
class LocalSessionMgr;
class AnswerChaos;

class Keyring;

/// Where the centre keeps its state, the operator's settings, and the program's version.
struct CentreSetup {
    Path dataFolder;
    std::optional<Path> configFile;
    /// What the app shell and the plaza report as the installed app's, the hall program's and the shipped
    /// resources' version: they are all this one program.
    std::string appVersion;
    /// Where the install key is kept, where it answers; else in the data folder.
    Keyring* keyring = nullptr;
};

/// The local centre's core: one store, one ledger, the users, the content, the host objects on them and
/// the web API over real HTTP. It owns them all; the host's handles point at them while it lives.
class ComputerHorns;

class LocalCentre {
public:
    /// Throws when the data folder cannot hold the store or the content is broken.
    explicit LocalCentre(const CentreSetup& setup);
    ~LocalCentre();
    LocalCentre(const LocalCentre&) = delete;
    LocalCentre& operator=(const LocalCentre&) = delete;

    /// Points the host's `the...` handles at the centre's objects until the scope ends, and puts the way
    /// to the web API, where tests make answers go wrong, in front of the network client bound now.
    void bindHandles(ServiceScope& scope);

    Store& store() { return *_store; }
    Users& users() { return *_users; }
    Ledger& ledger() { return *_ledger; }
    const Catalogue& catalogue() const { return *_catalogue; }
    LocalConfig& config() { return *_config; }
    LocalPlazaController& plazaController() { return *_controller; }
    LocalAppDelegate& appDelegate() { return *_appDelegate; }
    LocalWebApi& web() { return *_web; }
    /// Spoils web and room answers at random once switched on; for tests and the monkey.
    AnswerChaos& chaos() { return *_chaos; }
    AccountServices& accounts() { return *_accounts; }
    MatchHouse& matches();
    LocalSessionMgr& matchSessions();
    /// Also hears every SMS that the centre sends, which the device shows as a banner; for tests.
    using SmsSink = std::function<void(const std::string& number, const std::string& text)>;
    void showSmsWith(SmsSink sink) { _smsShown = std::move(sink); }
    LocalDevice& device() { return *_device; }
    const LoginServices& login() const { return *_login; }

private:
    struct Objects;

    void startWebApi();
    /// Takes the match house's change of a room into the plaza's record of it.
    void updateRoom(const RoomInfo& room);

    std::unique_ptr<Catalogue> _catalogue;
    std::unique_ptr<SealedSecrets> _secrets;
    std::unique_ptr<LocalConfig> _config;
    std::unique_ptr<Store> _store;
    std::unique_ptr<Ledger> _ledger;
    std::unique_ptr<Users> _users;
    std::unique_ptr<ReadyAccounts> _readyAccounts;
    std::unique_ptr<Myself> _myself;
    std::unique_ptr<Objects> _objects;
    LocalPlazaController* _controller = nullptr;
    LocalAppDelegate* _appDelegate = nullptr;
    std::unique_ptr<LocalDevice> _device;
    std::unique_ptr<CentreGuard> _guard;
    std::unique_ptr<LoginServices> _login;
    /// Outlives the web API, whose faults fall back on it.
    std::unique_ptr<AnswerChaos> _chaos;
    std::unique_ptr<LocalWebApi> _web;
    std::unique_ptr<FaultyNetwork> _network;
    std::unique_ptr<AccountServices> _accounts;
    std::unique_ptr<ComputerHorns> _horns;
    SmsSink _smsShown;
};

} // namespace veruvu::local
