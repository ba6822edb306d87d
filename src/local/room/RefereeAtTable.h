/*
 * Passes a room table's calls on to the Referee it owns and puts range checks in front of the
 * per-chair ones that need them, so that a chair beyond the seats gets a plain answer instead of
 * an exception.
 */
#pragma once

#include "local/room/Referee.h"
#include "local/room/TableReferee.h"

namespace veruvu::local {

/// The card game's referee in the seat that a room table keeps for whoever judges its hands.
class RefereeAtTable final : public TableReferee {
public:
    RefereeAtTable(RefereeRules rules, std::uint64_t seed) : _referee(rules, seed) {}

    const Referee& referee() const { return _referee; }

    void startHand() override { _referee.startHand(); }
    void receive(std::uint16_t chair, std::uint16_t subOpcode, std::span<const std::uint8_t> body) override {
        _referee.receive(chair, subOpcode, body);
    }
    void timeOut() override { _referee.timeOut(); }
    TableMessage sceneFor(std::uint16_t chair, std::uint16_t secondsLeft) const override {
        return _referee.sceneFor(chair, secondsLeft);
    }
    std::vector<TableMessage> takeOutbox() override { return _referee.takeOutbox(); }
    bool handInProgress() const override { return _referee.phase() != vaz::GameShare::GAME_SCENE_FREE; }
    std::uint16_t waitingChair() const override { return _referee.waitingChair(); }
    // Referee looks the seat up with at, which throws past its array; the seat check comes first
    // and answers false.
    bool trustee(std::uint16_t chair) const override {
        return chair < _referee.rules().seats && _referee.trustee(chair);
    }
    void setWealth(std::uint16_t chair, std::int64_t wealth) override {
        if (chair < _referee.rules().seats)
            _referee.setWealth(chair, wealth);
    }
    // The list is empty until the first hand ends, so the size check gives 0 then, as it does for
    // a chair outside the list.
    std::int64_t lastScore(std::uint16_t chair) const override {
        const auto& scores = _referee.lastScores();
        return chair < scores.size() ? scores[chair] : 0;
    }

private:
    Referee _referee;
};

} // namespace veruvu::local
