/*
 * Prices private tables in diamonds, charges each payer once and keeps the finished tables for
 * later reading. The rules that setRules stores decide what dueFrom returns; charge takes that
 * amount and writes a payment row, which brings the next dueFrom down to 0. recordFinished files a
 * table as one JSON text per player, which recordsAfter lists and replayOf searches by the ids
 * from saveIdOf. Methods that take a Transaction work inside the caller's; the others open their
 * own.
 */
#include "local/room/PrivateTables.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "local/store/Ledger.h"

#include <array>

namespace veruvu::local {

namespace {

// The key of box_payments allows one payment per table and payer. AUTOINCREMENT never hands out an
// id twice, so a later record has a larger id, and recordsAfter can use the id as its reading
// position.
constexpr std::string_view kSchema = R"(
CREATE TABLE IF NOT EXISTS box_rules (
    box_code INTEGER PRIMARY KEY,
    pay_rule INTEGER NOT NULL,
    rounds INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS box_payments (
    box_code INTEGER NOT NULL,
    user_id INTEGER NOT NULL,
    diamonds INTEGER NOT NULL,
    PRIMARY KEY (box_code, user_id)
);
CREATE TABLE IF NOT EXISTS box_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER NOT NULL,
    game_id INTEGER NOT NULL,
    record TEXT NOT NULL
);
)";

constexpr std::string_view kTableCost = "private table";
constexpr UserId kComputerOwner = 0;
constexpr int kComputerGame = 299;
constexpr int kComputerRounds = 8;
// Read by parseBoxOptions as five seats, A23 link on and no doubling for bombs. The chair count
// stands again as a literal 5 in the INSERT of ensureComputerTable, so the two change together.
constexpr std::string_view kComputerOptions = "ChairCount=5,A23Link=1,BombDouble=0";
constexpr int kDefaultComputerCode = 888888;

/// The prices for 4, 8 and 12 rounds, as the rule screens show them.
constexpr std::array kRounds{4, 8, kMostBoxRounds};
// Both price lists share their index with kRounds, so the three arrays must keep the same length
// and order.
constexpr std::array<Amount, 3> kOwnerPrices{4, 7, 10};
constexpr std::array<Amount, 3> kSharePrices{1, 2, 3};

} // namespace

// Pieces are applied from left to right, so a repeated key takes its last valid value:
// "ChairCount=4,ChairCount=6" gives 6 seats.
BoxOptions parseBoxOptions(std::string_view options) {
    BoxOptions parsed;
    for (const auto& piece : split(options, ",")) {
        const auto equals = piece.find('=');
        if (equals == std::string::npos)
            continue;
        const auto key = piece.substr(0, equals);
        const auto value = parseInt(piece.substr(equals + 1));
        if (!value)
            continue;
        // A count outside 4 to 6 matches no branch: "ChairCount=7" leaves seats empty, which the
        // caller can tell apart from a given number.
        if (key == "ChairCount" && *value >= 4 && *value <= 6)
            parsed.seats = *value;
        else if (key == "A23Link" && (*value == 0 || *value == 1))
            parsed.a23Link = *value == 1;
        else if (key == "BombDouble" && (*value == 0 || *value == 1))
            parsed.bombDouble = *value == 1;
    }
    return parsed;
}

Amount boxPrice(int rounds, BoxPayRule rule) {
    // A count of rounds between the offered ones costs as the next larger one.
    std::size_t index = 0;
    // Stops at the last index, so a count above 12 costs as 12 does. Five rounds pass 4 but not 8,
    // which gives index 1: 7 diamonds for the owner, or 2 for a share.
    while (index + 1 < kRounds.size() && rounds > kRounds[index])
        ++index;
    return rule == BoxPayRule::Owner ? kOwnerPrices[index] : kSharePrices[index];
}

void PrivateTables::addTables(Store& store) {
    store.addTables(kSchema);
}

