/*
 * Checks when a held rank board may be reused, when an answer counts as a board and how many rows
 * are shown. The current time is passed in, so no clock is involved.
 */
#include "hall/ui/rank/RankPaging.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

// Builds a board that passes every check except freshness: successful, with an own line and a
// TotalCount equal to its rows. Tests then spoil one property at a time.
RankBoardAnswer boardOf(int rows, std::optional<UnixTime> expires = {}) {
    RankBoardAnswer board{.IsSuccess = true, .TotalCount = rows, .ExpirationTime = expires};
    board.Rank.resize(static_cast<std::size_t>(rows));
    board.Self = RankSelf{};
    return board;
}

TEST(RankPaging, AHeldBoardServesUntilTheSecondItExpires) {
    constexpr UnixTime now = 1'800'000'000;
    EXPECT_TRUE(isFreshBoard(boardOf(3, now + 1), now));
    EXPECT_FALSE(isFreshBoard(boardOf(3, now), now)) << "expiring this second";
    EXPECT_FALSE(isFreshBoard(boardOf(3), now)) << "no expiry";
    EXPECT_FALSE(isFreshBoard(boardOf(0, now + 60), now)) << "nothing held";
}

TEST(RankPaging, AnAnswerWithoutRowsOrOwnLineIsNoBoard) {
    EXPECT_TRUE(isAcceptedBoard({true, boardOf(2)}));
    EXPECT_FALSE(isAcceptedBoard({true, boardOf(0)}));
    auto withoutSelf = boardOf(2);
    withoutSelf.Self.reset();
    EXPECT_FALSE(isAcceptedBoard({true, withoutSelf}));
    auto refused = boardOf(2);
    refused.IsSuccess = false;
    EXPECT_FALSE(isAcceptedBoard({true, refused}));
    EXPECT_FALSE(isAcceptedBoard({false, std::nullopt}));
}

TEST(RankPaging, RowsStopAtTheCountAndAtTheRowsHeld) {
    EXPECT_EQ(rowsToShow(5, boardOf(12)), 5);
    EXPECT_EQ(rowsToShow(13, boardOf(12)), 12);
    auto claimsMore = boardOf(3);
    claimsMore.TotalCount = 40;
    // The smallest of the three numbers wins: 5 asked for, 40 claimed and 3 held give 3, so no row
    // beyond the held ones is read.
    EXPECT_EQ(rowsToShow(5, claimsMore), 3);
}

} // namespace

} // namespace veruvu::testing
