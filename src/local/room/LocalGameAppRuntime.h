#pragma once

#include "base/Tracked.h"
#include "host/Rooms.h"
#include "local/room/LocalRoomSession.h"

#include <functional>

namespace veruvu::local {

/// Makes the referee of a new table.
using RefereeFactory = std::function<std::unique_ptr<TableReferee>(const TableRules&)>;

/// Starts the game of a room in this process, on a fresh room session, and ends it again: on exit it
/// raises the exit event and has the plaza controller switch to the hall.
class LocalGameAppRuntime final : public GameAppRuntime, public Tracked {
public:
    static constexpr std::string_view kNoPlayback = "该游戏暂不支持回放";

    explicit LocalGameAppRuntime(PlazaSession& plaza) : _plaza(plaza) {}

    /// Who judges the hands at the tables of the games started from now on; the card game's referee
    /// unless a test says otherwise.
    void setRefereeFactory(RefereeFactory factory) { _referees = std::move(factory); }
    /// Enters the room and runs the entry of the game module of its folder word; the player's hands are
    /// booked in the wallet. False when no such module is built in, or the game could not be started.
    bool startGame(std::string_view folder, GameRoom room, int roomId, TableRules rules, RoomUser me,
                   TableWallet wallet = {});
    /// Runs the game module of the folder word on a session that someone else keeps, such as a match
    /// room's; `alive` expires with the session.
    bool startOnSession(std::string_view folder, RoomSession& session, std::weak_ptr<const void> alive);
    /// The referee of a new table of the games started from now on.
    std::unique_ptr<TableReferee> makeReferee(const TableRules& rules) const;
    /// The player chose another gender: the table of the running game tells everyone at it.
    void setMyGender(Gender gender);

    PlazaSession& GetPlazaSession() override { return _plaza; }
    bool IsStarted() const override { return _started; }
    RoomSession* GetRoomSession() override;
    void StartCustomRoomScene(const GameAppInfo& app, const GameTreeNode& game) override;
    void StartReplay(const GameAppInfo& app, std::string_view file) override;
    void Exit() override;
    void _Reset() override;

private:
    void endGame(bool backToHall);
    bool runEntry(std::string_view folder, int roomId);

    PlazaSession& _plaza;
    RefereeFactory _referees;
    /// Kept after an exit until the next start: the play scene's release still clears callbacks on it.
    std::unique_ptr<LocalRoomSession> _session;
    /// The session before, which a previous game that is still being released may yet touch.
    std::unique_ptr<LocalRoomSession> _retired;
    /// A session kept elsewhere that the game runs on instead, while it lives.
    RoomSession* _external = nullptr;
    std::weak_ptr<const void> _externalAlive;
    bool _started = false;
};

} // namespace veruvu::local