// Writes within the caller's transaction, so the rules stand or fall with whatever else it stores.
// A code that already has rules gets the new ones.
void PrivateTables::setRules(Transaction& transaction, int boxCode, int rounds, BoxPayRule rule) {
    transaction.run("INSERT OR REPLACE INTO box_rules (box_code, pay_rule, rounds) VALUES (?, ?, ?)",
                    {std::int64_t{boxCode}, std::int64_t{static_cast<int>(rule)}, std::int64_t{rounds}});
}

// For 8 rounds under the owner rule, the owner owes 7 and a guest 0; when each player pays, owner
// and guest owe 2 each.
Amount PrivateTables::dueFrom(Transaction& transaction, UserId player, int boxCode, bool owner) const {
    const auto rules =
        transaction.row("SELECT pay_rule, rounds FROM box_rules WHERE box_code = ?", {std::int64_t{boxCode}});
    // A table without a rules row is free, so charge succeeds for it and writes no payment.
    if (!rules)
        return 0;
    const auto rule = static_cast<BoxPayRule>(rules->integer(0));
    if ((!owner && rule == BoxPayRule::Owner) ||
        transaction.row("SELECT 1 FROM box_payments WHERE box_code = ? AND user_id = ?",
                        {std::int64_t{boxCode}, player}))
        return 0;
    return boxPrice(static_cast<int>(rules->integer(1)), owner ? rule : BoxPayRule::EachPlayer);
}

// The amount due is read in the same transaction that takes it and notes the payment. True means
// that nothing is owed any more, not that diamonds were taken by this call.
bool PrivateTables::charge(UserId player, int boxCode, bool owner) {
    return _centre.store.transact([&](Transaction& transaction) {
        const Amount price = dueFrom(transaction, player, boxCode, owner);
        if (price == 0)
            return true;
        // The ledger goes first: when it refuses, no payment row is written, so the player still
        // owes the price and can try again.
        if (!_centre.ledger.post(transaction, player, {{Purse::Diamond, -price}}, kTableCost))
            return false;
        transaction.run("INSERT INTO box_payments (box_code, user_id, diamonds) VALUES (?, ?, ?)",
                        {std::int64_t{boxCode}, player, price});
        return true;
    });
}

int PrivateTables::payRuleOf(int boxCode) const {
    return _centre.store.transact([&](Transaction& transaction) {
        const auto row =
            transaction.row("SELECT pay_rule FROM box_rules WHERE box_code = ?", {std::int64_t{boxCode}});
        return row ? static_cast<int>(row->integer(0)) : static_cast<int>(BoxPayRule::Owner);
    });
}

// Can be called any number of times: OR IGNORE keeps rows that exist and adds those that are gone.
// Changed constants therefore reach only a table that is newly inserted.
int PrivateTables::ensureComputerTable(Transaction& transaction) {
    const int code =
        _centre.config.settings().GetIntDefault("Settings.computerBoxCode", kDefaultComputerCode);
    transaction.run(
        "INSERT OR IGNORE INTO game_boxes (box_code, owner_id, game_id, rounds, base_score, options, "
        "chair_count, created) VALUES (?, ?, ?, ?, 1, ?, 5, ?)",
        {std::int64_t{code}, kComputerOwner, std::int64_t{kComputerGame}, std::int64_t{kComputerRounds},
         std::string(kComputerOptions), theClock->now()});
    // With the owner paying, dueFrom returns 0 for anyone who is not the owner, so a player owes
    // nothing at this table.
    transaction.run("INSERT OR IGNORE INTO box_rules (box_code, pay_rule, rounds) VALUES (?, ?, ?)",
                    {std::int64_t{code}, std::int64_t{static_cast<int>(BoxPayRule::Owner)},
                     std::int64_t{kComputerRounds}});
    return code;
}

// Table 888888 with round 2 begun at 1000 gives "b888888_1000_r2". The text is stored inside the
// record and replayOf compares with that copy, so a new format would leave the ids already stored
// as they are.
std::string PrivateTables::saveIdOf(int boxCode, UnixTime began, int round) {
    return fmt::format("b{}_{}_r{}", boxCode, began, round);
}

