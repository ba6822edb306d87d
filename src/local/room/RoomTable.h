#pragma once

#include "base/Tracked.h"
#include "engine/core/Scheduler.h"
#include "host/Rooms.h"
#include "local/room/TableReferee.h"

#include <functional>
#include <memory>

namespace veruvu::local {

/// How a room's tables are run.
struct TableRules {
    int seats = 5;
    bool privateTable = false;
    /// How long a seated player may wait before being ready; kicked after it, except at private tables.
    double readySeconds = 30;
};

/// The local player's table in a room: the chairs and who sits on them, readiness and its time limit,
/// chat, kicks, and the game messages between the player and the referee. Every report to the player
/// comes on a later frame, as from a server.
class RoomTable final : public GameFrame, public Tracked {
public:
    static constexpr int kNotReadyKick = 13;
    static constexpr std::size_t kMaxChatBytes = 512;

    RoomTable(TableRules rules, RoomUser me, std::unique_ptr<TableReferee> referee);

    /// The referee the table plays with; a table without one takes no game messages.
    void setReferee(std::unique_ptr<TableReferee> referee) { _referee = std::move(referee); }
    /// Seats the local player on a free chair. False when none is free.
    bool sitDown();
    /// Announces the seated player to the player, and sends the table's state unasked.
    void arrive();
    /// Seats another player, such as a computer opponent, on a free chair.
    bool seatOther(RoomUser user);
    /// Takes the local player off the table without a word to the player, as leaving the game does.
    void leaveQuietly();
    const TableRules& rules() const { return _rules; }

    const RoomUser& GetMyself() const override { return _me; }
    const GameTable* GetTable() const override { return _seated ? &_table : nullptr; }
    int GetGameScene() const override { return _phase; }
    void SetGameScene(int phase) override { _phase = phase; }
    int GetCurrentRound() const override { return _round; }

    void SendGamePacket(const GamePacket& packet) override;
    void SendFrameInit(const GamePacket& packet) override;
    void SendGetReady() override;
    void SendStandUpReq(std::string_view text) override;
    void SendStandUpAns(int requestingChair, bool agree) override;
    void SendSafeStandUp() override;
    void SendUserChat(std::string_view text) override;

private:
    void later(std::function<void()> work);
    void sendScene();
    void deliverOutbox();
    void unseat(std::optional<int> kickReason);
    void startReadyClock();
    void setMyStatus(RoomUser::Status status);
    std::optional<int> freeChair() const;

    TableRules _rules;
    RoomUser _me;
    std::unique_ptr<TableReferee> _referee;
    GameTable _table;
    bool _seated = false;
    int _phase = 0;
    int _round = 0;
    Timer _readyClock;
};

} // namespace veruvu::local
