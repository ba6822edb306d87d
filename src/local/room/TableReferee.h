#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace veruvu::local {

/// One game message of the table for one chair. A scene message carries its phase beside the body, as the
/// frame does.
struct TableMessage {
    std::uint16_t chair = 0;
    std::uint16_t subOpcode = 0;
    std::vector<std::uint8_t> body;
    bool scene = false;
    std::uint16_t phase = 0;
};

/// What judges the hands at a room table. The table hands it the players' game messages and the moments
/// it decides on, and delivers what it answers to the player it is for.
class TableReferee {
public:
    static constexpr std::uint16_t kNobody = 65535;

    virtual ~TableReferee() = default;

    /// Every seated player is ready: a hand is dealt.
    virtual void startHand() = 0;
    virtual void receive(std::uint16_t chair, std::uint16_t subOpcode,
                         std::span<const std::uint8_t> body) = 0;
    /// The waiting player's time has run out: the referee decides for them.
    virtual void timeOut() = 0;
    /// The whole table for one chair, after its frame initialisation.
    virtual TableMessage sceneFor(std::uint16_t chair, std::uint16_t secondsLeft) const = 0;
    /// What the referee has said since the last call, in order.
    virtual std::vector<TableMessage> takeOutbox() = 0;
    /// True between the deal and the end of a hand.
    virtual bool handInProgress() const = 0;
    /// The chair whose decision the table waits for, `kNobody` between hands.
    virtual std::uint16_t waitingChair() const = 0;
    virtual bool trustee(std::uint16_t chair) const = 0;
    /// What each player has to spend; nobody pays more than that.
    virtual void setWealth(std::uint16_t chair, std::int64_t wealth) = 0;
    /// This hand's score of a chair, once the hand has ended.
    virtual std::int64_t lastScore(std::uint16_t chair) const = 0;
};

} // namespace veruvu::local
