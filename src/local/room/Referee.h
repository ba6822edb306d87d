#pragma once

#include "base/Random.h"
#include "local/room/TableReferee.h"
#include "vaz/share/GameLogic.h"
#include "vaz/share/GameMessages.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace veruvu::local {

using vaz::Bytes;
using vaz::Cards;

/// What a table plays by.
struct RefereeRules {
    std::uint16_t seats = vaz::GameShare::GAME_PLAYER;
    std::uint32_t baseScore = 1;
    bool a23Link = false;
    bool bombDouble = false;
    bool boxMode = false;
    /// Who paid a private table's diamonds: 0 its owner, 1 each player.
    std::uint32_t payRule = 0;
};

using Outgoing = TableMessage;

/// Deals and judges the hands of one table. It takes the players' byte messages, checks each request
/// against the rules again, and answers with the server's messages, one list per chair; it holds no
/// clock, so the room calls `timeOut` when the waiting player's time has run out.
class Referee {
public:
    Referee(RefereeRules rules, std::uint64_t seed);

    /// Shuffles and deals a new hand; the first banker is drawn, later ones are the last first finisher.
    void startHand();
    void receive(std::uint16_t chair, std::uint16_t subOpcode, std::span<const std::uint8_t> body);
    /// Decides for the waiting player: the five stays hidden, a follower passes, a leader plays the
    /// lowest card; that player is then in trustee play.
    void timeOut();
    /// What each player has to spend; nobody pays more than that. Without it, wealth is unlimited.
    void setWealth(std::uint16_t chair, std::int64_t wealth) { _wealth.at(chair) = wealth; }
    std::int64_t wealth(std::uint16_t chair) const { return _wealth.at(chair); }

    std::vector<Outgoing> takeOutbox() { return std::exchange(_outbox, {}); }
    Outgoing sceneFor(std::uint16_t chair, std::uint16_t secondsLeft = 0) const;

    const RefereeRules& rules() const { return _rules; }
    std::uint16_t phase() const { return _phase; }
    /// The chair whose decision the table waits for; none between hands.
    std::uint16_t waitingChair() const;
    std::uint16_t banker() const { return _banker; }
    std::uint16_t black5Holder() const { return _holder; }
    /// The black-five chair as the players know it: none while the five is hidden.
    std::uint16_t knownBlack5() const { return _revealed ? _holder : vaz::GameShare::INVALID_CHAIR_ID; }
    bool black5Shown() const { return _shown; }
    std::uint16_t current() const { return _current; }
    std::uint16_t trickWinner() const { return _trickWinner; }
    std::uint8_t trickType() const { return _trickType; }
    std::uint8_t trickKey() const { return _trickKey; }
    std::uint32_t times() const { return _times; }
    const Cards& hand(std::uint16_t chair) const { return _seats.at(chair).hand; }
    const Cards& outCards(std::uint16_t chair) const { return _seats.at(chair).outCards; }
    std::uint8_t outStatus(std::uint16_t chair) const { return _seats.at(chair).outStatus; }
    std::uint8_t rank(std::uint16_t chair) const { return _seats.at(chair).rank; }
    bool trustee(std::uint16_t chair) const { return _seats.at(chair).trustee; }
    std::int32_t total(std::uint16_t chair) const { return _seats.at(chair).total; }
    /// This hand's scores, once it has ended.
    const std::vector<std::int32_t>& lastScores() const { return _lastScores; }

private:
    struct Seat {
        Cards hand;
        Cards outCards;
        std::uint8_t outStatus = vaz::GameShare::USER_OUT_CARD_NULL;
        std::uint8_t rank = vaz::GameShare::USER_RANK_NULL;
        bool trustee = false;
        std::int32_t total = 0;
        std::int8_t wins = 0, draws = 0, losses = 0;
    };

    void showBlack5(bool show);
    bool play(std::uint16_t chair, const vaz::OutCardRequest& request);
    bool pass(std::uint16_t chair);
    void setTrustee(std::uint16_t chair, bool on);
    bool onTurn(std::uint16_t chair) const;
    bool finished(std::uint16_t chair) const { return _seats[chair].rank != vaz::GameShare::USER_RANK_NULL; }
    std::uint16_t nextActive(std::uint16_t chair) const;
    bool teamOut(bool bankerSide) const;
    bool onBankerSide(std::uint16_t chair) const { return chair == _banker || chair == _holder; }
    void endHand();
    std::vector<std::int32_t> settle(bool bankerSideWon);
    void placeTheRest();
    void clearTrick();
    void send(std::uint16_t chair, const vaz::ServerMessage& message);
    void broadcast(const vaz::ServerMessage& message);

    RefereeRules _rules;
    Random _random;
    vaz::GameLogic _logic;
    std::uint16_t _phase = vaz::GameShare::GAME_SCENE_FREE;
    std::uint16_t _banker = vaz::GameShare::INVALID_CHAIR_ID;
    std::uint16_t _nextBanker = vaz::GameShare::INVALID_CHAIR_ID;
    std::uint16_t _holder = vaz::GameShare::INVALID_CHAIR_ID;
    bool _shown = false;
    bool _revealed = false;
    std::uint16_t _current = vaz::GameShare::INVALID_CHAIR_ID;
    std::uint16_t _trickWinner = vaz::GameShare::INVALID_CHAIR_ID;
    std::uint8_t _trickType = vaz::GameShare::CARD_TYPE_NULL;
    std::uint8_t _trickKey = 0;
    std::uint32_t _times = 1;
    int _passes = 0;
    std::vector<std::uint16_t> _finishers;
    std::array<Seat, vaz::GameShare::MAX_PLAYER> _seats{};
    std::array<std::int64_t, vaz::GameShare::MAX_PLAYER> _wealth{};
    std::vector<std::int32_t> _lastScores;
    std::vector<Outgoing> _outbox;
};

} // namespace veruvu::local
