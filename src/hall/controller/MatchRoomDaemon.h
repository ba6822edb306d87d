#pragma once

#include "hall/mgrs/HallDataMgr.h"
#include "host/Rooms.h"

#include <memory>
#include <optional>
#include <string>

namespace veruvu {

class Node;

/// The hall's controller of one match room, one per room for the time of a plaza login. It keeps a room
/// session of its own, logs in on it with the plaza's credentials, signs the player up and out, decides when
/// a match about to start may be entered, starts the match's game on that session, reconnects by itself after
/// a drop while the player is signed up, and relays every room event on the hall's event bus. It opens the
/// match's dialogs and its floating countdown through the screen openers.
class MatchRoomDaemon final : public MatchDaemon, public std::enable_shared_from_this<MatchRoomDaemon> {
public:
    static constexpr std::string_view kTimerPrefix = "MatchTimerLayer";

    explicit MatchRoomDaemon(const RoomInfo& room);
    ~MatchRoomDaemon() override;
    MatchRoomDaemon(const MatchRoomDaemon&) = delete;
    MatchRoomDaemon& operator=(const MatchRoomDaemon&) = delete;
    /// The hall data's maker of daemons.
    static std::shared_ptr<MatchDaemon> make(const RoomInfo& room);

    void connect();
    /// The tap on the match in the list.
    void signMatch();
    /// True when the sign-up was sent.
    bool sign();
    void quit();
    bool canSignMatch() const;
    bool isSignedMatch() const;
    /// True when the entry was confirmed and the game asked to start.
    bool confirmEntryMatch();
    void startApp();
    void addMatchTimer() override;
    void removeMatchTimer();
    /// Drops the session and every subscription; the daemon stays in the hall data, deaf.
    void reset() override;

    RoomSession* getRoomSession() const { return _roomSession.get(); }
    const RoomInfo& geRoomInfo() const { return *_roomInfo; }
    const std::optional<MatchInstance>& getCurrentInstance() const { return _currentInstance; }
    HallConstants::MatchStage getMatchStage() const { return _roomInfo->GetMatchStage(); }
    const std::string& getRewardDetail() const { return _roomInfo->GetRewardDetail(); }
    const std::string& getMatchDetail() const { return _roomInfo->GetMatchDetail(); }
    const std::string& matchName() const { return _matchName; }
    std::optional<std::string> getMatchTimer() const override { return _matchTimerName; }
    void setTimerLastMatchInstance(const MatchInstance& instance);
    std::optional<MatchInstance> getTimerLastMatchInstace() const;

    int roomId() const override { return _roomInfo->GetId(); }
    void setMatchName(std::string_view name) override { _matchName = name; }
    void setSort(int sortKey) override { _sort = sortKey; }
    int getSort() const { return _sort; }
    void reconnectSigned() override;
    /// Reconnecting to a match the player is signed up for: a sign-up tap does nothing until the list
    /// clears it, and the next room data report instead of signing up.
    bool _isReConnect = false;
    bool _isRestartApp = false;

private:
    void buildSession();
    void bindSessionEvents();
    void bindMatchEvents();
    void subscribe();
    /// The run the daemon follows, from the room's data: the player's own while it takes sign-ups or
    /// plays, else the one that takes sign-ups. False when the room has none.
    bool chooseCurrentInstance();
    void onConnectSuccess();
    void onLoginError(int code, const std::string& message, int third);
    void onInfoInitFinished();
    void onSignAnswer(int code);
    void onQuitAnswer(int code);
    void onMatchStatus(const MatchInstance& instance);
    void onUserUpdate(const RoomUser& user);
    void onRoomMessage(int type, int flags, const std::string& text);
    void onConnectClosed();
    void onStartApp(bool started, int roomId);
    bool isEnterRoom() const;
    bool gameRunsHere() const;
    const MatchInfo* match() const;
    const RoomUser* roomUser() const;
    void setMatchTimerName();
    void openMatchPrepareLayer();
    void openMatchInfoLayer();
    void sendCanSign();

    RoomInfo _ownRoom;
    /// The host's record of the room when the daemon was made with it, else the copy.
    const RoomInfo* _roomInfo;
    std::shared_ptr<RoomSession> _roomSession;
    std::optional<MatchInstance> _currentInstance;
    bool _isConnect = false;
    bool _isStarting = false;
    bool _isSwitchGameApp = false;
    std::string _deviceId;
    std::string _matchName;
    int _sort = 0;
    std::optional<std::string> _matchTimerName;
    std::weak_ptr<Node> _timerLayer;
};

} // namespace veruvu
