/*
 * Compares one client's view of a table with the referee's state, field by field, and names the
 * chair in each failure. Turn and trick are compared while the referee is in a playing phase, then
 * the banker, cards, ranks and scores of the hand. The fatal assertions end only this function, so
 * a caller that must stop has to check for the failure itself.
 */
#pragma once

#include "local/room/Referee.h"
#include "vaz/share/GameState.h"

#include <gtest/gtest.h>

#include <string>

namespace veruvu::local::testing {

/// One client's table state against the referee's: everything the client can know. The multiplier is
/// only known once a play or a scene of the playing phase has said it.
inline void expectClientAgrees(const vaz::GameState& s, const Referee& r, std::uint16_t chair,
                               bool timesKnown) {
    using namespace vaz::GameShare;
    std::string where = "chair " + std::to_string(chair);
    // A client may still show the last hand when the referee is already free. Its turn and trick
    // are then skipped, but the hand's cards and scores below are still compared.
    if (r.phase() != GAME_SCENE_FREE) {
        ASSERT_EQ(s.phase(), r.phase()) << where;
        ASSERT_EQ(s.currentChair(), r.current()) << where;
        ASSERT_EQ(s.black5Shown(), r.black5Shown()) << where;
        ASSERT_EQ(s.trickWinner(), r.trickWinner()) << where;
        ASSERT_EQ(s.trickType(), r.trickType()) << where;
        ASSERT_EQ(s.trickKey(), r.trickKey()) << where;
        if (timesKnown) {
            ASSERT_EQ(s.times(), r.times()) << where;
        }
    }
    if (r.banker() == INVALID_CHAIR_ID || (r.phase() == GAME_SCENE_FREE && s.phase() == GAME_SCENE_FREE))
        return;
    ASSERT_EQ(s.bankerChair(), r.banker()) << where;
    // This is the holder as the table knows it, INVALID_CHAIR_ID while the five stays hidden, not
    // the holder the referee knows.
    ASSERT_EQ(s.black5Chair(), r.knownBlack5()) << where;
    ASSERT_EQ(s.handCards(chair), r.hand(chair)) << where;
    for (std::uint16_t c = 0; c < r.rules().seats; ++c) {
        // Other players' cards are hidden from a client, so hands around the table are compared by
        // size.
        ASSERT_EQ(s.handCardCount(c), r.hand(c).size()) << where << " about " << c;
        ASSERT_EQ(s.outCards(c), r.outCards(c)) << where << " about " << c;
        ASSERT_EQ(s.userOutStatus(c), r.outStatus(c)) << where << " about " << c;
        ASSERT_EQ(s.userRank(c), r.rank(c)) << where << " about " << c;
        ASSERT_EQ(s.tuoGuan(c), r.trustee(c)) << where << " about " << c;
        ASSERT_EQ(s.totalScore(c), r.total(c)) << where << " about " << c;
    }
}

} // namespace veruvu::local::testing
