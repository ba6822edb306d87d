/*
 * Runs the settling of a hand's stake through a table of worked cases. Each case names the sides,
 * the winner and what the chairs hold, and lists the exact score for each chair. Two rules are
 * then checked on every result: the scores add up to zero, and paying takes nobody below zero.
 */
#include "local/room/Stakes.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace veruvu::local::testing {
namespace {

constexpr std::int64_t kRich = 1'000'000;

TEST(Stakes, EachOpponentPaysOrGetsTheStakeSharedOverTheBankersSide) {
    // The first list in sides is the banker's side, with the banker in front; the second is the
    // opponents. Their order decides who gets an odd point: at stake 25 three opponents pay 75,
    // which two share as 38 for the banker and 37 for the partner.
    struct Case {
        std::string what;
        std::int64_t stake;
        HandSides sides;
        bool bankerSideWon;
        std::vector<std::int64_t> wealth;
        std::vector<std::int32_t> scores;
    };
    const std::vector<Case> cases{
        {"the banker alone wins against three", 50, {{1}, {2, 3, 0}}, true, {}, {-50, 150, -50, -50}},
        {"the banker alone loses against three", 50, {{1}, {2, 3, 0}}, false, {}, {50, -150, 50, 50}},
        {"two win against three at base 50", 50, {{0, 3}, {1, 2, 4}}, true, {}, {75, -50, -50, 75, -50}},
        {"two lose against three at base 10", 10, {{0, 3}, {1, 2, 4}}, false, {}, {-15, 10, 10, -15, 10}},
        {"two against two", 20, {{2, 0}, {3, 1}}, true, {}, {20, -20, 20, -20}},
        {"the banker alone against five, the five shown",
         20,
         {{4}, {5, 0, 1, 2, 3}},
         true,
         {},
         {-20, -20, -20, -20, 100, -20}},
        {"two lose against four", 20, {{5, 2}, {0, 1, 3, 4}}, false, {}, {20, 20, -40, 20, 20, -40}},
        {"the odd point goes to the first from the banker",
         25,
         {{3, 1}, {4, 0, 2}},
         true,
         {},
         {-25, 37, -25, 38, -25}},
        {"an opponent who holds less pays what he holds",
         50,
         {{0, 3}, {1, 2, 4}},
         true,
         {kRich, 20, kRich, kRich, kRich},
         {60, -20, -50, 60, -50}},
        {"a banker who holds less pays what he holds",
         50,
         {{0, 3}, {1, 2, 4}},
         false,
         {30, kRich, kRich, kRich, kRich},
         {-30, 35, 35, -75, 35}},
        {"what is short is shared from the banker round",
         50,
         {{0}, {1, 2, 3}},
         false,
         {100, kRich, kRich, kRich},
         {-100, 34, 33, 33}},
        {"nothing held, nothing paid", 10, {{0, 1}, {2, 3}}, true, {kRich, kRich, 0, -5}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        std::vector<std::int64_t> wealth = c.wealth;
        // An empty list stands for chairs that can all pay in full; the number of scores gives the
        // number of chairs.
        if (wealth.empty())
            wealth.assign(c.scores.size(), kRich);
        const auto scores = settleStakes(c.stake, c.sides, c.bankerSideWon, wealth);
        EXPECT_EQ(scores, c.scores) << c.what;
        EXPECT_EQ(std::accumulate(scores.begin(), scores.end(), std::int64_t{0}), 0) << c.what;
        // A chair that starts below zero may not lose more: at -5 the score has to be 0 or higher,
        // while a chair with 20 may go down to 0.
        for (std::size_t chair = 0; chair < scores.size(); ++chair)
            EXPECT_GE(scores[chair] + wealth[chair], std::min<std::int64_t>(wealth[chair], 0)) << c.what;
    }
}

} // namespace
} // namespace veruvu::local::testing
