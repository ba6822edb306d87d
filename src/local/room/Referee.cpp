/*
 * Runs the hands of one card table on the server's side. startHand deals and waits for the holder
 * of the black five, showBlack5 opens the play, and play and pass then move the turn until one
 * side has no cards left. Requests enter through receive, while timeOut acts for the chair being
 * waited for, using the same play and pass and so the same checks. Answers are queued in _outbox
 * in the order in which clients must see the changes.
 */
#include "local/room/Referee.h"

#include "base/Log.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace veruvu::local {

using namespace vaz;
using namespace vaz::GameShare;

namespace {

constexpr std::uint16_t MIN_SEATS = 4;
// A quarter of the largest value leaves room to add to it without overflow.
constexpr std::int64_t UNLIMITED_WEALTH = std::numeric_limits<std::int64_t>::max() / 4;

} // namespace

// The seat count is clamped before anything uses it, since it is the divisor for dealing and for
// passing the turn: a rule of 2 seats plays with 4.
Referee::Referee(RefereeRules rules, std::uint64_t seed) : _rules(rules), _random(seed) {
    _rules.seats = std::clamp<std::uint16_t>(_rules.seats, MIN_SEATS, MAX_PLAYER);
    _logic.setPlayWithA23Link(_rules.a23Link);
    _wealth.fill(UNLIMITED_WEALTH);
}

void Referee::startHand() {
    std::uint16_t seats = _rules.seats;
    _banker = _nextBanker != INVALID_CHAIR_ID ? _nextBanker
                                              : static_cast<std::uint16_t>(_random.between(0, seats - 1));
    // Only the running totals survive from hand to hand. Members not named here fall back to their
    // defaults, which empties the old hand before the deal appends to it, and a trustee is
    // switched off.
    for (Seat& seat : _seats)
        seat = {.trustee = false,
                .total = seat.total,
                .wins = seat.wins,
                .draws = seat.draws,
                .losses = seat.losses};
    Cards deck = Card::deck();
    _random.shuffle(deck);
    // Deals one card at a time from the banker on. When the deck does not divide evenly, the
    // chairs nearest the banker get one more: 52 cards at 5 seats would give the first two 11 and
    // the others 10.
    for (std::size_t i = 0; i < deck.size(); ++i) {
        auto chair = static_cast<std::uint16_t>((_banker + i) % seats);
        _seats[chair].hand.push_back(deck[i]);
        if (deck[i] == Card::BLACK_FIVE)
            _holder = chair;
    }
    _shown = _revealed = false;
    _current = _trickWinner = INVALID_CHAIR_ID;
    _trickType = CARD_TYPE_NULL;
    _trickKey = 0;
    _times = 1;
    _passes = 0;
    _finishers.clear();
    _lastScores.clear();
    _phase = GAME_SCENE_LIANG_5;

    // Requests name cards by their position in the hand, so hands are sorted before they are sent
    // and both sides count alike. The counts need a loop of their own, because each message
    // carries those of all chairs.
    std::vector<std::uint16_t> counts;
    for (std::uint16_t chair = 0; chair < seats; ++chair) {
        sortCardList(_seats[chair].hand);
        counts.push_back(static_cast<std::uint16_t>(_seats[chair].hand.size()));
    }
    for (std::uint16_t chair = 0; chair < seats; ++chair)
        send(chair, GameStartMessage{_rules.baseScore, _banker, _seats[chair].hand, counts});
}

