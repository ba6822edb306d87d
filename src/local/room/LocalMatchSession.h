#pragma once

#include "local/room/LocalSessionBase.h"
#include "local/room/MatchHouse.h"

namespace veruvu::local {

/// The session of a match room, as a match room daemon of the hall keeps one: it logs in as the plaza's
/// user, signs up and quits, hears the runs of its room, and holds the table of the run the player plays
/// in. Every report comes on a later frame. It can be dropped, as a lost network does.
class LocalMatchSession final : public LocalSessionBase, public Tracked {
public:
    LocalMatchSession(MatchHouse& house, Myself& myself, int roomId);
    ~LocalMatchSession() override;

    // What the house tells its sessions.
    void statusChanged(const MatchInstance& run);
    void userChanged(RoomUser user, int field);
    void message(int type, int flags, const std::string& text);
    void runStarted();
    void runEnded(int place);
    void drop();

    void Connect() override;
    void Close() override;
    bool IsClosed() const override { return !_connected; }
    void SendLogin(UserId user, std::string_view passwordDigest, std::string_view) override {
        logIn(user, RoomProof::Password, passwordDigest);
    }
    void SendLoginWithToken(UserId user, std::string_view token, std::string_view) override {
        logIn(user, RoomProof::Token, token);
    }
    void SendThirdPlatformLogin(UserId user, int, std::string_view token, std::string_view) override {
        logIn(user, RoomProof::Token, token);
    }
    void SendGuestLogin(std::string_view serial) override { logIn(0, RoomProof::GuestSerial, serial); }

    int GetId() const override { return _roomId; }
    const GameRoom* GetGameRoom() const override { return &_room; }
    const RoomUser* GetMyself() const override { return _me ? &*_me : nullptr; }
    GameFrame& GetGameFrame() override;
    UnixTime GetServerTime() const override;
    int GetNetworkLag() const override { return 0; }

    void SendUserSignMatch() override;
    void SendQuitMatch() override;
    void SendMatchTable() override {}
    void SendConfirmEntryMatch() override {}
    void SendSysSync() override {}
    void SendSitdown(int tableId, int chairId, std::string_view password) override;
    void SendDismissBox() override {}
    void SendUpdateGeolocation(double, double) override {}
    void setMyGender(Gender gender) override;

private:
    void later(std::function<void()> work);
    void logIn(UserId claimed, RoomProof proof, std::string_view secret);
    bool loggedIn() const { return _connected && _me.has_value(); }
    void answerSitDown();

    MatchHouse& _house;
    Myself& _myself;
    int _roomId;
    GameRoom _room;
    std::optional<RoomUser> _me;
    bool _connected = false;
    /// The game asked for its seat before the run began; it gets it at the start.
    bool _sitPending = false;
    /// The frame of a game outside any run, which deals nothing.
    RoomTable _idle;
};

/// Makes the sessions of the centre's match rooms.
class LocalSessionMgr final : public SessionMgr {
public:
    LocalSessionMgr(MatchHouse& house, Myself& myself) : _house(house), _myself(myself) {}

    std::shared_ptr<RoomSession> CreateRoomSession(const RoomInfo& room) override;
    void RemoveRoomSession(int roomId) override { _sessions.erase(roomId); }
    /// The session made last for the room, while someone keeps it.
    LocalMatchSession* session(int roomId) const;

private:
    MatchHouse& _house;
    Myself& _myself;
    std::map<int, std::weak_ptr<LocalMatchSession>> _sessions;
};

} // namespace veruvu::local
