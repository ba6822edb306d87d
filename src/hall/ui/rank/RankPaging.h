#pragma once

#include "hall/core/ApiAnswer.h"
#include "hall/core/SocialAnswers.h"

namespace veruvu {

/// The two boards, as the status request names them.
enum class RankBoardType : int { Activity = 1, Winners = 2 };

/// Rows shown at first, and each board's step when its list is scrolled to the end.
inline constexpr int kRankPageSize = 5;

/// An answer that may stand as the board: a success with rows and the player's own line.
bool isAcceptedBoard(const ApiAnswer<RankBoardAnswer>& answer);
/// A held board that may be shown again without asking: it has rows and has not expired.
bool isFreshBoard(const RankBoardAnswer& board, UnixTime now);
/// How many rows a board shows when it wants `wanted`: no more than it counts, nor than it holds.
int rowsToShow(int wanted, const RankBoardAnswer& board);

} // namespace veruvu
