#pragma once

#include "base/Json.h"
#include "local/host/Centre.h"
#include "local/room/RoomTable.h"

#include <optional>
#include <string>
#include <vector>

namespace veruvu::local {

/// What a private table of the card game is played with, read from its options text: pairs of key, "=" and
/// a value joined by ",". Unknown keys and bad values leave the defaults.
struct BoxOptions {
    std::optional<int> seats;
    bool a23Link = false;
    bool bombDouble = false;
};
BoxOptions parseBoxOptions(std::string_view options);

/// Who pays a table's diamonds: its owner, or each player a share.
enum class BoxPayRule : int { Owner = 0, EachPlayer = 1 };

/// The most rounds that a table can be opened for; the dearest price is for them.
inline constexpr int kMostBoxRounds = 12;

/// The diamonds that one payer pays for a table of that many rounds.
Amount boxPrice(int rounds, BoxPayRule rule);

/// A private table that has played at least one round, as it ends.
struct BoxTableLog {
    int boxCode = 0;
    int gameId = 0;
    /// The nickname on each chair.
    std::vector<std::string> players;
    std::vector<PlayedRound> rounds;
};

/// The private tables' own part of the store: who paid for which table, and the records of the tables played.
/// Every charge goes through the ledger, once per table and payer.
class PrivateTables {
public:
    static constexpr std::string_view kShortOfDiamonds = "钻石不足，请先充值";

    explicit PrivateTables(const Centre& centre) : _centre(centre) {}
    /// Makes the tables of private-table play when they are missing.
    static void addTables(Store& store);

    /// Keeps who pays for a new table.
    void setRules(Transaction& transaction, int boxCode, int rounds, BoxPayRule rule);
    /// What a player owes for a table before its first round: its owner the whole price, or a share when
    /// each player pays; anyone else a share when each player pays, else nothing. Nothing once paid.
    Amount dueFrom(Transaction& transaction, UserId player, int boxCode, bool owner) const;
    /// Charges what `dueFrom` says, once; false, and nothing charged, when the diamonds are short.
    [[nodiscard]] bool charge(UserId player, int boxCode, bool owner);
    /// 0 for a table that its owner pays for, also for one that this part of the store does not know.
    int payRuleOf(int boxCode) const;
    /// The computer player's table, opened again whenever it has ended.
    int ensureComputerTable(Transaction& transaction);

    void recordFinished(UserId player, const BoxTableLog& log);
    /// The records of the tables that the player finished, of these games, after the record `after`: the
    /// newest first, with the id of the newest; none when there is none.
    std::pair<std::vector<Json>, std::optional<std::int64_t>>
    recordsAfter(UserId player, const std::vector<int>& games, std::int64_t after) const;
    /// The round that a replay's save id names, as the text of its replay file; none when the player has
    /// no such round.
    std::optional<std::string> replayOf(UserId player, int gameId, std::string_view saveId) const;

    /// The id of a round's replay: one plain file name.
    static std::string saveIdOf(int boxCode, UnixTime began, int round);

private:
    Centre _centre;
};

} // namespace veruvu::local
