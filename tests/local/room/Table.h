#pragma once

#include "base/Random.h"
#include "local/room/Agreement.h"
#include "local/room/ComputerPlayer.h"
#include "local/room/Referee.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace veruvu::local::testing {

using namespace vaz;
using namespace vaz::GameShare;

/// A player that picks any legal move at random, to measure the computer players against.
inline std::optional<ClientMessage> randomMove(const GameState& state, Random& random) {
    if (state.phase() == GAME_SCENE_LIANG_5)
        return state.showBlack5Request(random.chance(0.5));
    std::vector<ClientMessage> moves;
    for (const Play& play : state.logic().possiblePlays(state.handCards(state.localChair())))
        if (auto request = state.outCardRequest(play))
            moves.push_back(*request);
    if (auto pass = state.passRequest())
        moves.push_back(*pass);
    if (moves.empty())
        return std::nullopt;
    return random.pick(moves);
}

/// How many hands a long test plays: a short slice by default, more with VERUVU_HANDS.
inline int handCount(int fallback) {
    const char* text = std::getenv("VERUVU_HANDS");
    return text ? std::max(1, std::atoi(text)) : fallback;
}

/// A referee and one computer player per chair, joined only by the byte messages.
class Table {
public:
    Table(RefereeRules rules, std::uint64_t seed) : referee(rules, seed), random(seed * 7919 + 1) {
        for (std::uint16_t chair = 0; chair < rules.seats; ++chair)
            players.emplace_back(chair);
        randomSeats.assign(rules.seats, false);
        // As a client does when it opens the table: the scene message brings the table's size.
        for (std::uint16_t chair = 0; chair < rules.seats; ++chair)
            resync(chair);
    }

    /// Plays one hand to its end; false when it does not end.
    bool playHand(double mishaps = 0) {
        referee.startHand();
        deliver();
        for (int step = 0; step < maxSteps; ++step) {
            if (referee.phase() == GAME_SCENE_FREE)
                return true;
            if (mishaps > 0 && random.chance(mishaps))
                mishap();
            else
                act(referee.waitingChair());
            deliver();
        }
        return false;
    }

    /// Forgets a client's state and rebuilds it from a fresh scene message.
    void resync(std::uint16_t chair) {
        players[chair] = ComputerPlayer(chair);
        referee.receive(chair, SUB_C_FRAME_INIT, encode(ClientMessage{FrameInitRequest{}}));
        deliver();
    }

    /// Every client's state against the referee's.
    void expectAgreement() const {
        for (std::size_t chair = 0; chair < players.size(); ++chair)
            expectAgreement(chair);
    }

    Referee referee;
    Random random;
    std::vector<ComputerPlayer> players;
    std::vector<bool> randomSeats;
    std::function<void(const Outgoing&)> onMessage;
    static constexpr int maxSteps = 2000;

private:
    void act(std::uint16_t chair) {
        const GameState& state = players[chair].state();
        auto move = randomSeats[chair] ? randomMove(state, random) : players[chair].decide();
        if (!move)
            return referee.timeOut();
        referee.receive(chair, subOpcodeOf(*move), encode(*move));
    }

    void mishap() {
        auto chair = static_cast<std::uint16_t>(random.between(0, static_cast<int>(players.size()) - 1));
        switch (random.between(0, 2)) {
        case 0:
            return referee.timeOut();
        case 1:
            return resync(chair);
        default:
            referee.receive(chair, SUB_C_TUO_GUAN,
                            encode(ClientMessage{TuoGuanRequest{!referee.trustee(chair)}}));
        }
    }

    void deliver() {
        for (const Outgoing& message : referee.takeOutbox()) {
            players.at(message.chair).receive(message);
            if (onMessage)
                onMessage(message);
            if (message.subOpcode == SUB_S_OUT_CARD ||
                (message.scene && message.phase == GAME_SCENE_OUT_CARD))
                timesKnown[message.chair] = true;
            if (message.subOpcode == SUB_S_GAME_START)
                timesKnown[message.chair] = false;
        }
        expectAgreement();
    }

    void expectAgreement(std::uint16_t chair) const {
        expectClientAgrees(players[chair].state(), referee, chair, timesKnown[chair]);
    }

    std::array<bool, MAX_PLAYER> timesKnown{};
};

} // namespace veruvu::local::testing
