#pragma once

#include "local/store/Store.h"
#include "local/web/LotteryServices.h"

namespace veruvu::local {

/// The draws a user has on a free wheel: the day's free ones first, then the bonus draws earned by the
/// wheel's approaches (hands played, a bound mobile) and not yet spent, all within the day's cap.
struct LotteryChances {
    int free = 0;
    int bonus = 0;

    int left() const { return free + bonus; }
};

/// The tables that the chances are counted from, besides the draws.
extern const std::string_view kLotteryChanceTables;

LotteryChances chancesOf(Transaction& transaction, UserId user, const LotteryWheel& wheel);
/// Books one draw on the wheel, of the free ones while there are, else of the bonus ones. The caller has
/// checked that one is left.
void spendChance(Transaction& transaction, UserId user, const LotteryWheel& wheel, const LotteryChances& had);

} // namespace veruvu::local
