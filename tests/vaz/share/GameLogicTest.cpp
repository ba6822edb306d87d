/*
 * Checks the card rules through tables of hands written as text: what a set of cards counts as,
 * what beats what, which hints a hand gets, and how cards are sorted or removed. Tricks go through
 * getCardType() first, and its type, key and cards feed canBeat() and promptOutCard(), so a wrong
 * recognition can show up in those tests as well.
 */
#include "vaz/share/GameLogic.h"

#include "vaz/share/CardText.h"

#include <gtest/gtest.h>

namespace veruvu::vaz {
namespace {

using namespace GameShare;
using testing::cards;

struct Recognition {
    const char* cards;
    std::uint8_t type;
    std::uint8_t key;
    bool a23 = false;
};

TEST(GameLogic, RecognisesPlaysAndTheirKeys) {
    // The key is the rank used in comparisons. Outside runs an ace is 14, a two 15, a three 16 and
    // a five 17; runs keep the face, so 3 4 5 has key 5. A run may step over the five, so 3 4 6 is
    // a run with key 6, while 2 4 6 is none.
    const Recognition table[] = {
        {"s5", CARD_TYPE_SINGLE, 17},
        {"hA sA", CARD_TYPE_PAIRS, 14},
        {"d3 c3 h3", CARD_TYPE_BOMB, 16},
        {"d2 c2 h2 s2", CARD_TYPE_HONG_CARD, 15},
        {"3 4 5", CARD_TYPE_LINK, 5},
        {"2 3 4", CARD_TYPE_LINK, 4},
        {"3 4 6", CARD_TYPE_LINK, 6},
        {"4 5 6", CARD_TYPE_LINK, 6},
        {"2 4 6", CARD_TYPE_NULL, 0},
        {"J Q K A", CARD_TYPE_LINK, 14},
        {"Q K A 2", CARD_TYPE_NULL, 0},
        {"A 2 3", CARD_TYPE_NULL, 0},
        {"A 2 3", CARD_TYPE_LINK, 3, true},
        {"A 2 3 4 6", CARD_TYPE_NULL, 0},
        {"A 2 3 4 6", CARD_TYPE_LINK, 6, true},
        {"dA cA d2 c2", CARD_TYPE_DOUBLE_LINK, 2},
        {"d3 c3 d4 c4 d6 c6", CARD_TYPE_DOUBLE_LINK, 6},
        {"d6 c6 h6 d7 c7 h7", CARD_TYPE_NULL, 0},
        {"d6 c6 d7", CARD_TYPE_NULL, 0},
        {"4 6", CARD_TYPE_NULL, 0},
        {"", CARD_TYPE_NULL, 0},
    };
    for (const auto& row : table) {
        GameLogic logic;
        logic.setPlayWithA23Link(row.a23);
        Play play = logic.getCardType(cards(row.cards));
        EXPECT_EQ(play.type, row.type) << row.cards;
        EXPECT_EQ(play.key, row.key) << row.cards;
    }
}

TEST(GameLogic, OrdersRunsLowestFirstAndTheRestHighFirst) {
    GameLogic logic;
    EXPECT_EQ(logic.getCardType(cards("hK sA dQ dJ")).cards, cards("dJ dQ hK sA"));
    EXPECT_EQ(logic.getCardType(cards("c6 d4 h3")).cards, cards("h3 d4 c6"));
    EXPECT_EQ(logic.getCardType(cards("h7 s7 d7")).cards, cards("s7 h7 d7"));
    Cards hand = cards("d4 s5 c2 h5 sK");
    sortCardList(hand);
    EXPECT_EQ(hand, cards("s5 h5 c2 sK d4"));
}

struct Beat {
    const char* play;
    const char* trick;
    bool beats;
};

TEST(GameLogic, BeatTestFollowsTypeKeyAndFirstFace) {
    // The key alone does not settle a run: 3 4 6 has key 6 against 5 for 3 4 5, but both start at
    // 3, so it does not beat it. 4 5 6 and 3 4 6 share key 6, and the higher start wins. Three
    // fours beat a run although the types differ.
    const Beat table[] = {
        {"h5", "s5", true},
        {"h5 d5", "s5 c5", true},
        {"d5 c5 h5", "dK cK hK", true},
        {"dK cK hK hA", "d5 c5 h5", false},
        {"dK cK hK sK", "d5 c5 h5", true},
        {"d5 c5 h5", "dK cK hK sK", false},
        {"4 5 6", "3 4 6", true},
        {"3 4 6", "4 5 6", false},
        {"3 4 6", "3 4 5", false},
        {"4 5 6 7", "3 4 5", false},
        {"d6 c6 d7 c7 d8 c8", "d3 c3 d4 c4", false},
        {"d4 c4 h4", "d3 d4 d5", true},
        {"c6 d6", "sK", false},
        {"sA", "s3", false},
        {"s2", "sA", true},
        {"c4", "", true},
        {"c4 c6", "", false},
    };
    GameLogic logic;
    for (const auto& row : table) {
        Play trick = logic.getCardType(cards(row.trick));
        EXPECT_EQ(canBeat(logic.getCardType(cards(row.play)), {trick.type, trick.key, trick.cards}),
                  row.beats)
            << row.play << " on " << row.trick;
    }
}

struct Hints {
    const char* hand;
    const char* trick;
    std::vector<const char*> hints;
};

TEST(GameLogic, HintsKeepTheirOrderAndFillInMissedRuns) {
    // Order matters, both of the hints and of the cards in each. In the third row the single jack
    // comes first, then one queen out of the pair, then the three kings as a bomb; no lone king is
    // offered.
    const Hints table[] = {
        {"d4 c4 h4 6 7", "3 4 5", {"h4 d6 d7", "h4 c4 d4"}},
        {"d6 c6 d7 c7 h7", "d4 c4 d5 c5", {"h7 c7 d7"}},
        {"J dQ cQ dK cK hK", "10", {"dJ", "cQ", "hK cK dK"}},
        {"s4 c4 h9 dK", "", {"s4 c4"}},
        {"", "10", {}},
        // The usual run hints stop at the window start; these runs still beat the trick.
        {"4 5 6 9", "h3 h4 h6", {"d4 d5 d6"}},
        {"4 6 7 9", "h3 h4 h6", {"d4 d6 d7"}},
        {"d4 c4 d5 d6 c6 dJ", "h3 s3 h4 s4", {"c4 d4 c6 d6"}},
        {"8 9", "3 4 5", {}},
    };
    GameLogic logic;
    for (const auto& row : table) {
        Play trick = logic.getCardType(cards(row.trick));
        std::vector<Cards> expected;
        for (const char* hint : row.hints)
            expected.push_back(cards(hint));
        EXPECT_EQ(logic.promptOutCard(cards(row.hand), {trick.type, trick.key, trick.cards}), expected)
            << row.hand << " on " << row.trick;
    }
}

TEST(GameLogic, FiveCardsOfOneLogicValueAreNoPlay) {
    // Only a joker can join four aces or four twos.
    GameLogic logic;
    // The low half of 0x5e is 14, the value of an ace, and that of 0x5f is 15, the value of a two.
    // The joker is thus a fifth equal card, which has no type, but with one ace it forms a pair.
    EXPECT_EQ(logic.getCardType({0x11, 0x21, 0x31, 0x41, 0x5e}).type, CARD_TYPE_NULL);
    EXPECT_EQ(logic.getCardType({0x12, 0x22, 0x32, 0x42, 0x5f}).type, CARD_TYPE_NULL);
    EXPECT_EQ(logic.getCardType({0x5e, 0x11}).type, CARD_TYPE_PAIRS);
}

TEST(GameLogic, RemovingCardsKeepsTheOrderOfTheRest) {
    Cards hand = cards("s5 hA dA c9 d4");
    // d7 is not in the hand and is passed over. Suit counts as well as face, so hA stays when dA
    // goes.
    removeCardsList(hand, cards("dA d7 s5"));
    EXPECT_EQ(hand, cards("hA c9 d4"));
}

} // namespace
} // namespace veruvu::vaz
