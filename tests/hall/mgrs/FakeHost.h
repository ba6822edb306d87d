/*
 * These fakes stand in for the host application around the hall, so that its logic runs without a
 * server, a device or a real dialog. Calls from the hall either write a line to the shared
 * Journal, return a value from a public field, or do nothing. In the other direction a test plays
 * the host: it raises events, fires stored callbacks or answers a message box. Several fakes
 * append to one Journal, which makes the order of calls across them testable. They hold it by
 * reference, so it must be constructed before them and outlive them.
 */
#pragma once

#include "base/Text.h"
#include "engine/net/Http.h"
#include "hall/core/VqApiClient.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Phone.h"
#include "host/Plaza.h"
#include "host/Popups.h"
#include "host/Rooms.h"
#include "support/AccountlessHostConfig.h"

#include <string>
#include <vector>

namespace veruvu::testing {

/// What the hall asked of the host and of its neighbours, in order, one line a call.
using Journal = std::vector<std::string>;

// Of the many requests a session can send, the bank wealth query and the quest share are noted;
// the others are swallowed. A test that needs to see another one must make it write to the journal
// first.
class FakePlazaSession final : public PlazaSession {
public:
    // The using-declaration below makes raise callable from tests, which is how they deliver
    // server events to the hall.
    explicit FakePlazaSession(Journal& journal) : _journal(journal) {}
    using EventSource::raise;

    int GetNetworkLag() const override { return 0; }
    void SendSysSync() override {}
    void SendModifyPassword(std::string_view, std::string_view) override {}
    void SendModifyNickname(std::string_view) override {}
    void SendModifyProfile(const PropertyData&) override {}
    void SendGetUserBankWealth(UserId user) override {
        note("SendGetUserBankWealth " + std::to_string(user));
    }
    void SendCheckBankPassInit(UserId) override {}
    void SendLoginBank(std::string_view, VerifyType) override {}
    void SendDepositWealth(Amount) override {}
    void SendWithdrawWealth(std::string_view, Amount, VerifyType) override {}
    void SendModifyBankPass(std::string_view, std::string_view) override {}
    void SendBuyMallItem(int, int, PayType) override {}
    void SendBuyItemPacket(int, int) override {}
    void SendSpeakOverAll(std::string_view) override {}
    void SendUpdateBoxList() override {}
    void SendQuestShareWechat(int questId) override {
        note("SendQuestShareWechat " + std::to_string(questId));
    }

private:
    void note(std::string line) { _journal.push_back(std::move(line)); }
    Journal& _journal;
};

// Plays the plaza's connection and its game updates. Games are unknown until a test puts them in
// apps, and the plaza counts as initialised from the start.
class FakePlazaController final : public PlazaController {
public:
    explicit FakePlazaController(Journal& journal) : _journal(journal) {}
    using EventSource::raise;

    void connectPlaza() override { _journal.push_back("connectPlaza"); }
    void loginPlaza() override {}
    bool isPlazaInitFinished() const override { return true; }
    int getReconnectTimes() const override { return -1; }
    void saveAccount() override { _journal.push_back("saveAccount"); }
    void setUserInfoForPlugin() override {}
    std::string getSerialId(std::string_view) const override { return {}; }
    std::string getUserPassword(std::string_view) const override { return {}; }
    std::string getVersion() const override { return "1.0.0"; }
    bool is64bit() const override { return wide; }
    PlazaAppInfo getPlazaAppInfo() const override { return {}; }
    // Returns a pointer into the map, not a copy. Entries of a std::map stay where they are when
    // others are added, so a test may change a record later and the hall sees the change at its
    // next look.
    const GameAppInfo* getGameAppInfo(int gameId) override {
        return apps.contains(gameId) ? &apps.at(gameId) : nullptr;
    }
    // Only notes the request and leaves appUpdateChecked as it was; a test sets that flag itself
    // to play a finished check.
    void checkUpdateGame(int gameId) override {
        _journal.push_back("checkUpdateGame " + std::to_string(gameId));
    }
    void updateGameApp(const GameAppInfo& app) override {
        _journal.push_back("updateGameApp " + std::to_string(app.gameId));
    }
    void resetRemoteAssets() override {}
    void setSelectGameId(int gameId) override {
        _journal.push_back("setSelectGameId " + std::to_string(gameId));
    }
    void tryCreateGameBox(int, int, int, std::string_view, int, int, int, bool) override {}
    void tryEnterGameBox(int code) override { _journal.push_back("tryEnterGameBox " + std::to_string(code)); }
    int getBoxId() const override { return 0; }
    void swithToHallScene() override {}

    std::map<int, GameAppInfo> apps;
    // The answer of is64bit(), which a test may change before the hall asks.
    bool wide = true;

private:
    Journal& _journal;
};

// Notes which room or game the hall tries to start, without entering anything. EnterRoom writes
// the room's id, while FastStartGame writes the data field of the tree node.
class FakeRoomController final : public RoomController {
public:
    explicit FakeRoomController(Journal& journal) : _journal(journal) {}
    using EventSource::raise;

