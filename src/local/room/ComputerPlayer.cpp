/*
 * Plays a seat by mirroring the table in a game state and choosing a request from it. After
 * construction only receive() changes that state; decide() just reads it. The choice of a play
 * runs through fixed steps: go out if possible, leave a partner's trick, shed the cheapest play
 * that keeps bombs whole, then consider a bomb. When none of them yields a play, the seat passes.
 */
#include "local/room/ComputerPlayer.h"

#include <algorithm>

namespace veruvu::local {

using namespace vaz;
using namespace vaz::GameShare;

namespace {

/// Bombs are kept for an opponent this close to going out, or for the end of the own hand.
constexpr int DANGER_CARDS = 4;
constexpr int ENDGAME_CARDS = 6;
/// A hand with this much strength shows the black five and doubles the stake.
constexpr int STRONG_HAND = 7;
constexpr int LOGIC_THREE = 16;

bool isBomb(const Play& play) {
    return play.type >= CARD_TYPE_BOMB;
}

int highest(const Play& play) {
    int top = 0;
    for (CardCode code : play.cards)
        top = std::max(top, getCardLogicValue(code));
    return top;
}

/// Leading, long plays of low cards cost least; following, the lowest play that beats the trick.
int leadCost(const Play& play) {
    // Five cards topped by logic value 8 cost 8 - 15 = -7, so they go before a single 4, which
    // costs 4 - 3 = 1.
    return highest(play) - 3 * static_cast<int>(play.cards.size());
}

} // namespace

void ComputerPlayer::receive(const Outgoing& message) {
    if (message.scene)
        _state.receiveScene(message.phase, message.body);
    else
        _state.receive(message.subOpcode, message.body);
}

std::optional<ClientMessage> ComputerPlayer::decide() const {
    if (_state.phase() == GAME_SCENE_LIANG_5)
        return _state.showBlack5Request(strongHand());
    if (_state.phase() != GAME_SCENE_OUT_CARD || _state.currentChair() != _state.localChair() ||
        _state.userRank(_state.localChair()) != USER_RANK_NULL)
        return std::nullopt;
    if (auto play = choosePlay())
        return play;
    return _state.passRequest();
}

std::optional<ClientMessage> ComputerPlayer::choosePlay() const {
    std::uint16_t me = _state.localChair();
    Cards hand = _state.handCards(me);
    Trick trick = _state.trick();
    std::vector<Play> plays;
    for (Play& play : _state.logic().possiblePlays(hand))
        if (canBeat(play, trick))
            plays.push_back(std::move(play));
    // This comes before the partner check, so the seat goes out even over a partner's trick.
    for (const Play& play : plays)
        if (play.cards.size() == hand.size())
            return _state.outCardRequest(play);
    if (!trick.isLead() && isPartner(_state.trickWinner()))
        return std::nullopt;

    // Cards of bombs stay together until a bomb is played.
    auto breaksBomb = [&](const Play& play) {
        // With three sevens in hand a pair of them is held back; such a play lands in neither list
        // below.
        return !isBomb(play) && std::any_of(play.cards.begin(), play.cards.end(), [&](CardCode code) {
            return countLogicValue(hand, getCardLogicValue(code)) >= 3;
        });
    };
    std::vector<Play> plain, bombs;
    for (Play& play : plays)
        if (isBomb(play))
            bombs.push_back(std::move(play));
        else if (!breaksBomb(play))
            plain.push_back(std::move(play));
    auto cheapest = [&](const std::vector<Play>& list, auto cost) {
        return std::min_element(list.begin(), list.end(),
                                [&](const Play& a, const Play& b) { return cost(a) < cost(b); });
    };
    if (!plain.empty())
        return _state.outCardRequest(trick.isLead() ? *cheapest(plain, leadCost) : *cheapest(plain, highest));
    if (bombs.empty())
        return std::nullopt;
    bool danger = !trick.isLead() && _state.handCardCount(_state.trickWinner()) <= DANGER_CARDS;
    // Against a trick winner with 5 cards left and 9 in the own hand the bomb stays; at 4 cards
    // left it is played.
    if (trick.isLead() || danger || static_cast<int>(hand.size()) <= ENDGAME_CARDS)
        return _state.outCardRequest(*cheapest(bombs, highest));
    return std::nullopt;
}

bool ComputerPlayer::isPartner(std::uint16_t chair) const {
    std::uint16_t me = _state.localChair(), banker = _state.bankerChair();
    std::uint16_t five = _state.black5Chair();
    bool holdsFive = countCard(_state.handCards(me), Card::BLACK_FIVE) > 0 || five == me;
    if (chair == me)
        return true;
    // While the five's holder is unknown, five matches no real chair and the banker counts nobody
    // else as a partner.
    if (me == banker)
        return chair == five;
    if (holdsFive)
        return chair == banker;
    // With banker 0 and the five at 2, chair 1 counts chair 3 as a partner.
    return five != INVALID_CHAIR_ID && chair != banker && chair != five;
}

bool ComputerPlayer::strongHand() const {
    Cards hand = _state.handCards(_state.localChair());
    int strength = 0;
    for (CardCode code : hand)
        strength += getCardLogicValue(code) >= LOGIC_THREE;
    // Three cards from 16 up and two lower values held three times make 3 + 2 * 2 = 7, just
    // enough.
    for (int value = 4; value <= LOGIC_FIVE; ++value)
        strength += 2 * (countLogicValue(hand, value) >= 3);
    return strength >= STRONG_HAND;
}

} // namespace veruvu::local
