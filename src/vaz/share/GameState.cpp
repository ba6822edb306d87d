/*
 * Keeps the client's picture of the table and changes it only after a message has been decoded
 * whole. `receive` applies single events, while `receiveScene` clears the hand and rebuilds
 * everything from one snapshot. The request methods are const: they check phase, turn and trick
 * and return a message to send, and the state moves on when the server's own message comes back.
 * `trick` links the two sides, since the legality checks and the hints all measure cards against
 * what it derives from the last winner's seat.
 */
#include "vaz/share/GameState.h"

#include "vaz/share/MessageParser.h"

#include <algorithm>

namespace veruvu::vaz {

using namespace GameShare;

// The phase is left alone, so callers set it themselves, as a game start and a scene both do.
void GameState::reset() {
    _banker = _black5 = _current = _trickWinner = INVALID_CHAIR_ID;
    _black5Shown = false;
    _trickType = CARD_TYPE_NULL;
    _trickKey = 0;
    _times = 1;
    _seats = {};
}

std::optional<ServerMessage> GameState::receive(std::uint16_t subOpcode, std::span<const std::uint8_t> body) {
    // Decoding with the current player count checks the chairs that `apply` uses as indexes into
    // `_seats`. Fields that may hold `INVALID_CHAIR_ID` are only stored or compared there.
    auto message = decodeServerMessage(subOpcode, body, _playerCount);
    if (message)
        apply(*message);
    return message;
}

void GameState::apply(const ServerMessage& message) {
    std::visit(Overload{
                   [&](const GameStartMessage& m) {
                       reset();
                       _phase = GAME_SCENE_LIANG_5;
                       _baseScore = m.baseScore;
                       _banker = m.banker;
                       // The message carries the receiver's hand only; for the other seats just
                       // the number of cards is known.
                       if (seated(_localChair))
                           _seats[_localChair].hand = m.cards;
                       for (std::size_t chair = 0; chair < m.counts.size(); ++chair)
                           _seats[chair].count = m.counts[chair];
                   },
                   [&](const ShortMsgMessage&) {},
                   [&](const TuoGuanMessage& m) { _seats[m.chair].trustee = m.on; },
                   [&](const ShowBlack5Message& m) {
                       _black5 = m.chair;
                       _black5Shown = m.shown;
                       // The banker leads the first trick, and this message ends the showing
                       // phase.
                       _current = _banker;
                       _phase = GAME_SCENE_OUT_CARD;
                   },
                   [&](const OutCardMessage& m) {
                       _trickType = m.type;
                       _trickKey = m.key;
                       _times = m.times;
                       Seat& seat = _seats[m.chair];
                       seat.outStatus = USER_OUT_CARD_OUT;
                       seat.outCards = m.cards;
                       _trickWinner = m.chair;
                       // The subtraction is capped at the present count, so a seat with 3 cards
                       // left and a play of 5 ends at 0 instead of wrapping round.
                       seat.count = static_cast<std::uint16_t>(
                           seat.count - std::min<std::size_t>(seat.count, m.cards.size()));
                       // The order of the remaining cards is kept, which `outCardRequest` relies
                       // on for its positions. A seat whose hand is unknown has an empty list, and
                       // nothing is removed.
                       removeCardsList(seat.hand, m.cards);
                       _current = m.next;
                   },
                   [&](const PassMessage& m) {
                       _current = m.next;
                       _trickWinner = m.winner;
                       _seats[m.chair].outCards.clear();
                       _seats[m.chair].outStatus = USER_OUT_CARD_PASS;
                       // With a winner still standing, only the passing seat changes. Without one
                       // the trick is over: the type, the key and the cards of all seats are
                       // cleared, even the pass mark just set.
                       if (m.winner != INVALID_CHAIR_ID)
                           return;
                       _trickType = CARD_TYPE_NULL;
                       _trickKey = 0;
                       for (Seat& seat : _seats) {
                           seat.outCards.clear();
                           seat.outStatus = USER_OUT_CARD_NULL;
                       }
                   },
                   [&](const UpdateBlack5Message& m) { _black5 = m.chair; },
                   [&](const UpdateRankMessage& m) { _seats[m.chair].rank = m.rank; },
                   [&](const GameEndMessage& m) {
                       for (std::size_t chair = 0; chair < m.totals.size(); ++chair) {
                           // The server sends running totals, so they replace the old ones and are
                           // not added.
                           _totals[chair] = {m.totals[chair], m.wins[chair], m.draws[chair], m.losses[chair]};
                           _seats[chair].hand = m.cardsLeft[chair];
                           _seats[chair].rank = m.ranks[chair];
                       }
                       _black5 = m.black5;
                   },
               },
               message);
}

bool GameState::receiveScene(std::uint16_t phase, std::span<const std::uint8_t> body) {
    auto scene = decodeScene(phase, body);
    if (!scene)
        return false;
    // Clearing waits until the scene has parsed, so a bad body leaves the table as it was. It must
    // still precede `applyScene`, which does not touch the seats in the free phase.
    reset();
    applyScene(phase, *scene);
    return true;
}

void GameState::applyScene(std::uint16_t phase, const GameSceneMessage& s) {
    _phase = phase;
    _baseScore = s.baseScore;
    _tax = s.tax;
    _readyTime = s.readyTime;
    _showBlack5Time = s.showBlack5Time;
    _outCardTime = s.outCardTime;
    // Must be set before the `seated` test below: with the initial count of 5, local chair 5 at a
    // table of six would not get its hand.
    _playerCount = s.playerCount;
    _boxMode = s.boxMode;
    _emptyBoxLifeTime = s.emptyBoxLifeTime;
    _payRule = s.payRule;
    _logic.setPlayWithA23Link(s.a23Link);
    _bombDouble = s.bombDouble;
    // Clears the chairs beyond the new player count as well, which the loop does not reach.
    _totals = {};
    for (std::size_t chair = 0; chair < s.totals.size(); ++chair)
        _totals[chair] = {s.totals[chair], s.wins[chair], s.draws[chair], s.losses[chair]};
    if (phase == GAME_SCENE_FREE)
        return;
    if (seated(_localChair))
        _seats[_localChair].hand = s.cards;
    _banker = s.banker;
    for (std::size_t chair = 0; chair < s.counts.size(); ++chair) {
        _seats[chair].count = s.counts[chair];
        _seats[chair].trustee = s.trustee[chair];
    }
    _leftTime = s.leftTime;
    if (phase != GAME_SCENE_OUT_CARD)
        return;
    _black5 = s.black5;
    _current = s.current;
    _black5Shown = s.black5Shown;
    _trickType = s.trickType;
    _trickWinner = s.trickWinner;
    _trickKey = s.trickKey;
    for (std::size_t chair = 0; chair < s.outCards.size(); ++chair) {
        // `trick` takes the cards to beat from the winner's seat, so this restores a trick in
        // progress.
        _seats[chair].outCards = s.outCards[chair];
        _seats[chair].rank = s.ranks[chair];
        _seats[chair].outStatus = s.outStatus[chair];
    }
    _times = s.times;
}

// The `seated` test comes first because an unset local chair equals an unset current chair, and it
// guards the array access at the end.
bool GameState::onTurn() const {
    return seated(_localChair) && _current == _localChair && _phase == GAME_SCENE_OUT_CARD &&
           _seats[_localChair].rank == USER_RANK_NULL;
}

std::optional<ClientMessage> GameState::outCardRequest(const Play& play) const {
    if (!onTurn() || !canOutCards(play))
        return std::nullopt;
    // Works on a copy in which used entries are overwritten, not erased, so later positions do not
    // shift. For a hand A, B, A and a play of A, A, the first A gives position 0 and the second
    // finds position 2.
    Cards hand = _seats[_localChair].hand;
    OutCardRequest request{play.type, play.key};
    // Each card names the first entry of its code not named yet; a card the hand lacks names none, and the
    // count says how many were found.
    for (CardCode code : play.cards) {
        auto found = std::find(hand.begin(), hand.end(), code);
        if (found == hand.end())
            continue;
        *found = Card::COLOR_NULL;
        request.positions.push_back(static_cast<std::uint8_t>(found - hand.begin()));
    }
    return request;
}

std::optional<ClientMessage> GameState::passRequest() const {
    // Without a trick winner the local player leads and has nothing to pass on.
    if (!onTurn() || _trickWinner == INVALID_CHAIR_ID)
        return std::nullopt;
    return PassRequest{};
}

std::optional<ClientMessage> GameState::tuoGuanRequest(bool on) const {
    // Asking for the setting already in force sends nothing.
    if (_phase == GAME_SCENE_FREE || on == tuoGuan(_localChair))
        return std::nullopt;
    return TuoGuanRequest{on};
}

std::optional<ClientMessage> GameState::showBlack5Request(bool show) const {
    if (_phase != GAME_SCENE_LIANG_5 || !canShowBlack5())
        return std::nullopt;
    return ShowBlack5Request{show};
}

bool GameState::isCardsMatched(const Cards& cards) const {
    // The empty selection is refused before the rules are asked; any other is classified and then
    // held against the current trick.
    return !cards.empty() && canOutCards(_logic.getCardType(cards));
}

Trick GameState::trick() const {
    if (_trickWinner == INVALID_CHAIR_ID || !seated(_trickWinner))
        return {};
    return {_trickType, _trickKey, _seats[_trickWinner].outCards};
}

void GameState::checkPrompts() {
    // Starts a fresh list with the index at 0 even when the local player leads, so after this call
    // the optional holds a value, if only an empty list.
    _prompts = PromptList{};
    if (_trickWinner != INVALID_CHAIR_ID)
        _prompts->cards = tipOutCards(handCards(_localChair));
}

std::optional<Cards> GameState::flipOutCards(const Cards& cards) const {
    std::optional<Cards> longest;
    for (Cards& candidate : tipOutCards(cards))
        if (!longest || candidate.size() > longest->size())
            longest = std::move(candidate);
    return longest;
}

} // namespace veruvu::vaz