void Referee::receive(std::uint16_t chair, std::uint16_t subOpcode, std::span<const std::uint8_t> body) {
    // Must come first: the branches below index _seats by chair.
    if (chair >= _rules.seats)
        return logWarning("game message {} from chair {}, which is not at the table", subOpcode, chair);
    auto message = decodeClientMessage(subOpcode, body);
    if (!message)
        return;
    // Each branch returns whether the request was carried out. A refused one leaves the game as it
    // was, sends nothing and is only logged.
    bool done = std::visit(
        [&](const auto& m) {
            using Type = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<Type, ShortMsgRequest>) {
                broadcast(ShortMsgMessage{chair, m.phrase});
                return true;
            } else if constexpr (std::is_same_v<Type, TuoGuanRequest>) {
                // Refused between hands, and also when the switch already stands as asked, so no
                // message goes out without a change.
                if (_phase == GAME_SCENE_FREE || m.on == _seats[chair].trustee)
                    return false;
                setTrustee(chair, m.on);
                return true;
            } else if constexpr (std::is_same_v<Type, OutCardRequest>) {
                return play(chair, m);
            } else if constexpr (std::is_same_v<Type, PassRequest>) {
                return pass(chair);
            } else if constexpr (std::is_same_v<Type, ShowBlack5Request>) {
                if (_phase != GAME_SCENE_LIANG_5 || chair != _holder)
                    return false;
                showBlack5(m.show);
                return true;
            } else {
                // Takes whatever request type has no branch above, and answers the asking chair
                // alone. A new request type needs its own branch, or it is answered with the
                // scene.
                _outbox.push_back(sceneFor(chair));
                return true;
            }
        },
        *message);
    if (!done)
        logWarning("game request {} from chair {} refused by the rules", subOpcode, chair);
}

void Referee::timeOut() {
    std::uint16_t chair = waitingChair();
    if (chair == INVALID_CHAIR_ID)
        return;
    // The chair stays a trustee after this one move, until it asks otherwise or the next hand
    // starts.
    if (!_seats[chair].trustee)
        setTrustee(chair, true);
    if (_phase == GAME_SCENE_LIANG_5)
        return showBlack5(false);
    // Passing fails only for a chair that leads a trick, which must play; it then puts down the
    // last card of its sorted hand as a single. Type and key are filled in because play compares
    // them with its own reading.
    if (!pass(chair))
        play(chair, {CARD_TYPE_SINGLE,
                     static_cast<std::uint8_t>(getCardLogicValue(_seats[chair].hand.back())),
                     {static_cast<std::uint8_t>(_seats[chair].hand.size() - 1)}});
}

std::uint16_t Referee::waitingChair() const {
    if (_phase == GAME_SCENE_LIANG_5)
        return _holder;
    return _phase == GAME_SCENE_OUT_CARD ? _current : INVALID_CHAIR_ID;
}

// Declining leaves _revealed false, so the holder is announced later, when the five is played.
// Showing it doubles the stake at once. Either way the banker leads, whoever holds the five.
void Referee::showBlack5(bool show) {
    _shown = show;
    if (show) {
        _revealed = true;
        _times *= 2;
    }
    _phase = GAME_SCENE_OUT_CARD;
    _current = _banker;
    broadcast(ShowBlack5Message{knownBlack5(), show});
}

bool Referee::onTurn(std::uint16_t chair) const {
    return _phase == GAME_SCENE_OUT_CARD && chair == _current && !finished(chair);
}

bool Referee::play(std::uint16_t chair, const OutCardRequest& request) {
    Seat& seat = _seats[chair];
    if (!onTurn(chair) || request.positions.empty())
        return false;
    // All positions refer to the hand as it was before the move, so they are resolved before any
    // card is removed. The marks refuse a position given twice: {3, 3} is no pair.
    std::vector<bool> taken(seat.hand.size());
    Cards cards;
    for (auto position : request.positions) {
        if (position >= seat.hand.size() || taken[position])
            return false;
        taken[position] = true;
        cards.push_back(seat.hand[position]);
    }
    Play played = _logic.getCardType(cards);
    Trick trick;
    // The cards to beat are read from the winner's seat, so its outCards must stay untouched until
    // the trick is cleared. Without a winner the trick stays empty and the chair leads.
    if (_trickWinner != INVALID_CHAIR_ID)
        trick = {_trickType, _trickKey, _seats[_trickWinner].outCards};
    if (played.type != request.type || played.key != request.key || !canBeat(played, trick))
        return false;

    // Nothing is refused from here on, so the changes below can be made directly.
    removeCardsList(seat.hand, played.cards);
    seat.outCards = played.cards;
    seat.outStatus = USER_OUT_CARD_OUT;
    _trickWinner = chair;
    _trickType = played.type;
    _trickKey = played.key;
    // Passes are counted since the last play, so each play gives the other chairs a new chance to
    // answer.
    _passes = 0;
    if (_rules.bombDouble && played.type >= CARD_TYPE_BOMB)
        _times *= 2;
    // Taken from _revealed before it changes; a five that was shown at the start needs no second
    // notice.
    bool showsFive = !_revealed && countCard(played.cards, Card::BLACK_FIVE) > 0;
    bool out = seat.hand.empty();
    if (out) {
        _finishers.push_back(chair);
        seat.rank = static_cast<std::uint8_t>(_finishers.size());
    }
    // One side being out is enough, even if the other still holds cards. The finisher is already
    // listed, so nextActive skips this chair.
    bool over = teamOut(true) || teamOut(false);
    _current = over ? INVALID_CHAIR_ID : nextActive(chair);
    broadcast(OutCardMessage{_current, chair, played.type, played.key, played.cards, out, _times});
    if (showsFive) {
        _revealed = true;
        broadcast(UpdateBlack5Message{_holder});
    }
    if (out)
        broadcast(UpdateRankMessage{chair, seat.rank});
    // Comes last, so that the final cards and the rank are queued before anything endHand sends.
    if (over)
        endHand();
    return true;
}

