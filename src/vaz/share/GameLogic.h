#pragma once

#include "vaz/share/Card.h"
#include "vaz/share/GameShare.h"

#include <cstdint>
#include <vector>

namespace veruvu::vaz {

/// A recognised play: its type, its key and its cards in canonical order.
struct Play {
    std::uint8_t type = GameShare::CARD_TYPE_NULL;
    std::uint8_t key = 0;
    Cards cards;
};

/// The play to beat: the trick's type and key and the trick winner's cards as they were received.
/// Type `CARD_TYPE_NULL` means that nobody has played yet and the player leads.
struct Trick {
    std::uint8_t type = GameShare::CARD_TYPE_NULL;
    std::uint8_t key = 0;
    Cards cards;

    bool isLead() const { return type == GameShare::CARD_TYPE_NULL; }
};

/// The highest logic value, the five's.
inline constexpr int LOGIC_FIVE = 17;

/// The rank of a card for singles, pairs, bombs, fours and sorting: 4 < 6 < ... < K < A < 2 < 3 < 5.
int getCardLogicValue(CardCode code);
/// Descending logic value, equal logic values by descending suit.
void sortCardList(Cards& cards);
int countCard(const Cards& cards, CardCode code);
int countFace(const Cards& cards, int face);
int countLogicValue(const Cards& cards, int logicValue);
/// Removes the first equal entry for each code of `remove`, keeping the order of the rest.
void removeCardsList(Cards& list, const Cards& remove);
/// Whether `part` can be taken from `whole`, counting duplicates.
bool containsCards(const Cards& whole, const Cards& part);
/// Orders plays by type, then key, then the tie flag; 0 for no play.
std::uint32_t getMaxCardTypeValue(std::uint8_t type, std::uint8_t key, bool tie);
/// Whether a recognised play may be laid on the trick.
bool canBeat(const Play& play, const Trick& trick);

/// The rule functions, with the one switch that the table's rules set: whether A-2-3 runs are allowed.
class GameLogic {
public:
    void setPlayWithA23Link(bool allowed) { _a23Link = allowed; }
    bool playWithA23Link() const { return _a23Link; }

    /// The play that the cards form; type `CARD_TYPE_NULL` when they form none.
    Play getCardType(const Cards& cards) const;
    /// The run test on cards sorted by `sortCardList`; type `CARD_TYPE_NULL` when they are no run.
    Play isLink(const Cards& sorted) const;

    /// The suggested plays for the hand against the trick, weakest kinds first.
    std::vector<Cards> promptOutCard(const Cards& hand, const Trick& trick) const;

    /// Every play that the hand holds, one choice of cards for each: for tests and computer players.
    std::vector<Play> possiblePlays(const Cards& hand) const;

private:
    /// Runs of the trick's length that beat it, for when the usual hints find nothing.
    std::vector<Cards> beatingRuns(const Cards& sortedHand, const Trick& trick) const;

    bool _a23Link = false;
};

} // namespace veruvu::vaz
