/*
 * Injects faults, with seeded random draws, into web answers, room reports, room message bodies
 * and sit-downs. Callers ask at each point what should go wrong, and each fault that comes up is
 * counted in the shared tally. The draws come from one generator that `switchOn` creates, so a
 * repeatable run needs the same seed and the same order of calls.
 */
#include "local/AnswerChaos.h"

#include <algorithm>

namespace veruvu::local {

using Kind = WebFaults::Kind;

ChaosTally& ChaosTally::operator+=(const ChaosTally& other) {
    delayed += other.delayed;
    dropped += other.dropped;
    repeated += other.repeated;
    refused += other.refused;
    garbled += other.garbled;
    failedStatus += other.failedStatus;
    roomReportsDelayed += other.roomReportsDelayed;
    connectionsLost += other.connectionsLost;
    gameMessagesDamaged += other.gameMessagesDamaged;
    sitDownsRefused += other.sitDownsRefused;
    return *this;
}

// Calling this again restarts the draws and replaces the odds, but keeps the tally and the reports
// still held.
void AnswerChaos::switchOn(std::uint64_t seed, ChaosOdds odds) {
    _random.emplace(seed);
    _odds = odds;
}

double AnswerChaos::oddsOf(Kind kind) const {
    switch (kind) {
    case Kind::Delay:
        return _odds.delay;
    case Kind::Drop:
        return _odds.drop;
    case Kind::Repeat:
        return _odds.repeat;
    case Kind::Refuse:
        return _odds.refuse;
    case Kind::Garble:
        return _odds.garble;
    case Kind::Status:
        return _odds.status;
    }
    return 0;
}

// Kinds are tried in the given order and the first hit wins, so earlier ones crowd out later ones:
// at odds of 0.5 each, the second comes up only a quarter of the time.
std::optional<WebFaults::Rule> AnswerChaos::webRule(std::initializer_list<Kind> kinds) {
    for (const Kind kind : kinds) {
        if (!roll(oddsOf(kind)))
            continue;
        WebFaults::Rule rule{.kind = kind, .path = {}, .times = 1};
        switch (kind) {
        case Kind::Delay:
            rule.seconds = _random->real(0.1, _odds.longestDelay);
            ++_tally.delayed;
            break;
        case Kind::Drop:
            ++_tally.dropped;
            break;
        case Kind::Repeat:
            ++_tally.repeated;
            break;
        case Kind::Refuse:
            rule.message = kBusy;
            ++_tally.refused;
            break;
        case Kind::Garble:
            ++_tally.garbled;
            break;
        case Kind::Status:
            rule.status = _random->chance(0.5) ? 500 : 503;
            ++_tally.failedStatus;
            break;
        }
        return rule;
    }
    return std::nullopt;
}

void AnswerChaos::passRoomReport(Callback deliver, const std::function<void(double seconds)>& lose) {
    if (lose && roll(_odds.lostConnection)) {
        ++_tally.connectionsLost;
        lose(outage());
    }
    const double now = theScheduler->now();
    if (roll(_odds.delay)) {
        ++_tally.roomReportsDelayed;
        // The hold only ever moves later, which keeps reports in order. If one at second 10 is
        // held until 12, an undelayed one at 11 also waits until 12 and runs after it.
        _heldUntil = std::max(_heldUntil, now + _random->real(0.1, _odds.longestDelay));
    }
    if (_heldUntil <= now)
        return theScheduler->post(std::move(deliver));
    // Timers that fall due together run in the order they were made.
    std::erase_if(_held, [](const Timer& timer) { return !timer.active(); });
    _held.push_back(theScheduler->after(_heldUntil - now, std::move(deliver)));
}

std::vector<std::uint8_t> AnswerChaos::roomBody(std::vector<std::uint8_t> body) {
    if (body.empty() || !roll(_odds.garble))
        return body;
    ++_tally.gameMessagesDamaged;
    // Either cuts off at least one byte, possibly all, or alters one byte. The XOR mask starts at
    // 1 because 0 would change nothing.
    if (_random->chance(0.5))
        body.resize(static_cast<std::size_t>(_random->between(0, static_cast<int>(body.size()) - 1)));
    else
        body[_random->between(0, static_cast<int>(body.size()) - 1)] ^=
            static_cast<std::uint8_t>(_random->between(1, 255));
    return body;
}

double AnswerChaos::outage() {
    if (!_random)
        return 0;
    // One outage in five is long.
    return _random->chance(0.2) ? _random->real(20, 90) : _random->real(0.5, 5);
}

// Shares its odds with refused web answers, but has its own count.
bool AnswerChaos::refusesSitDown() {
    if (!roll(_odds.refuse))
        return false;
    ++_tally.sitDownsRefused;
    return true;
}

} // namespace veruvu::local
