/*
 * Checks the hint search against brute force on 1000 random deals: each hint must lie in the hand
 * and beat the trick, and there must be hints exactly when anyPlayBeats finds a winning subset,
 * with a fixed seed so that a failing round can be repeated.
 */
#include "base/Random.h"
#include "vaz/share/GameLogic.h"

#include <gtest/gtest.h>

#include <bit>

namespace veruvu::vaz {
namespace {

using namespace GameShare;

/// Whether any set of the hand's cards of one of the sizes beats the trick, trying every subset.
bool anyPlayBeats(const GameLogic& logic, const Cards& hand, const Trick& trick, std::vector<int> sizes) {
    // Bit i of the mask stands for hand[i], and starting at 1 leaves out the empty play; 13 cards
    // give 8191 subsets.
    for (unsigned mask = 1; mask < (1u << hand.size()); ++mask) {
        if (std::find(sizes.begin(), sizes.end(), std::popcount(mask)) == sizes.end())
            continue;
        Cards subset;
        for (std::size_t i = 0; i < hand.size(); ++i)
            if (mask & (1u << i))
                subset.push_back(hand[i]);
        if (canBeat(logic.getCardType(subset), trick))
            return true;
    }
    return false;
}

TEST(GameLogic, EveryHintIsALegalPlayAndNoLegalPlayGoesUnhinted) {
    Random random(42);
    for (int round = 0; round < 1000; ++round) {
        GameLogic logic;
        logic.setPlayWithA23Link(round % 2 == 1);
        Cards deck = Card::deck();
        random.shuffle(deck);
        Cards hand(deck.begin(), deck.begin() + random.between(1, 13));
        Cards other(deck.begin() + 13, deck.begin() + 26);
        Trick trick;
        if (random.chance(0.9)) {
            // Runs are where hints are easiest to miss, so most tricks are runs.
            auto plays = logic.possiblePlays(other);
            std::vector<Play> runs;
            for (const Play& play : plays)
                if (play.type == CARD_TYPE_LINK || play.type == CARD_TYPE_DOUBLE_LINK)
                    runs.push_back(play);
            // The condition groups as (no runs, or a 30% chance), so where there are runs, 70% of
            // the picks are sure to be one.
            const Play& play = runs.empty() || random.chance(0.3) ? random.pick(plays) : random.pick(runs);
            trick = {play.type, play.key, play.cards};
        }
        auto hints = logic.promptOutCard(hand, trick);
        for (const Cards& hint : hints) {
            EXPECT_TRUE(containsCards(hand, hint));
            EXPECT_TRUE(canBeat(logic.getCardType(hint), trick)) << "round " << round;
        }
        // Sizes 3 and 4 stand beside the trick's own so that a winning play of another size counts
        // too; a lead is tried with single cards alone.
        std::vector<int> sizes = {static_cast<int>(trick.cards.size()), 3, 4};
        if (trick.isLead())
            sizes = {1};
        EXPECT_EQ(!hints.empty(), anyPlayBeats(logic, hand, trick, sizes)) << "round " << round;
    }
}

} // namespace
} // namespace veruvu::vaz