// Files the whole table, with the scores of every chair, under this one player. The early return
// also keeps log.rounds.front() below valid.
void PrivateTables::recordFinished(UserId player, const BoxTableLog& log) {
    if (log.rounds.empty())
        return;
    std::vector<Amount> totals(log.players.size(), 0);
    Json rounds = Json::array();
    for (const auto& round : log.rounds) {
        Json scores = Json::array();
        for (std::size_t chair = 0; chair < log.players.size(); ++chair) {
            // A round with fewer scores than players counts the missing chairs as 0, so each round
            // has one entry per chair, in the order of log.players. Scores {5, -5} at four chairs
            // become 5, -5, 0, 0.
            const Amount score = chair < round.scores.size() ? round.scores[chair] : 0;
            totals[chair] += score;
            scores.push_back({{"ScoreDiff", score}});
        }
        rounds.push_back({{"CurrentRound", round.round},
                          {"BeginTime", round.began},
                          {"GameSaveId", saveIdOf(log.boxCode, round.began, round.round)},
                          {"GameRoundsPlayers", scores}});
    }
    Json players = Json::array();
    for (std::size_t chair = 0; chair < log.players.size(); ++chair)
        players.push_back({{"Nickname", log.players[chair]}, {"ScoreDiff", totals[chair]}});
    const Json record{{"BoxCode", log.boxCode},
                      {"BeginTime", log.rounds.front().began},
                      {"GameId", log.gameId},
                      {"Players", players},
                      {"GameRounds", rounds}};
    guarded("recording a private table", [&] {
        _centre.store.transact([&](Transaction& transaction) {
            transaction.run("INSERT INTO box_records (user_id, game_id, record) VALUES (?, ?, ?)",
                            {player, std::int64_t{log.gameId}, record.dump()});
        });
    });
}

std::pair<std::vector<Json>, std::optional<std::int64_t>>
PrivateTables::recordsAfter(UserId player, const std::vector<int>& games, std::int64_t after) const {
    const auto rows = _centre.store.transact([&](Transaction& transaction) {
        return transaction.rows(
            "SELECT id, game_id, record FROM box_records WHERE user_id = ? AND id > ? ORDER BY id DESC",
            {player, after});
    });
    std::vector<Json> records;
    std::optional<std::int64_t> newest;
    // Games are filtered here and not in the query, and skipped rows do not count for newest. With
    // rows 9 of another game, 7 and 4, the result is 7 and 4 with newest 7; when no row is kept,
    // newest stays empty.
    for (const auto& row : rows) {
        if (std::ranges::find(games, static_cast<int>(row.integer(1))) == games.end())
            continue;
        if (auto record = parseJson(row.text(2))) {
            records.push_back(std::move(*record));
            newest = std::max(newest.value_or(0), row.integer(0));
        }
    }
    return {std::move(records), newest};
}

// Searches only this player's records of this game, so the id of a round stored just for others
// finds nothing. Each record is parsed in turn until one matches.
std::optional<std::string> PrivateTables::replayOf(UserId player, int gameId, std::string_view saveId) const {
    const auto records = _centre.store.transact([&](Transaction& transaction) {
        return transaction.rows("SELECT record FROM box_records WHERE user_id = ? AND game_id = ?",
                                {player, std::int64_t{gameId}});
    });
    for (const auto& row : records) {
        const auto record = parseJson(row.text(0));
        if (!record || !record->contains("GameRounds"))
            continue;
        // In the result, Players holds the totals over the whole table, while Round holds the
        // scores of the one round found.
        for (const auto& round : (*record)["GameRounds"])
            if (round.value("GameSaveId", "") == saveId)
                return Json{{"BoxCode", record->value("BoxCode", 0)},
                            {"GameId", gameId},
                            {"Players", record->value("Players", Json::array())},
                            {"Round", round}}
                    .dump();
    }
    return std::nullopt;
}

} // namespace veruvu::local
