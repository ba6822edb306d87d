/*
 * Checks the plain rules behind private tables: reading the option text, pricing a table by its
 * rounds and naming a replay. None of it needs a running centre, so each test calls the functions
 * directly and compares their results.
 */
#include "local/room/PrivateTables.h"

#include <gtest/gtest.h>

namespace veruvu::local {
namespace {

TEST(PrivateTables, TheCardGamesOptionsAreReadAndBadOnesKeepTheDefaults) {
    struct Case {
        std::string options;
        std::optional<int> seats;
        bool a23Link, bombDouble;
    };
    // An option that is out of range, malformed or unknown is passed over without spoiling the
    // rest: ChairCount=9 leaves the seats unset, and A23Link=2 does not count as on.
    const std::vector<Case> cases{
        {"ChairCount=6,A23Link=1,BombDouble=1", 6, true, true},
        {"ChairCount=4,A23Link=0,BombDouble=0", 4, false, false},
        {"", std::nullopt, false, false},
        {"ChairCount=9,A23Link=2,BombDouble=x,=1,junk", std::nullopt, false, false},
        {"EnableSwap=1,PayRule=0", std::nullopt, false, false},
    };
    for (const auto& expected : cases) {
        const auto read = parseBoxOptions(expected.options);
        EXPECT_EQ(read.seats, expected.seats) << expected.options;
        EXPECT_EQ(read.a23Link, expected.a23Link) << expected.options;
        EXPECT_EQ(read.bombDouble, expected.bombDouble) << expected.options;
    }
}

TEST(PrivateTables, APayerPaysByRoundsAndPayRule) {
    // Prices are set for 4, 8 and 12 rounds, and other counts round up to the next of these: 5
    // costs as 8 does, 7, while 40 is held to the price for 12, which is 10.
    EXPECT_EQ(boxPrice(4, BoxPayRule::Owner), 4);
    EXPECT_EQ(boxPrice(8, BoxPayRule::Owner), 7);
    EXPECT_EQ(boxPrice(12, BoxPayRule::Owner), 10);
    EXPECT_EQ(boxPrice(8, BoxPayRule::EachPlayer), 2);
    EXPECT_EQ(boxPrice(1, BoxPayRule::EachPlayer), 1) << "fewer rounds cost as the fewest offered";
    EXPECT_EQ(boxPrice(5, BoxPayRule::Owner), 7) << "between two counts, the larger one's price";
    EXPECT_EQ(boxPrice(40, BoxPayRule::Owner), 10);
}

TEST(PrivateTables, AReplaysIdIsOnePlainFileName) {
    const auto id = PrivateTables::saveIdOf(123456, 1767000000, 3);
    EXPECT_EQ(id, "b123456_1767000000_r3");
    // With only these characters the id has no dot or slash, so it cannot lead to another
    // directory.
    EXPECT_EQ(id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"), std::string::npos);
}

} // namespace
} // namespace veruvu::local