    void EnterRoom(const RoomInfo& room) override {
        _journal.push_back("EnterRoom " + std::to_string(room.id));
    }
    void FastStartGame(const GameTreeNode& game) override {
        _journal.push_back("FastStartGame " + std::to_string(game.data));
    }
    void TryEnterRoom(const GameTreeNode&) override {}
    void Reset() override {}

private:
    Journal& _journal;
};

// A game runtime in which no game ever runs: IsStarted() stays false and there is no room session.
// Tests use it to raise the runtime's events.
class FakeGameAppRuntime final : public GameAppRuntime {
public:
    using EventSource::raise;
    // Goes through the global service, so a session must be bound before anyone calls this.
    PlazaSession& GetPlazaSession() override { return *thePlazaSession; }
    bool IsStarted() const override { return false; }
    RoomSession* GetRoomSession() override { return nullptr; }
    void StartCustomRoomScene(const GameAppInfo&, const GameTreeNode&) override {}
    void StartReplay(const GameAppInfo&, std::string_view) override {}
    void Exit() override {}
    void _Reset() override {}
};

/// Keeps the callbacks by connection name, as the app shell does.
class FakeAppShell final : public AppDelegateBase {
public:
    explicit FakeAppShell(Journal& journal) : _journal(journal) {}

    // A second callback under the same name replaces the first, because both land in the same map
    // slot.
    void setCloseCallback(Callback callback, std::string_view name) override {
        keep(name, std::move(callback));
    }
    // Callbacks that take a text live in a map of their own. fire() does not reach them, so a test
    // calls them through texts.
    void setCustomFaceDownloadedCallback(TextCallback callback, std::string_view name) override {
        texts[std::string(name)] = std::move(callback);
    }
    void setAppDidEnterBackgroundCallback(Callback callback, std::string_view name) override {
        keep(name, std::move(callback));
    }
    void setAppWillEnterForegroundCallback(Callback callback, std::string_view name) override {
        keep(name, std::move(callback));
    }
    void setGameReplayDownloadedCallback(TextCallback callback, std::string_view name) override {
        texts[std::string(name)] = std::move(callback);
    }
    void setAppResetCallback(Callback callback, std::string_view name) override {
        keep(name, std::move(callback));
    }
    // The name may belong to either map, so both are cleared of it; an unknown name changes
    // nothing.
    void removeConnection(std::string_view name) override {
        plain.erase(std::string(name));
        texts.erase(std::string(name));
    }
    /// Calls the callback of that connection, if it is still there.
    void fire(const std::string& name) {
        // A name without a connection is passed over silently, which lets a test fire an event
        // after the hall has disconnected and check that nothing happens.
        if (plain.contains(name))
            plain.at(name)();
    }

    void login() override {}
    void logout() override {}
    void thirdPlatformLogin() override {}
    void tryClose() override {}
    void addNewScheme() override { _journal.push_back("addNewScheme"); }
    std::string getDeviceId() const override { return "device"; }
    std::string getVersion() const override { return version; }
    std::string getAppChannel() const override { return channel; }
    int getNetWorkStatus() const override { return network; }
    int getBatteryLevel() const override { return 100; }
    bool copyToClipboard(std::string_view) override { return true; }
    std::string loadFace(std::string_view, int) override { return {}; }
    void loadGameReplay(int, std::string_view) override {}
    void openWebDlg(std::string_view, ConfigWebDlgType) override {}
    std::string replaceUrl(std::string_view url) const override { return std::string(url); }

    std::map<std::string, Callback> plain;
    std::map<std::string, TextCallback> texts;
    std::string version = "2.0.0";
    std::string channel;
    // The status handed out by getNetWorkStatus(); a test may change it at any time, since it is
    // read on each call.
    int network = 1;

private:
    void keep(std::string_view name, Callback callback) { plain[std::string(name)] = std::move(callback); }
    Journal& _journal;
};

class FakeHostConfig final : public AccountlessHostConfig {
public:
    // The API domain is the one slot with an address, so requests built on it have a host part;
    // other slots give an empty text.
    std::string GetUrl(ConfigUrlIndex slot) const override {
        return slot == CONFIG_URL_API_DOMAIN ? "http://centre.test" : "";
    }
    /// The rooms of the plaza's game tree, as the host keeps them.
    const RoomInfo* GetRoom(int roomId) const override {
        // Asks the bound object manager, so a room added to FakeObjectMgr is visible here too
        // without being entered twice. Before one is bound the answer is null.
        return theObjectMgr ? theObjectMgr->GetRoom(roomId) : nullptr;
    }
    // Features are on unless a test lists them in switchedOff, so a test names just what it turns
    // off.
    bool GetBoolConfig(ConfigBoolValues name) const override { return !switchedOff.contains(name); }
    void WriteUserBoolConfig(ConfigBoolValues, bool) override {}
    int GetUInt32Config(ConfigUInt32Values name) const override {
        return name == CONFIG_UINT32_UI_BEHAVE ? uiBehave : 0;
    }
    // True when at least one bit of the mask is set in switchOptions.
    bool HasSwitchOption(HallConstants::SwitchOption bit) const override {
        return (switchOptions & bit) != 0;
    }
    std::string GetSetting(std::string_view name) const override {
        return name == "productSiteUrl" ? "https://veruvu.example" : "";
    }
    int GetAppId() const override { return 1; }
    std::string GetAppName() const override { return "Veruvu"; }
    HallConstants::AppEdition GetAppType() const override { return {}; }
    int GetGameId() const override { return 0; }
    bool IsOnlyGame() const override { return false; }
    std::string GetCurrentUserDir() const override { return userDir; }

