#pragma once

#include "base/Random.h"
#include "local/room/Referee.h"
#include "vaz/share/GameState.h"

#include <optional>

namespace veruvu::local {

/// A seat that the centre plays. It sees what a client sees, the messages sent to its chair, and
/// answers with a client's requests: it sheds runs and pairs, saves its bombs for when they matter,
/// and leaves a trick to a partner that it knows.
class ComputerPlayer {
public:
    explicit ComputerPlayer(std::uint16_t chair) { _state.setLocalChair(chair); }

    void receive(const Outgoing& message);
    /// Its request while the table waits for it; nothing when it has no decision to make.
    std::optional<vaz::ClientMessage> decide() const;
    const vaz::GameState& state() const { return _state; }
    /// How long it seems to think before it acts.
    static double thinkSeconds(Random& random) { return random.real(1, 2); }

private:
    std::optional<vaz::ClientMessage> choosePlay() const;
    bool isPartner(std::uint16_t chair) const;
    /// Whether the hand is worth doubling the stake by showing the five.
    bool strongHand() const;

    vaz::GameState _state;
};

} // namespace veruvu::local
