#pragma once

#include "base/Tracked.h"
#include "host/Rooms.h"
#include "local/host/Centre.h"

namespace veruvu::local {

class LocalGameAppRuntime;

/// The hall's side of room entry: it checks the player's wealth against the room, picks the room of a
/// fast start, and starts the room's game through the runtime. The room's own session and its table
/// belong to the room side of the centre.
class LocalRoomController final : public RoomController, public Tracked {
public:
    LocalRoomController(Centre centre, LocalGameAppRuntime& runtime) : _centre(centre), _runtime(runtime) {}

    /// The room that the last entry passed its checks for.
    std::optional<int> enteredRoom() const { return _entered; }

    void EnterRoom(const RoomInfo& room) override;
    void FastStartGame(const GameTreeNode& game) override;
    void TryEnterRoom(const GameTreeNode& room) override;
    void Reset() override { _entered.reset(); }

    /// What a private table was opened with.
    struct BoxSettings {
        int code = 0;
        int gameId = 0;
        int rounds = 0;
        int baseScore = 1;
        int chairCount = 0;
        /// The game's options text, which may name the seats and the play.
        std::string options;
        bool ownedByMe = false;
    };
    /// Seats the player at the private table in the game's private-table room.
    void enterGameBox(const BoxSettings& box);
    /// What the player is told of a game that this app cannot play; nothing for one that it can.
    std::optional<std::string> unplayable(int gameId) const;
    /// Starts the game on a room session that the hall keeps, such as a match room's.
    void startOnSession(int gameId, RoomSession& session);

private:
    /// The richest room of the game that the wealth admits; none when it admits none.
    const RoomInfo* pickRoom(int gameId, Amount wealth) const;
    void later(Callback callback);
    void startGame(const RoomInfo& room);
    void toast(const std::string& text);
    /// A private table that has ended or was dismissed leaves the store and its owner's list.
    void removeGameBox(int boxCode);

    Centre _centre;
    LocalGameAppRuntime& _runtime;
    std::optional<int> _entered;
};

} // namespace veruvu::local
