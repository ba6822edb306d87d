#pragma once

#include "engine/core/Scheduler.h"
#include "local/host/ObjectMgr.h"
#include "local/host/PlazaSession.h"

namespace veruvu::local {

/// Logs in to the plaza and keeps the games' packages. A login answers on later frames: success first,
/// then on frames of their own the tree announcement, the tree, the system messages, the counts, the
/// signed matches and the end of the plaza's start. A failed login hides the waiting layer and toasts.
class LocalPlazaController final : public PlazaController, public Tracked {
public:
    LocalPlazaController(Centre centre, LocalPlazaSession& session, LocalObjectMgr& objects);

    void connectPlaza() override;
    void loginPlaza() override;
    bool isPlazaInitFinished() const override { return _initFinished; }
    int getReconnectTimes() const override { return kNoReconnection; }
    void saveAccount() override;
    void setUserInfoForPlugin() override {}
    std::string getSerialId(std::string_view macAddress) const override;
    std::string getUserPassword(std::string_view password) const override;
    /// Tells the unread letters of the user who has logged in; without it a login reports none.
    void countUnreadLettersWith(std::function<int(Transaction&, UserId)> count) {
        _unreadLetters = std::move(count);
    }

    std::string getVersion() const override;
    PlazaAppInfo getPlazaAppInfo() const override;
    bool is64bit() const override { return sizeof(void*) == 8; }
    const GameAppInfo* getGameAppInfo(int gameId) override;
    void checkUpdateGame(int gameId) override;
    void updateGameApp(const GameAppInfo& app) override;
    void resetRemoteAssets() override;
    /// Makes the downloads that start from now on break off when they reach that percent, as on a lost
    /// connection; nothing lets them finish again.
    void breakDownloadsAt(std::optional<int> percent) { _breakDownloadsAt = percent; }

    void setSelectGameId(int gameId) override { _selectedGame = gameId; }
    int selectedGameId() const { return _selectedGame; }
    void tryCreateGameBox(int gameId, int rounds, int baseScore, std::string_view options, int duration,
                          int payRule, int chairCount, bool canStart) override;
    void tryEnterGameBox(int boxCode) override;
    int getBoxId() const override { return _boxId; }
    void swithToHallScene() override;

    /// Ends the login; the next one starts afresh.
    void logout();

    /// How the games' packages start on a room session that the hall keeps, such as a match room's.
    using SessionStarter = std::function<void(int gameId, RoomSession& session)>;
    void setSessionStarter(const SessionStarter& start);
    /// Which match rooms the user is signed up for, as the login tells the hall.
    void setSignedRooms(std::function<std::vector<int>(UserId)> signedRooms) {
        _signedRooms = std::move(signedRooms);
    }

private:
    /// Seats the player at the table of that code, after its diamonds are paid; reports a refusal.
    void enterGameBoxNow(int boxCode);
    static constexpr int kNoReconnection = -1;

    int unreadLetters(UserId user) const;

    struct Outcome {
        std::optional<UserId> user;
        std::string failure;
    };
    Outcome authenticate(Transaction& transaction);
    /// Checks the credentials and reads the player whole, in one transaction. Throws DamagedRow when the
    /// player's record cannot be read.
    Outcome logIn(Myself& myself);
    void attemptLogin(int generation);
    void refuse(std::string_view text);
    /// Runs the steps one a frame, as long as no other login has started.
    void runSteps(int generation, std::vector<Callback> steps, std::size_t next);
    void advanceDownload(int gameId, std::optional<int> breakAt);

    Centre _centre;
    LocalPlazaSession& _session;
    LocalObjectMgr& _objects;
    std::map<int, GameAppInfo> _apps;
    std::function<std::vector<int>(UserId)> _signedRooms;
    std::map<int, Timer> _downloads;
    std::optional<int> _breakDownloadsAt;
    int _generation = 0;
    bool _initFinished = false;
    int _selectedGame = 0;
    int _boxId = 0;
    std::function<int(Transaction&, UserId)> _unreadLetters;
};

} // namespace veruvu::local
