/*
 * Decides whether a board can be used and how much of it can be drawn, without touching any
 * widget.
 */
#include "hall/ui/rank/RankPaging.h"

#include <algorithm>

namespace veruvu {

bool isAcceptedBoard(const ApiAnswer<RankBoardAnswer>& answer) {
    return answer.succeeded() && !answer.data->Rank.empty() && answer.data->Self.has_value();
}

bool isFreshBoard(const RankBoardAnswer& board, UnixTime now) {
    return !board.Rank.empty() && board.Self && board.ExpirationTime && *board.ExpirationTime > now;
}

// Wanting 9 of a counted 20 with 7 rows held gives 7; a missing count is taken as the number held,
// and a negative one gives 0.
int rowsToShow(int wanted, const RankBoardAnswer& board) {
    const int counted = board.TotalCount.value_or(static_cast<int>(board.Rank.size()));
    return std::max(0, std::min({wanted, counted, static_cast<int>(board.Rank.size())}));
}

} // namespace veruvu
