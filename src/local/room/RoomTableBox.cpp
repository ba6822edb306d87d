// The private table at a room table: its owner and rounds, the owner's dismissal before the first round,
// dismissal votes, the players' positions and the end after the last round.
#include "base/Log.h"
#include "local/room/RoomTable.h"

namespace veruvu::local {

namespace {

using Frame = GameFrame::EventType;
constexpr int kLatitudeField = 68;
constexpr int kLongitudeField = 69;
constexpr int kDismissed = 0;
/// A computer player that has lost this many base scores over the table asks to end it.
constexpr std::int64_t kGiveUpBaseScores = 20;
/// Short of that, now and then after a round the one furthest behind asks, as players do.
constexpr double kAskAfterARound = 0.125;

} // namespace

void RoomTable::takeOwnerChair() {
    _table.minRound = _rules.rounds;
    if (!_rules.ownedByOther) {
        _table.ownerChairId = _me.chairId;
        return;
    }
    for (int chair = 0; chair < _rules.seats; ++chair)
        if (_computers[chair]) {
            _table.ownerChairId = chair;
            return;
        }
}

bool RoomTable::dismissBeforeFirstRound() {
    if (!_rules.privateTable || !_seated || _round > 0 || _table.ownerChairId != _me.chairId) {
        logWarning("a dismissal of a private table was refused: only its owner may, before the first round");
        return false;
    }
    if (_rules.onDissolved)
        _rules.onDissolved();
    unseat(std::nullopt);
    return true;
}

void RoomTable::setMyPosition(double latitude, double longitude) {
    _me.latitude = latitude;
    _me.longitude = longitude;
    _me.updatedFields = {kLatitudeField, kLongitudeField};
    if (!_seated)
        return;
    _table.chairs[_me.chairId] = _me;
    later([this, updated = _me] { tell(Frame::EVENT_USER_UPDATE, updated); });
}

void RoomTable::endOfPrivateRound() {
    PlayedRound played{.round = _round, .began = _roundBegan};
    for (int chair = 0; chair < _rules.seats; ++chair) {
        const auto score = _referee->lastScore(static_cast<std::uint16_t>(chair));
        _boxTotals[chair] += score;
        played.scores.push_back(score);
    }
    _playedRounds.push_back(std::move(played));
    if (_round >= _rules.rounds)
        return dissolve();
    const auto giveUp = -kGiveUpBaseScores * static_cast<std::int64_t>(_rules.baseScore);
    std::optional<int> furthestBehind;
    for (int chair = 0; chair < _rules.seats; ++chair) {
        if (!_computers[chair] || _hasAsked[chair])
            continue;
        if (_boxTotals[chair] <= giveUp && askDismissal(chair))
            return;
        if (!furthestBehind || _boxTotals[chair] < _boxTotals[*furthestBehind])
            furthestBehind = chair;
    }
    if (furthestBehind && _askChance.chance(kAskAfterARound))
        askDismissal(*furthestBehind);
}

void RoomTable::dissolve() {
    _awaitedVotes = 0;
    for (auto& computer : _computers)
        if (computer)
            computer->voting.cancel();
    _voteClock.cancel();
    _turnClock.cancel();
    if (_rules.onDissolved)
        _rules.onDissolved();
    if (_rules.onFinished && !_playedRounds.empty()) {
        std::vector<std::string> players;
        players.reserve(_rules.seats);
        for (int chair = 0; chair < _rules.seats; ++chair)
            players.push_back(_table.chairs[chair] ? _table.chairs[chair]->nickName : std::string());
        _rules.onFinished(players, std::exchange(_playedRounds, {}));
    }
    // The table stays while the players hear of the end, and empties right after.
    later([this] {
        if (!_seated)
            return;
        tell(Frame::EVENT_GAME_DISMISS, kDismissed);
        unseat(std::nullopt);
    });
}

void RoomTable::SendStandUpReq(std::string_view) {
    if (isCutOff("a dismissal vote"))
        return;
    if (!_rules.privateTable || !_seated)
        return logWarning("a dismissal vote was asked for outside a private table");
    startVote(_me.chairId);
}

bool RoomTable::askDismissal(int chair) {
    if (!_rules.privateTable || !_seated || !computerAt(chair) || _awaitedVotes != 0)
        return false;
    _hasAsked[chair] = true;
    startVote(chair);
    return true;
}

void RoomTable::startVote(int requester) {
    if (_awaitedVotes != 0)
        return;
    _voteRequester = requester;
    for (int chair = 0; chair < _rules.seats; ++chair)
        if (chair != requester && _table.chairs[chair])
            _awaitedVotes |= 1 << chair;
    if (_awaitedVotes == 0)
        return dissolve();
    later([this, asker = *_table.chairs[requester], mask = voteMask()] {
        tell(Frame::EVENT_STAND_UP_REQ, asker, 0, kVoteSeconds, mask);
    });
    for (int chair = 0; chair < _rules.seats; ++chair)
        if (_awaitedVotes & (1 << chair))
            voteLater(chair);
    // Who has not answered when the time is up agrees.
    _voteClock = theScheduler->after(kVoteSeconds, whileAlive([this] {
                                         if (_awaitedVotes != 0)
                                             dissolve();
                                     }));
}

int RoomTable::voteMask() const {
    // One digit per chair, the last for chair 0: 1 while its answer is awaited, 0 once it agreed.
    int mask = 0;
    for (int chair = _rules.seats - 1; chair >= 0; --chair)
        mask = mask * 10 + ((_awaitedVotes >> chair) & 1);
    return mask;
}

bool RoomTable::leads(int chair) const {
    // The player ahead of everyone wants to play on.
    if (_boxTotals[chair] <= 0)
        return false;
    for (int other = 0; other < _rules.seats; ++other)
        if (other != chair && _boxTotals[other] >= _boxTotals[chair])
            return false;
    return true;
}

void RoomTable::voteLater(int chair) {
    if (auto& computer = _computers[chair])
        computer->voting =
            theScheduler->after(ComputerPlayer::thinkSeconds(_random),
                                whileAlive([this, chair] { countVote(chair, !leads(chair)); }));
}

void RoomTable::SendStandUpAns(int requestingChair, bool agree) {
    if (isCutOff("a vote"))
        return;
    if (!_rules.privateTable || _awaitedVotes == 0 || requestingChair != _voteRequester ||
        (_awaitedVotes & (1 << _me.chairId)) == 0)
        return logWarning("a dismissal vote was answered with no vote open to the player");
    countVote(_me.chairId, agree);
}

void RoomTable::countVote(int chair, bool agree) {
    if (!_seated || (_awaitedVotes & (1 << chair)) == 0)
        return;
    _awaitedVotes &= ~(1 << chair);
    later([this, agree, user = *_table.chairs[chair]] { tell(Frame::EVENT_STAND_UP_ANS, agree, user); });
    if (!agree) {
        // One refusal ends the vote; the table plays on.
        _awaitedVotes = 0;
        _voteClock.cancel();
        for (auto& computer : _computers)
            if (computer)
                computer->voting.cancel();
        return;
    }
    if (_awaitedVotes == 0)
        dissolve();
}

} // namespace veruvu::local
