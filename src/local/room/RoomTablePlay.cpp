// The play at a room table: dealing, the referee's messages, computer players and turn clocks, the end of
// a hand.
#include "base/Clock.h"
#include "base/Log.h"
#include "local/AnswerChaos.h"
#include "local/room/RoomTable.h"

#include <cmath>

namespace veruvu::local {

namespace {

using Frame = GameFrame::EventType;
constexpr int kWealthField = 13;
constexpr std::uint16_t kShortMsg = 202;

} // namespace

// Does nothing unless every chair is taken and ready, so it can be tried each time a player turns
// ready; the last one to do so starts the hand.
void RoomTable::dealWhenAllReady() {
    if (!_seated || !_referee || _referee->handInProgress() || _closed)
        return;
    for (int chair = 0; chair < _rules.seats; ++chair)
        if (!_table.chairs[chair] || !_table.chairs[chair]->InReady())
            return;
    // A private table's diamonds are paid as its first round is dealt; a table that cannot be paid for ends.
    if (_rules.privateTable && _round == 0 && _rules.onFirstDeal && !_rules.onFirstDeal())
        return dissolve();
    // No deal before the player is ready; the round number rises before it.
    ++_round;
    // endOfPrivateRound records this moment beside the round's scores; it is 0 where there is no
    // clock.
    _roundBegan = theClock ? theClock->now() : 0;
    if (_wallet.wealth)
        _me.wealth = _wallet.wealth();
    for (int chair = 0; chair < _rules.seats; ++chair) {
        setStatus(chair, RoomUser::Status::Playing);
        // Told to the referee before startHand, because no chair pays more than the wealth given
        // here.
        _referee->setWealth(static_cast<std::uint16_t>(chair), _table.chairs[chair]->GetWealth());
    }
    // Set before the referee starts, so that afterReferee also notices a hand that is over as soon
    // as it is dealt.
    _handRunning = true;
    _referee->startHand();
    afterReferee();
}

// Follows the calls that let the referee act: it empties the outbox, passes each message to its
// chair, and then either ends the hand or sets the clock for the next decision.
void RoomTable::afterReferee() {
    bool moved = false;
    for (auto& message : _referee->takeOutbox()) {
        // Short messages alone do not restart the clock: after an outbox with nothing but 202s,
        // the running turn keeps the time it has left.
        moved = moved || message.subOpcode != kShortMsg;
        if (auto& computer = _computers[message.chair]) {
            computer->player.receive(message);
            continue;
        }
        if (!_seated || message.chair != _me.chairId)
            continue;
        if (_standIn)
            _standIn->receive(message);
        if (theAnswerChaos)
            message.body = theAnswerChaos->roomBody(std::move(message.body));
        // The player may have left before this runs, so the seat is checked again inside.
        later([this, message = std::move(message)] {
            if (!_seated || !heard())
                return;
            // Set before the event is raised, so that its handlers already find the phase of this
            // scene.
            if (message.scene)
                _phase = message.phase;
            raise(message.scene ? Frame::EVENT_GAME_SCENE_OPCODE : Frame::EVENT_GAME_OPCODE,
                  GamePacket{.subOpcode = message.subOpcode, .body = message.body});
            // As after every scene message of the frame.
            if (message.scene)
                raise(Frame::FRAME_INIT_COMPLETE);
        });
    }
    // The flag still being set when the referee has no hand left means that the hand has just
    // ended. endOfHand clears it, so a hand is settled once.
    if (_handRunning && !_referee->handInProgress())
        return endOfHand();
    if (moved)
        watchTurn();
}

void RoomTable::watchTurn() {
    // Cancelled even when nobody is waited for, or the old clock would fire for a decision already
    // made.
    _turnClock.cancel();
    const auto chair = _referee->waitingChair();
    if (chair == TableReferee::kNobody || !_seated)
        return;
    _turnStarted = theScheduler->now();
    if (auto& computer = _computers[chair]) {
        computer->thinking = theScheduler->after(ComputerPlayer::thinkSeconds(_random),
                                                 whileAlive([this, chair] { computerActs(chair); }));
        return;
    }
    const double seconds = _referee->trustee(chair) ? _rules.trusteeSeconds : _rules.turnSeconds;
    _turnClock = theScheduler->after(seconds, whileAlive([this] { timeOut(); }));
}

void RoomTable::computerActs(std::uint16_t chair) {
    // The turn may have passed on while the computer player was thinking.
    if (_referee->waitingChair() != chair)
        return;
    if (const auto request = _computers[chair]->player.decide())
        _referee->receive(chair, vaz::subOpcodeOf(*request), vaz::encode(*request));
    // If the same chair is still awaited, there was no request or it did not pass the turn on, so
    // the referee decides instead of leaving the table waiting.
    if (_referee->waitingChair() == chair && _referee->handInProgress())
        _referee->timeOut();
    afterReferee();
}

void RoomTable::timeOut() {
    // In trustee play the player's plays are chosen as a computer player chooses its own; the black five
    // stays hidden, and a player whose clock ran out is first put in trustee play by the referee.
    const auto chair = _referee->waitingChair();
    const bool mine = _seated && _standIn && chair == _me.chairId;
    if (mine && _referee->trustee(chair) && _standIn->state().phase() == vaz::GameShare::GAME_SCENE_OUT_CARD)
        if (const auto request = _standIn->decide())
            _referee->receive(chair, vaz::subOpcodeOf(*request), vaz::encode(*request));
    // The chair is compared again because a play may have passed the turn: once chair 2 has played
    // and chair 3 is awaited, chair 3 must not be timed out on chair 2's clock.
    if (_referee->waitingChair() == chair && _referee->handInProgress())
        _referee->timeOut();
    afterReferee();
}

void RoomTable::endOfHand() {
    _handRunning = false;
    _turnClock.cancel();
    for (int chair = 0; chair < _rules.seats; ++chair) {
        auto& user = _table.chairs[chair];
        if (!user)
            continue;
        const Amount score = _referee->lastScore(static_cast<std::uint16_t>(chair));
        const bool mine = _seated && chair == _me.chairId;
        user->wealth = mine ? settleMine(user->wealth, score) : user->wealth + score;
        user->updatedFields = {kWealthField};
        // No longer Ready or Playing, so dealWhenAllReady holds the next deal back until each
        // player is ready again.
        user->status = RoomUser::Status::Seated;
        if (mine) {
            // The table's entry was changed above, and _me has to stay equal to it.
            _me = *user;
            later([this, updated = *user] { tell(Frame::EVENT_USER_UPDATE, updated); });
            startReadyClock();
        } else {
            later([this, updated = *user] { tell(Frame::EVENT_USER_UPDATE, updated); });
            readyLater(chair);
        }
    }
    // This may dissolve the table, but the unseating is deferred, so the hand's end is still
    // reported below.
    if (_rules.privateTable)
        endOfPrivateRound();
    if (_rules.onHandEnded)
        _rules.onHandEnded();
}

// With settle, the new wealth is the balance it answers. Without it the score is added here, so
// 500 and -40 give 460, and played, if set, only hears of the score.
Amount RoomTable::settleMine(Amount wealth, Amount score) {
    if (!_wallet.settle) {
        if (_wallet.played)
            _wallet.played(score);
        return wealth + score;
    }
    if (const auto after = _wallet.settle(score))
        return *after;
    logError("the ledger refused the hand's score {} of the player, whose wealth stays {}", score, wealth);
    return wealth;
}

void RoomTable::readyLater(int chair) {
    auto& computer = _computers[chair];
    if (!computer)
        return;
    computer->thinking = theScheduler->after(ComputerPlayer::thinkSeconds(_random), whileAlive([this, chair] {
                                                 // Looked up when the delay is over, as the chair may
                                                 // have emptied meanwhile.
                                                 auto& user = _table.chairs[chair];
                                                 if (!user || !_seated)
                                                     return;
                                                 user->status = RoomUser::Status::Ready;
                                                 tell(Frame::EVENT_USER_READY, *user);
                                                 dealWhenAllReady();
                                             }));
}

std::uint16_t RoomTable::secondsLeft() const {
    if (!_referee || _referee->waitingChair() == TableReferee::kNobody)
        return 0;
    const double left = _rules.turnSeconds - (theScheduler->now() - _turnStarted);
    // Rounded up, so 11.8 seconds left count as 12. An overdue turn is raised to 0 before the
    // cast, because a negative double has no defined unsigned value.
    return static_cast<std::uint16_t>(std::max(0.0, std::ceil(left)));
}

} // namespace veruvu::local
