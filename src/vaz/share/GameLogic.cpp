/*
 * Ranks cards, names the type of a set of cards and decides whether a play beats a trick.
 * getCardType sorts a copy, settles sets of one value itself and hands the rest to isLink. Both
 * return a Play whose type, key and card order canBeat relies on. Two scales are in use: logic
 * values for sorting and for sets of one value, and plain faces, with the ace at 1 or 14, for
 * runs.
 */
#include "vaz/share/GameLogic.h"

#include <algorithm>

namespace veruvu::vaz {

using namespace GameShare;

namespace {

// In a run the five keeps its face; LOGIC_FIVE applies outside runs.
constexpr int FACE_FIVE = Card::VALUE_5;
/// An ace counts this high in a run that also holds a king.
constexpr int HIGH_ACE = 14;

bool higherFirst(CardCode left, CardCode right) {
    int leftValue = getCardLogicValue(left), rightValue = getCardLogicValue(right);
    if (leftValue != rightValue)
        return leftValue > rightValue;
    return Card::color(left) > Card::color(right);
}

} // namespace

Cards Card::deck() {
    Cards cards;
    for (CardCode suit : {COLOR_FANG_KUAI, COLOR_MEI_HUA, COLOR_HONG_TAO, COLOR_HEI_TAO})
        for (int face = VALUE_A; face <= VALUE_K; ++face)
            cards.push_back(make(suit, face));
    return cards;
}

// A 4 and 6 to K keep their face, while A, 2 and 3 rank above the king as 14, 15 and 16.
int getCardLogicValue(CardCode code) {
    int face = Card::value(code);
    switch (face) {
    case Card::VALUE_A:
        return 14;
    case Card::VALUE_2:
        return 15;
    case Card::VALUE_3:
        return 16;
    case Card::VALUE_5:
        return LOGIC_FIVE;
    default:
        return face;
    }
}

void sortCardList(Cards& cards) {
    std::stable_sort(cards.begin(), cards.end(), higherFirst);
}

int countCard(const Cards& cards, CardCode code) {
    return static_cast<int>(std::count(cards.begin(), cards.end(), code));
}

int countFace(const Cards& cards, int face) {
    return static_cast<int>(
        std::count_if(cards.begin(), cards.end(), [face](CardCode c) { return Card::value(c) == face; }));
}

int countLogicValue(const Cards& cards, int logicValue) {
    return static_cast<int>(std::count_if(
        cards.begin(), cards.end(), [logicValue](CardCode c) { return getCardLogicValue(c) == logicValue; }));
}

// Removes one copy per entry, and skips entries that the list does not hold.
void removeCardsList(Cards& list, const Cards& remove) {
    for (CardCode code : remove)
        if (auto found = std::find(list.begin(), list.end(), code); found != list.end())
            list.erase(found);
}

// Each match is used up, so a code listed twice in `part` must be in `whole` twice. An empty part
// is always contained.
bool containsCards(const Cards& whole, const Cards& part) {
    Cards rest = whole;
    for (CardCode code : part) {
        auto found = std::find(rest.begin(), rest.end(), code);
        if (found == rest.end())
            return false;
        rest.erase(found);
    }
    return true;
}

std::uint32_t getMaxCardTypeValue(std::uint8_t type, std::uint8_t key, bool tie) {
    if (type == CARD_TYPE_NULL)
        return 0;
    // The type outweighs any key and the key outweighs the tie bit: with equal types, key 6 with a
    // tie gives 6 * 256 + 1 = 1537 against 1536.
    return (std::uint32_t{type} << 24) + (std::uint32_t{key} << 8) + (tie ? 1 : 0);
}

bool canBeat(const Play& play, const Trick& trick) {
    if (trick.isLead())
        return play.type != CARD_TYPE_NULL;
    if (play.type == CARD_TYPE_NULL)
        return false;
    // Across types only a bomb or higher can win, and just over a lower type.
    if (play.type != trick.type)
        return play.type >= CARD_TYPE_BOMB && trick.type < play.type;

    bool run = play.type == CARD_TYPE_LINK || play.type == CARD_TYPE_DOUBLE_LINK;
    if (run && play.cards.size() != trick.cards.size())
        return false;
    bool fives = play.type == CARD_TYPE_SINGLE || play.type == CARD_TYPE_PAIRS;
    if (fives && play.key == LOGIC_FIVE && trick.key == LOGIC_FIVE)
        return true;
    bool tie = false;
    if (run) {
        // The front card is a run's lowest, as isLink orders it. Equal keys and lengths can still
        // start differently when one run skips the five: 4 5 6 beats 3 4 6 by the tie bit. Runs
        // that start on the same face never beat each other, so 3 4 6 loses to 3 4 5 despite its
        // higher key.
        int face = play.cards.empty() ? 0 : Card::value(play.cards.front());
        int trickFace = trick.cards.empty() ? 0 : Card::value(trick.cards.front());
        if (play.key == trick.key && face > trickFace)
            tie = true;
        else if (face == trickFace)
            return false;
    }
    return getMaxCardTypeValue(play.type, play.key, tie) > getMaxCardTypeValue(trick.type, trick.key, false);
}

Play GameLogic::getCardType(const Cards& cards) const {
    if (cards.empty())
        return {};
    Cards sorted = cards;
    sortCardList(sorted);
    int top = getCardLogicValue(sorted.front());
    // The cards are sorted by logic value, so equal ends mean that all are equal.
    if (top == getCardLogicValue(sorted.back())) {
        static constexpr std::uint8_t bySize[] = {CARD_TYPE_NULL, CARD_TYPE_SINGLE, CARD_TYPE_PAIRS,
                                                  CARD_TYPE_BOMB, CARD_TYPE_HONG_CARD};
        if (sorted.size() > 4)
            return {};
        // Braces evaluate left to right, so the size is read before the cards are moved away.
        return {bySize[sorted.size()], static_cast<std::uint8_t>(top), std::move(sorted)};
    }
    return isLink(sorted);
}

Play GameLogic::isLink(const Cards& sorted) const {
    if (sorted.empty())
        return {};
    int times = countFace(sorted, Card::value(sorted.front()));
    bool hasKing = false;
    std::vector<int> values;
    for (CardCode code : sorted) {
        int face = Card::value(code);
        if (countFace(sorted, face) != times)
            return {};
        hasKing = hasKing || face == Card::VALUE_K;
    }
    auto runValue = [hasKing](CardCode code) {
        int face = Card::value(code);
        return face == Card::VALUE_A ? (hasKing ? HIGH_ACE : 1) : face;
    };
    for (CardCode code : sorted)
        if (std::find(values.begin(), values.end(), runValue(code)) == values.end())
            values.push_back(runValue(code));
    // Rejects runs of triples as well as runs that are too short.
    if (!(times == 1 && values.size() >= 3) && !(times == 2 && values.size() >= 2))
        return {};

    std::sort(values.begin(), values.end());
    auto key = static_cast<std::uint8_t>(values.back());
    // Must be built before the shift below, which changes values so that they no longer match the
    // cards' faces.
    Cards ordered;
    for (int value : values)
        for (CardCode code : sorted)
            if (runValue(code) == value)
                ordered.push_back(code);

    // Closes the gap of a skipped five for the check below: 3 4 6 becomes 4 5 6, and 6 - 3 + 1 = 4
    // equals the front. 3 6 7 becomes 4 6 7 and fails, as 5 is not 4.
    if (values.back() > FACE_FIVE && std::find(values.begin(), values.end(), FACE_FIVE) == values.end())
        for (int& value : values)
            if (value < FACE_FIVE)
                ++value;
    if (values.back() - static_cast<int>(values.size()) + 1 != values.front())
        return {};
    bool holdsAce = countFace(sorted, Card::VALUE_A) > 0;
    // Without _a23Link a single run may not use the ace as 1; runs of pairs may.
    if (!_a23Link && times == 1 && holdsAce && key != HIGH_ACE)
        return {};
    return {times == 1 ? CARD_TYPE_LINK : CARD_TYPE_DOUBLE_LINK, key, std::move(ordered)};
}

} // namespace veruvu::vaz
