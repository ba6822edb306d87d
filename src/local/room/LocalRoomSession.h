/*
 * Binds the room session's interface to one RoomTable that it owns. The table serves as the game
 * frame, holds the player's own record and queues delayed work, while the session keeps the room's
 * description, its id and the closed flag. All four logins lead to one logIn that looks at none of
 * their arguments, and the match requests lead to refuseMatch.
 */
#pragma once

#include "local/room/LocalSessionBase.h"
#include "local/room/RoomTable.h"

namespace veruvu::local {

/// The session of the room that the local player plays in. It answers on later frames; the room's game
/// runs on its table.
class LocalRoomSession final : public LocalSessionBase, public Tracked {
public:
    LocalRoomSession(GameRoom room, int roomId, TableRules rules, RoomUser me,
                     std::unique_ptr<TableReferee> referee);

    RoomTable& table() { return _table; }

    void Connect() override;
    // Closing only sets the flag that IsClosed reads; the table and the work already queued on it
    // are left alone, and Connect clears the flag again.
    void Close() override { _closed = true; }
    bool IsClosed() const override { return _closed; }
    void SendLogin(UserId, std::string_view, std::string_view) override { logIn(); }
    void SendLoginWithToken(UserId, std::string_view, std::string_view) override { logIn(); }
    void SendThirdPlatformLogin(UserId, int, std::string_view, std::string_view) override { logIn(); }
    void SendGuestLogin(std::string_view) override { logIn(); }

    int GetId() const override { return _roomId; }
    const GameRoom* GetGameRoom() const override { return &_room; }
    // The pointer leads into the table, so it must not outlive the session.
    const RoomUser* GetMyself() const override { return &_table.GetMyself(); }
    GameFrame& GetGameFrame() override { return _table; }
    UnixTime GetServerTime() const override;
    int GetNetworkLag() const override { return 0; }

    void SendUserSignMatch() override { refuseMatch(); }
    void SendQuitMatch() override { refuseMatch(); }
    void SendMatchTable() override { refuseMatch(); }
    void SendConfirmEntryMatch() override { refuseMatch(); }
    void SendSysSync() override {}
    void SendSitdown(int tableId, int chairId, std::string_view password) override;
    void SendDismissBox() override;
    void SendUpdateGeolocation(double latitude, double longitude) override;
    void setMyGender(Gender gender) override { _table.setMyGender(gender); }

private:
    /// Reports go out on the player's connection to the table.
    void later(std::function<void()> work) { _table.later(std::move(work)); }
    // Whether the player hears is asked at the moment of raising, so a report queued while they
    // were connected is dropped if they no longer are.
    template <class... Payload>
    void tell(Event<Payload...> event, PayloadOf<Payload>... payload) const {
        if (_table.heard())
            raise(event, payload...);
    }
    void logIn();
    void refuseMatch();

    GameRoom _room;
    int _roomId;
    RoomTable _table;
    bool _closed = false;
};

} // namespace veruvu::local
