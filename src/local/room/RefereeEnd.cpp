// The end of a hand: places, settlement and the result message; and the scene message for a resync.
#include "local/room/Referee.h"
#include "local/room/Stakes.h"

#include <algorithm>

namespace veruvu::local {

using namespace vaz;
using namespace vaz::GameShare;

namespace {

// Holds at 127, the largest std::int8_t: 126 becomes 127 and 127 stays, where one more step would
// wrap to -128.
std::int8_t bump(std::int8_t count) {
    return count < 127 ? static_cast<std::int8_t>(count + 1) : count;
}

} // namespace

void Referee::endHand() {
    std::uint16_t seats = _rules.seats;
    // Needs at least one finisher, as front() on an empty vector is undefined.
    std::uint16_t first = _finishers.front();
    bool bankerSideOut = teamOut(true);
    // A banker-side first finisher with bankerSideOut true, or an opponent with it false, makes a
    // won hand. The two mixed cases are a draw, which scores 0 on each chair.
    bool won = onBankerSide(first) == bankerSideOut;
    placeTheRest();
    // settle reads _wealth, so it runs before the loop below adds the scores to it.
    _lastScores = won ? settle(bankerSideOut) : std::vector<std::int32_t>(seats, 0);

    GameEndMessage end{GER_NORMAL, first};
    for (std::uint16_t chair = 0; chair < seats; ++chair) {
        Seat& seat = _seats[chair];
        seat.total += _lastScores[chair];
        _wealth[chair] += _lastScores[chair];
        if (!won)
            seat.draws = bump(seat.draws);
        else if (onBankerSide(chair) == bankerSideOut)
            seat.wins = bump(seat.wins);
        else
            seat.losses = bump(seat.losses);
        end.scores.push_back(_lastScores[chair]);
        end.totals.push_back(seat.total);
        end.cardsLeft.push_back(seat.hand);
        end.ranks.push_back(seat.rank);
        end.wins.push_back(seat.wins);
        end.draws.push_back(seat.draws);
        end.losses.push_back(seat.losses);
    }
    end.black5 = _holder;
    // From here on knownBlack5 names the holder, so a scene sent after the hand shows it.
    _revealed = true;
    _nextBanker = first;
    _phase = GAME_SCENE_FREE;
    _current = INVALID_CHAIR_ID;
    broadcast(end);
}

void Referee::placeTheRest() {
    std::vector<std::uint16_t> rest;
    for (int step = 0; step < _rules.seats; ++step) {
        auto chair = static_cast<std::uint16_t>((_banker + step) % _rules.seats);
        if (!finished(chair))
            rest.push_back(chair);
    }
    // Stable, so equal card counts keep their order from the banker. With five seats, banker 3,
    // finishers 4 and 0, and chairs 3, 1 and 2 holding 5, 2 and 5 cards, the order becomes 1, 3, 2
    // with ranks 3, 4, 5.
    std::stable_sort(rest.begin(), rest.end(),
                     [&](auto a, auto b) { return _seats[a].hand.size() < _seats[b].hand.size(); });
    auto place = static_cast<std::uint8_t>(_finishers.size());
    for (auto chair : rest)
        _seats[chair].rank = ++place;
}

std::vector<std::int32_t> Referee::settle(bool bankerSideWon) {
    HandSides sides;
    for (int step = 0; step < _rules.seats; ++step) {
        auto chair = static_cast<std::uint16_t>((_banker + step) % _rules.seats);
        (onBankerSide(chair) ? sides.bankerSide : sides.opponents).push_back(chair);
    }
    // The stake is widened to 64 bits before the multiplication, because the product of two 32-bit
    // factors may not fit in 32 bits.
    return settleStakes(std::int64_t{_rules.baseScore} * _times, sides, bankerSideWon,
                        std::span(_wealth).first(_rules.seats));
}

Outgoing Referee::sceneFor(std::uint16_t chair, std::uint16_t secondsLeft) const {
    std::uint16_t seats = _rules.seats;
    GameSceneMessage s{.baseScore = _rules.baseScore,
                       .playerCount = seats,
                       .boxMode = _rules.boxMode,
                       .payRule = _rules.payRule,
                       .a23Link = _rules.a23Link,
                       .bombDouble = _rules.bombDouble};
    for (std::uint16_t c = 0; c < seats; ++c) {
        const Seat& seat = _seats[c];
        s.totals.push_back(seat.total);
        s.wins.push_back(seat.wins);
        s.draws.push_back(seat.draws);
        s.losses.push_back(seat.losses);
        s.counts.push_back(static_cast<std::uint16_t>(seat.hand.size()));
        s.trustee.push_back(seat.trustee);
        s.outCards.push_back(seat.outCards);
        s.ranks.push_back(seat.rank);
        s.outStatus.push_back(seat.outStatus);
    }
    // Only the receiver's own cards are sent; other hands appear as counts. A chair outside the
    // seats gets the scene without cards.
    if (chair < seats)
        s.cards = _seats[chair].hand;
    s.banker = _banker;
    s.leftTime = secondsLeft;
    s.black5 = knownBlack5();
    s.current = _current;
    s.black5Shown = _shown;
    s.trickType = _trickType;
    s.trickWinner = _trickWinner;
    s.trickKey = _trickKey;
    s.times = _times;
    return {chair, SUB_C_FRAME_INIT, encodeScene(_phase, s), true, _phase};
}

} // namespace veruvu::local
