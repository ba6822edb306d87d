#pragma once

#include "vaz/share/GameLogic.h"
#include "vaz/share/GameMessages.h"

#include <array>
#include <optional>
#include <span>

namespace veruvu::vaz {

/// The hints for the current trick; `index` is the candidate shown last, 0 for none yet.
struct PromptList {
    int index = 0;
    std::vector<Cards> cards;
};

/// The table as the local player's client knows it, built only from the server's messages, with the
/// checks that keep requests the rules forbid from being sent. It knows no frame or screen: the
/// protocol client hands it the local chair and each message, and sends what it answers.
class GameState {
public:
    GameState() { reset(); }

    /// Forgets the hand; the table's settings and running totals stay.
    void reset();
    void setLocalChair(std::uint16_t chair) { _localChair = chair; }
    std::uint16_t localChair() const { return _localChair; }
    std::uint16_t phase() const { return _phase; }
    void setPhase(std::uint16_t phase) { _phase = phase; }

    /// Applies one server message and answers it; a message that does not parse changes nothing.
    std::optional<ServerMessage> receive(std::uint16_t subOpcode, std::span<const std::uint8_t> body);
    /// Rebuilds the table from a scene message of the phase; one that does not parse changes nothing.
    bool receiveScene(std::uint16_t phase, std::span<const std::uint8_t> body);

    // Requests, or nothing when the rules forbid them now.
    std::optional<ClientMessage> outCardRequest(const Play& play) const;
    std::optional<ClientMessage> passRequest() const;
    std::optional<ClientMessage> tuoGuanRequest(bool on) const;
    std::optional<ClientMessage> showBlack5Request(bool show) const;

    bool canOutCards(const Play& play) const { return canBeat(play, trick()); }
    bool isCardsMatched(const Cards& cards) const;
    bool canShowBlack5() const { return countCard(handCards(_localChair), Card::BLACK_FIVE) == 1; }
    bool isInFrameResume() const { return _phase != GameShare::GAME_SCENE_FREE; }
    /// The play to beat, from the trick winner's last play; a lead when there is no trick winner.
    Trick trick() const;
    std::vector<Cards> tipOutCards(const Cards& hand) const { return _logic.promptOutCard(hand, trick()); }
    /// Rebuilds the hints for the local hand; empty while the local player leads.
    void checkPrompts();
    /// The hints themselves, for the views to step; nothing before the first `checkPrompts`.
    std::optional<PromptList>& prompts() { return _prompts; }
    /// The longest hint found among the given cards, the first of equal length.
    std::optional<Cards> flipOutCards(const Cards& cards) const;
    const GameLogic& logic() const { return _logic; }

    std::uint32_t baseScore() const { return _baseScore; }
    std::uint32_t tax() const { return _tax; }
    std::uint16_t readyTime() const { return _readyTime; }
    std::uint16_t showBlack5Time() const { return _showBlack5Time; }
    std::uint16_t outCardTime() const { return _outCardTime; }
    std::uint16_t playerCount() const { return _playerCount; }
    bool boxMode() const { return _boxMode; }
    std::uint32_t emptyBoxLifeTime() const { return _emptyBoxLifeTime; }
    std::uint32_t payRule() const { return _payRule; }
    bool playWithA23Link() const { return _logic.playWithA23Link(); }
    bool playWithBombDouble() const { return _bombDouble; }
    std::uint16_t leftTime() const { return _leftTime; }

    std::uint16_t bankerChair() const { return _banker; }
    std::uint16_t black5Chair() const { return _black5; }
    bool black5Shown() const { return _black5Shown; }
    std::uint16_t currentChair() const { return _current; }
    std::uint16_t trickWinner() const { return _trickWinner; }
    std::uint8_t trickType() const { return _trickType; }
    std::uint8_t trickKey() const { return _trickKey; }
    std::uint32_t times() const { return _times; }

    std::int32_t totalScore(int chair) const { return seated(chair) ? _totals[chair].total : 0; }
    std::int8_t winCount(int chair) const { return seated(chair) ? _totals[chair].wins : 0; }
    std::int8_t drawCount(int chair) const { return seated(chair) ? _totals[chair].draws : 0; }
    std::int8_t loseCount(int chair) const { return seated(chair) ? _totals[chair].losses : 0; }
    std::uint16_t handCardCount(int chair) const { return seated(chair) ? _seats[chair].count : 0; }
    Cards handCards(int chair) const { return seated(chair) ? _seats[chair].hand : Cards{}; }
    bool tuoGuan(int chair) const { return seated(chair) && _seats[chair].trustee; }
    Cards outCards(int chair) const { return seated(chair) ? _seats[chair].outCards : Cards{}; }
    std::uint8_t userRank(int chair) const { return seated(chair) ? _seats[chair].rank : 0; }
    std::uint8_t userOutStatus(int chair) const { return seated(chair) ? _seats[chair].outStatus : 0; }

private:
    struct Totals {
        std::int32_t total = 0;
        std::int8_t wins = 0, draws = 0, losses = 0;
    };
    struct Seat {
        std::uint16_t count = 0;
        Cards hand;
        bool trustee = false;
        Cards outCards;
        std::uint8_t rank = GameShare::USER_RANK_NULL;
        std::uint8_t outStatus = GameShare::USER_OUT_CARD_NULL;
    };

    bool seated(int chair) const { return chair >= 0 && chair < _playerCount; }
    /// Whether the local player may act in the playing phase now.
    bool onTurn() const;
    void apply(const ServerMessage& message);
    void applyScene(std::uint16_t phase, const GameSceneMessage& scene);

    GameLogic _logic;
    std::uint16_t _localChair = GameShare::INVALID_CHAIR_ID;
    std::uint16_t _phase = GameShare::GAME_SCENE_FREE;

    std::uint32_t _baseScore = 1;
    std::uint32_t _tax = 0;
    std::uint16_t _readyTime = GameShare::TIME_WAIT_START;
    std::uint16_t _showBlack5Time = GameShare::TIME_WAIT_LIANG_5;
    std::uint16_t _outCardTime = GameShare::TIME_WAIT_OUT_CARD;
    std::uint16_t _playerCount = GameShare::GAME_PLAYER;
    bool _boxMode = false;
    std::uint32_t _emptyBoxLifeTime = 10;
    std::uint32_t _payRule = 0;
    bool _bombDouble = false;
    std::uint16_t _leftTime = 0;
    std::array<Totals, GameShare::MAX_PLAYER> _totals{};

    std::uint16_t _banker = GameShare::INVALID_CHAIR_ID;
    std::uint16_t _black5 = GameShare::INVALID_CHAIR_ID;
    bool _black5Shown = false;
    std::uint16_t _current = GameShare::INVALID_CHAIR_ID;
    std::uint16_t _trickWinner = GameShare::INVALID_CHAIR_ID;
    std::uint8_t _trickType = GameShare::CARD_TYPE_NULL;
    std::uint8_t _trickKey = 0;
    std::uint32_t _times = 1;
    std::array<Seat, GameShare::MAX_PLAYER> _seats{};
    std::optional<PromptList> _prompts;
};

} // namespace veruvu::vaz