bool Referee::pass(std::uint16_t chair) {
    if (!onTurn(chair) || _trickWinner == INVALID_CHAIR_ID)
        return false;
    _seats[chair].outCards.clear();
    _seats[chair].outStatus = USER_OUT_CARD_PASS;
    // Counts the passes that end the trick: chairs still in play, without the winner. With five
    // chairs and nobody out it takes 4; with one other chair out, 3; if the winner just went out
    // with this trick, 4 again.
    int others = 0;
    for (std::uint16_t c = 0; c < _rules.seats; ++c)
        others += !finished(c) && c != _trickWinner;
    if (++_passes < others) {
        _current = nextActive(chair);
        broadcast(PassMessage{_current, chair, _trickWinner});
        return true;
    }
    // Everyone still playing has passed: the trick winner leads, or after a finisher's trick the next one.
    _current = finished(_trickWinner) ? nextActive(_trickWinner) : _trickWinner;
    // Must follow the choice of the leader, which still reads _trickWinner.
    clearTrick();
    broadcast(PassMessage{_current, chair, INVALID_CHAIR_ID});
    return true;
}

// Without a trick winner pass is refused, so the chair that leads next has to play a card.
void Referee::clearTrick() {
    _trickWinner = INVALID_CHAIR_ID;
    _trickType = CARD_TYPE_NULL;
    _trickKey = 0;
    _passes = 0;
    for (Seat& seat : _seats) {
        seat.outCards.clear();
        seat.outStatus = USER_OUT_CARD_NULL;
    }
}

void Referee::setTrustee(std::uint16_t chair, bool on) {
    _seats[chair].trustee = on;
    broadcast(TuoGuanMessage{chair, on});
}

// Tries the chair itself last, so the only one left gets the turn again: from chair 3 of 4 the
// order is 0, 1, 2, 3. INVALID_CHAIR_ID means that everyone is out.
std::uint16_t Referee::nextActive(std::uint16_t chair) const {
    for (int step = 1; step <= _rules.seats; ++step) {
        auto next = static_cast<std::uint16_t>((chair + step) % _rules.seats);
        if (!finished(next))
            return next;
    }
    return INVALID_CHAIR_ID;
}

bool Referee::teamOut(bool bankerSide) const {
    for (std::uint16_t chair = 0; chair < _rules.seats; ++chair)
        if (onBankerSide(chair) == bankerSide && !finished(chair))
            return false;
    return true;
}

void Referee::send(std::uint16_t chair, const ServerMessage& message) {
    _outbox.push_back({chair, subOpcodeOf(message), encode(message)});
}

// Every chair gets the same bytes, so whatever only one player may know, such as a hand, goes
// through send.
void Referee::broadcast(const ServerMessage& message) {
    Bytes body = encode(message);
    for (std::uint16_t chair = 0; chair < _rules.seats; ++chair)
        _outbox.push_back({chair, subOpcodeOf(message), body});
}

} // namespace veruvu::local