    /// Ends with a separator.
    std::string userDir;
    int switchOptions = HallConstants::SWITCH_OPT_POPUP_HIDE;
    std::set<ConfigBoolValues> switchedOff;
    int uiBehave = UI_BEHAVE_DEFAULT;
};

// One object plays both the object manager and the script manager, and the harness binds it to
// both services. Tests fill games, rooms and sysMsgs directly; an id that is not there gives null.
class FakeObjectMgr final : public ObjectMgr, public ScriptMgr {
public:
    const GameTreeNode* GetGameTreeRoot() const override { return nullptr; }
    const GameInfo* GetGame(int gameId) const override {
        return games.contains(gameId) ? &games.at(gameId) : nullptr;
    }
    const RoomInfo* GetRoom(int roomId) const override {
        return rooms.contains(roomId) ? &rooms.at(roomId) : nullptr;
    }
    const ItemPrototype* FindItemPrototype(int) const override { return nullptr; }
    const std::map<int, ItemPrototype>& GetItemPrototypeMap() const override { return _items; }
    const std::vector<PlazaSysMsg>& GetPlazaSysMsgs() const override { return sysMsgs; }
    // The node's data field is taken as the room id, with no check that the node really is a room.
    const RoomInfo* GetRoomInfoPtr(const GameTreeNode& node) const override { return GetRoom(node.data); }
    const CategoryInfo* GetCategoryInfoPtr(const GameTreeNode&) const override { return nullptr; }

    std::map<int, GameInfo> games;
    std::map<int, RoomInfo> rooms;
    std::vector<PlazaSysMsg> sysMsgs;

private:
    std::map<int, ItemPrototype> _items;
};

// Plays the waiting layer and the message box. Nothing is drawn: what would have been shown is
// kept in fields, and the callbacks wait until a test runs them.
class FakePopups final : public WaitingLayer, public MessageBoxLayer {
public:
    void show(bool shown) override { waitingShown = shown; }
    // Keeps the callback but leaves waitingShown alone, so that flag tells about the plain
    // show(bool) calls alone.
    void showCancellable(double, EndCallback ended) override { cancellable = std::move(ended); }
    std::shared_ptr<Node> create() override { return nullptr; }
    // Every text is kept, but only the newest callback: a second box opened before an answer
    // replaces the first one's.
    void show(std::string_view text, int, ResultCallback closed) override {
        boxes.emplace_back(text);
        pending = std::move(closed);
    }
    std::shared_ptr<Node> create(std::string_view, int, ResultCallback) override { return nullptr; }
    /// The player answers the open box.
    void answer(HallConstants::MessageBoxResult result) {
        // The callback is taken out before it runs. It may therefore open another box, whose own
        // callback then stays pending, and a repeated answer does nothing.
        if (auto closed = std::exchange(pending, {}))
            closed(result);
    }

    // Starts as true, so a test that finds it false knows that the hall hid the layer.
    bool waitingShown = true;
    /// The callback of the waiting layer shown last with a cancel button.
    EndCallback cancellable;
    std::vector<std::string> boxes;
    ResultCallback pending;
};

// A secret store in memory. A key that was never set reads as an empty text, so callers cannot
// tell it from one stored empty.
class FakeSecrets final : public SecretStore {
public:
    std::string getString(std::string_view key) const override {
        return values.contains(std::string(key)) ? values.at(std::string(key)) : "";
    }
    void setString(std::string_view key, std::string_view value) override {
        values[std::string(key)] = value;
    }
    std::map<std::string, std::string> values;
};

/// The network as the hall's tests see it: each request is noted as "METHOD /path" and never answered.
class JournalingHttpClient final : public HttpClient {
public:
    explicit JournalingHttpClient(Journal& journal) : _journal(journal) {}

    void send(const HttpRequest& request, double, Completion done) override {
        _journal.push_back(request.method + " " + pathOfUrl(request.url));
        // The completion is kept, not called, so what it captured lives until this client is
        // destroyed.
        _unanswered.push_back(std::move(done));
    }
    // Stays 0 even while completions are held, since no answer to them will ever come.
    int pending() const override { return 0; }

private:
    Journal& _journal;
    std::vector<Completion> _unanswered;
};

} // namespace veruvu::testing
