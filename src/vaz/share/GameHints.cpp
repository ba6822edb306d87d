// The hint generator: which plays the client suggests against the trick.
#include "vaz/share/GameLogic.h"

#include <algorithm>
#include <array>
#include <optional>

namespace veruvu::vaz {

using namespace GameShare;

namespace {

// The ace's place above the king in a run. This is a run value and not a card face; faceOf turns
// it back into 1.
constexpr int HIGH_ACE = 14;
// classify uses logic values as indexes up to this one, so getCardLogicValue must not return more.
constexpr int MAX_LOGIC_VALUE = 17;

/// The hand's logic values grouped by how often each is held, each group ascending.
struct Classified {
    std::vector<int> once, twice, thrice, four;
};

Classified classify(const Cards& hand) {
    std::array<int, MAX_LOGIC_VALUE + 1> counts{};
    for (CardCode code : hand)
        ++counts[getCardLogicValue(code)];
    Classified groups;
    for (int value = 0; value <= MAX_LOGIC_VALUE; ++value) {
        int count = counts[value];
        // A count of zero also lands in `four`, which is why the check below is needed before
        // adding the value.
        auto& group = count == 1   ? groups.once
                      : count == 2 ? groups.twice
                      : count == 3 ? groups.thrice
                                   : groups.four;
        if (count > 0)
            group.push_back(value);
    }
    return groups;
}

// A value must be strictly higher, except that a five may answer a five, as in canBeat.
bool above(int value, int key) {
    return value > key || (value == key && key == LOGIC_FIVE);
}

Cards cardsOfLogicValue(const Cards& hand, int value, std::size_t most = 4) {
    Cards cards;
    for (CardCode code : hand)
        if (getCardLogicValue(code) == value && cards.size() < most)
            cards.push_back(code);
    return cards;
}

int faceOf(int runValue) {
    return runValue == HIGH_ACE ? Card::VALUE_A : runValue;
}

/// The hand's cards of one face in hand order, at most `most`.
Cards cardsOfFace(const Cards& hand, int face, std::size_t most) {
    Cards cards;
    for (CardCode code : hand)
        if (Card::value(code) == face && cards.size() < most)
            cards.push_back(code);
    return cards;
}

// Offers cards held once, then one card from each pair, so the second group starts again from its
// lowest value. Triples and fours are not split: 6 9 9 J J J against a 7 gives one 9 here, and the
// jacks are left to tipSame.
void tipSingle(const Cards& hand, const Classified& groups, int key, std::vector<Cards>& out) {
    for (const auto* group : {&groups.once, &groups.twice})
        for (int value : *group)
            if (above(value, key))
                out.push_back(cardsOfLogicValue(hand, value, 1));
}

// Only values held exactly twice are used, so no triple is broken up for a pair.
void tipPairs(const Cards& hand, const Classified& groups, int key, std::vector<Cards>& out) {
    for (int value : groups.twice)
        if (above(value, key))
            out.push_back(cardsOfLogicValue(hand, value));
}

// Takes all cards of each value. A key of 0 lets every dealt card's value through.
void tipSame(const Cards& hand, const std::vector<int>& values, int key, std::vector<Cards>& out) {
    for (int value : values)
        if (value > key)
            out.push_back(cardsOfLogicValue(hand, value, hand.size()));
}

/// Windows of `length` neighbouring faces that form a run above the key; `per` cards of each face.
void tipRuns(const Cards& hand, int key, std::size_t length, std::size_t per, std::vector<Cards>& out) {
    // No run reaches above a high ace, so this search ends at once for that key.
    if (length == 0 || hand.size() < length * per || key == HIGH_ACE)
        return;
    int fives = countFace(hand, Card::VALUE_5);
    std::vector<int> faces;
    for (CardCode code : hand) {
        int face = Card::value(code) == Card::VALUE_A ? HIGH_ACE : Card::value(code);
        if (std::find(faces.begin(), faces.end(), face) == faces.end() &&
            countFace(hand, faceOf(face)) >= static_cast<int>(per))
            faces.push_back(face);
    }
    std::sort(faces.begin(), faces.end());
    int size = static_cast<int>(length);
    for (std::size_t i = 0; i + length <= faces.size(); ++i) {
        int low = faces[i], high = faces[i + length - 1];
        bool consecutive = high == low + size - 1;
        // With no five in hand, a run may step over it: 3 4 6 has size 3 and 6 == 3 + 3.
        bool spansFive = low < Card::VALUE_5 && fives == 0 && high > Card::VALUE_5 && high == low + size;
        // The low end must lie above that of a consecutive run with this key. Size 3 and key 5 (3
        // 4 5) need a low of at least 5 - 3 + 2 = 4: 4 5 6 passes, while 3 4 6 does not, just as
        // canBeat refuses a run that starts on the trick's face.
        if (low < key - size + 2 || !(consecutive || spansFive))
            continue;
        Cards candidate;
        for (std::size_t j = i; j < i + length; ++j) {
            // For pairs all cards of the face are taken, so a face held three times makes the
            // candidate too long and the size check drops it. That keeps triples whole; a single
            // run does take one card out of a larger group.
            Cards cards = cardsOfFace(hand, faceOf(faces[j]), per == 1 ? 1 : hand.size());
            candidate.insert(candidate.end(), cards.begin(), cards.end());
        }
        if (candidate.size() == length * per)
            out.push_back(std::move(candidate));
    }
}

} // namespace

std::vector<Cards> GameLogic::promptOutCard(const Cards& hand, const Trick& trick) const {
    std::vector<Cards> out;
    if (hand.empty())
        return out;
    Cards sorted = hand;
    sortCardList(sorted);
    Classified groups = classify(sorted);
    int key = trick.key;
    switch (trick.type) {
    case CARD_TYPE_NULL:
        // On a lead the one hint is the whole group of the lowest logic value, which sorting puts
        // last.
        out.push_back(cardsOfFace(sorted, Card::value(sorted.back()), sorted.size()));
        return out;
    case CARD_TYPE_SINGLE:
        tipSingle(sorted, groups, key, out);
        break;
    case CARD_TYPE_PAIRS:
        tipPairs(sorted, groups, key, out);
        break;
    case CARD_TYPE_LINK:
        tipRuns(sorted, key, trick.cards.size(), 1, out);
        break;
    case CARD_TYPE_DOUBLE_LINK:
        if (trick.cards.size() % 2 == 0)
            tipRuns(sorted, key, trick.cards.size() / 2, 2, out);
        break;
    default:
        break;
    }
    // Against anything below a bomb each triple wins, whatever its value, hence key 0. A bomb
    // needs a higher triple, and four of a kind is measured against the key only when the trick is
    // one too.
    if (trick.type < CARD_TYPE_BOMB)
        tipSame(sorted, groups.thrice, 0, out);
    if (trick.type == CARD_TYPE_BOMB)
        tipSame(sorted, groups.thrice, key, out);
    tipSame(sorted, groups.four, trick.type == CARD_TYPE_HONG_CARD ? key : 0, out);

    // Reached when not even a triple or four was found. It covers runs that tipRuns passes over:
    // those with a low ace, those that split a triple, and 4 5 6 over 3 4 6.
    if (out.empty() && (trick.type == CARD_TYPE_LINK || trick.type == CARD_TYPE_DOUBLE_LINK))
        out = beatingRuns(sorted, trick);
    return out;
}

namespace {

/// Calls `visit` with the run values of every run of `length` values: consecutive ones, and those that
/// are consecutive once the missing five is skipped.
template <class Visit>
void forEachRunValues(int length, Visit visit) {
    std::vector<int> values, skipped;
    values.reserve(HIGH_ACE);
    skipped.reserve(HIGH_ACE);
    for (int low = 1; low + length - 1 <= HIGH_ACE; ++low) {
        values.clear();
        for (int value = low; value < low + length; ++value)
            values.push_back(value);
        visit(values);
        int high = low + length - 1;
        // Shifting the values up to five down by one opens the gap: 3 4 5 6 becomes 2 3 4 6. A low
        // of at least 2 keeps the shifted values from falling below 1. Both vectors are reused, so
        // a visitor must not keep a reference to them.
        if (low >= 2 && low <= Card::VALUE_5 && high > Card::VALUE_5) {
            skipped.clear();
            for (int value : values)
                skipped.push_back(value <= Card::VALUE_5 ? value - 1 : value);
            visit(skipped);
        }
    }
}

/// The hand's run of those values, `per` cards of each, the highest suits first; nothing when one is missing.
std::optional<Cards> runCards(const Cards& sortedHand, const std::vector<int>& values, std::size_t per) {
    Cards cards;
    for (int value : values) {
        Cards some = cardsOfFace(sortedHand, faceOf(value), per);
        if (some.size() < per)
            return std::nullopt;
        cards.insert(cards.end(), some.begin(), some.end());
    }
    return cards;
}

} // namespace

std::vector<Cards> GameLogic::beatingRuns(const Cards& sortedHand, const Trick& trick) const {
    std::size_t per = trick.type == CARD_TYPE_LINK ? 1 : 2;
    int length = static_cast<int>(trick.cards.size() / per);
    std::vector<Play> found;
    if (length >= 2)
        forEachRunValues(length, [&](const std::vector<int>& values) {
            if (auto cards = runCards(sortedHand, values, per)) {
                // Each candidate goes through the real rules, so this search needs no copy of the
                // ace and five exceptions.
                Play play = getCardType(*cards);
                if (play.type == trick.type && canBeat(play, trick))
                    found.push_back(std::move(play));
            }
        });
    // Weakest run first, by its highest value.
    std::stable_sort(found.begin(), found.end(), [](const Play& a, const Play& b) { return a.key < b.key; });
    std::vector<Cards> out;
    out.reserve(found.size());
    for (auto& play : found)
        out.push_back(std::move(play.cards));
    return out;
}

// Gives one choice of cards per shape, with the highest suits, and not every mix of suits.
std::vector<Play> GameLogic::possiblePlays(const Cards& hand) const {
    Cards sorted = hand;
    sortCardList(sorted);
    std::vector<Play> plays;
    auto add = [&](const Cards& cards) {
        Play play = getCardType(cards);
        if (play.type != CARD_TYPE_NULL)
            plays.push_back(std::move(play));
    };
    for (int value = 0; value <= MAX_LOGIC_VALUE; ++value)
        for (std::size_t size = 1; size <= 4; ++size)
            if (Cards same = cardsOfLogicValue(sorted, value, size); same.size() == size)
                add(same);
    std::array<int, HIGH_ACE + 1> faces{};
    // Faces above the king are left out because slot 14 stands for the high ace, which is filled
    // from the ace's count below.
    for (CardCode code : sorted)
        if (Card::value(code) <= Card::VALUE_K)
            ++faces[Card::value(code)];
    faces[HIGH_ACE] = faces[Card::VALUE_A];
    for (int per = 1; per <= 2; ++per)
        for (int length = per == 1 ? 3 : 2; length * per <= static_cast<int>(sorted.size()); ++length)
            forEachRunValues(length, [&](const std::vector<int>& values) {
                bool held = std::all_of(values.begin(), values.end(), [&](int v) { return faces[v] >= per; });
                if (auto cards = held ? runCards(sorted, values, per) : std::nullopt)
                    add(*cards);
            });
    return plays;
}

} // namespace veruvu::vaz
