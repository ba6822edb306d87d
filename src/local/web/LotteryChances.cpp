/*
 * Counts the draws a user has left from table rows instead of keeping a balance. A draw is a row
 * of lottery_draws, written by the code that draws, and a bonus draw has a second row in
 * lottery_bonus_draws, so today's free draws are the difference of the two. Call chancesOf before
 * the draw is recorded and hand its result to spendChance, which uses it to decide whether a bonus
 * row is needed.
 */
#include "local/web/LotteryChances.h"

#include "base/Clock.h"
#include "local/web/QuestBook.h"

#include <algorithm>

namespace veruvu::local {

const std::string_view kLotteryChanceTables = R"sql(
CREATE TABLE IF NOT EXISTS lottery_bonus_draws (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL,
    lottery_id INTEGER NOT NULL,
    time INTEGER NOT NULL
);
)sql";

namespace {

/// How many of the rows' times fall on today's date.
int countToday(const std::vector<Row>& rows) {
    const auto today = dayOf(theClock->now());
    return static_cast<int>(
        std::ranges::count_if(rows, [&](const Row& row) { return dayOf(row.integer(0)) == today; }));
}

// The table name goes into the SQL text because a name cannot be a bound parameter; pass only
// fixed names, as chancesOf does.
int drawsToday(Transaction& transaction, UserId user, int lotteryId, std::string_view table) {
    // A day is never longer than this; the dates themselves decide which of the rows are today's.
    constexpr UnixTime kLookBack = 2 * kSecondsPerDay;
    return countToday(transaction.rows(
        fmt::format("SELECT time FROM {} WHERE user_id = ? AND lottery_id = ? AND time > ?", table),
        {user, std::int64_t{lotteryId}, theClock->now() - kLookBack}));
}

std::int64_t countOf(Transaction& transaction, std::string_view sql, const std::vector<SqlValue>& values) {
    const auto row = transaction.row(sql, values);
    return row ? row->integer(0) : 0;
}

// Earnings run over the user's whole history and are not reset by day. With handsPerBonusDraw 10,
// 25 hands earn 2 draws and the other 5 count towards the third. Neither count is tied to a wheel,
// so the same hands earn draws on each wheel that rewards them.
int bonusEarned(Transaction& transaction, UserId user, const LotteryWheel& wheel) {
    std::int64_t earned = 0;
    if (wheel.handsPerBonusDraw > 0)
        earned += countOf(transaction, "SELECT COUNT(*) FROM hands_played WHERE user_id = ?", {user}) /
                  wheel.handsPerBonusDraw;
    if (wheel.mobileBonusDraws > 0 &&
        countOf(transaction, "SELECT COUNT(*) FROM users WHERE id = ? AND mobile != ''", {user}) > 0)
        earned += wheel.mobileBonusDraws;
    return static_cast<int>(earned);
}

} // namespace

LotteryChances chancesOf(Transaction& transaction, UserId user, const LotteryWheel& wheel) {
    const int drawnToday = drawsToday(transaction, user, wheel.lotteryId, "lottery_draws");
    const int bonusToday = drawsToday(transaction, user, wheel.lotteryId, "lottery_bonus_draws");
    // Counted without a time limit, because it is set against earnings that have none either.
    const auto bonusSpent =
        countOf(transaction, "SELECT COUNT(*) FROM lottery_bonus_draws WHERE user_id = ? AND lottery_id = ?",
                {user, std::int64_t{wheel.lotteryId}});
    // With dailyDraws 3, 4 draws today and 2 of them bonus, free is 3 - (4 - 2) = 1.
    LotteryChances chances{
        .free = std::max(0, wheel.dailyDraws - (drawnToday - bonusToday)),
        .bonus = std::max(0, bonusEarned(transaction, user, wheel) - static_cast<int>(bonusSpent)),
    };
    // The cap takes from the bonus draws first. With a cap of 5 and 4 drawn today the room is 1,
    // so 1 free and 2 bonus become 1 and 0. The bonus draws held back have no row, so they count
    // again on a later day.
    if (wheel.maxDrawsADay > 0) {
        const int room = std::max(0, wheel.maxDrawsADay - drawnToday);
        chances.free = std::min(chances.free, room);
        chances.bonus = std::min(chances.bonus, room - chances.free);
    }
    return chances;
}

void spendChance(Transaction& transaction, UserId user, const LotteryWheel& wheel,
                 const LotteryChances& had) {
    // A free draw needs no row here: the lottery_draws row alone uses it up.
    if (had.free > 0)
        return;
    transaction.run("INSERT INTO lottery_bonus_draws (user_id, lottery_id, time) VALUES (?, ?, ?)",
                    {user, std::int64_t{wheel.lotteryId}, theClock->now()});
}

} // namespace veruvu::local
