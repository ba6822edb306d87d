#pragma once

#include "base/Random.h"
#include "engine/core/Scheduler.h"
#include "local/web/WebFaults.h"

#include <functional>
#include <optional>
#include <vector>

namespace veruvu::local {

/// How often each spoil happens, per answer.
struct ChaosOdds {
    double delay = 0.06;
    double drop = 0.02;
    double repeat = 0.02;
    double refuse = 0.03;
    double garble = 0.03;
    double status = 0.02;
    /// The odds that a room's connection is lost as a report goes out on it.
    double lostConnection = 0.004;
    /// The longest delay, in seconds.
    double longestDelay = 4;
};

/// How many answers the chaos spoiled, by kind.
struct ChaosTally {
    int delayed = 0;
    int dropped = 0;
    int repeated = 0;
    int refused = 0;
    int garbled = 0;
    int failedStatus = 0;
    int roomReportsDelayed = 0;
    int connectionsLost = 0;
    int gameMessagesDamaged = 0;
    int sitDownsRefused = 0;

    ChaosTally& operator+=(const ChaosTally& other);
};

/// Spoils the centre's answers at random, from a seed, so that a long run meets every kind of bad
/// network: web answers come late, never, twice, refused, with a failed status or damaged; room reports
/// come late (in their order), now and then the room's connection is lost, game messages are now and then
/// damaged, and a sit-down is now and then refused. Off until switched on; the centre's own rules for tests
/// win over it.
class AnswerChaos {
public:
    static constexpr std::string_view kBusy = "服务器繁忙，请稍后再试";

    void switchOn(std::uint64_t seed, ChaosOdds odds = {});
    bool isOn() const { return _random.has_value(); }
    const ChaosTally& tally() const { return _tally; }

    /// A rule for one web answer, of one of the kinds asked; none for most.
    std::optional<WebFaults::Rule> webRule(std::initializer_list<WebFaults::Kind> kinds);

    /// Hands on a report of a room on a later frame, or later still; reports never overtake each other. A
    /// room's connection never loses one report and goes on: now and then it is lost as the report goes
    /// out, and `lose` is told for how many seconds, before the report goes on its way for nobody to hear.
    void passRoomReport(Callback deliver, const std::function<void(double seconds)>& lose = {});
    /// The bytes of a game message, now and then damaged: cut short, or with a byte changed.
    std::vector<std::uint8_t> roomBody(std::vector<std::uint8_t> body);
    /// True now and then: the room refuses a sit-down, as a full room does.
    bool refusesSitDown();
    /// How long a lost room connection stays lost: mostly a few seconds, now and then long enough for a
    /// hand to end, or a ready clock to run out, before the player is back.
    double outage();

private:
    bool roll(double odds) { return _random && _random->chance(odds); }
    double oddsOf(WebFaults::Kind kind) const;

    std::optional<Random> _random;
    ChaosOdds _odds;
    ChaosTally _tally;
    /// When the last held report falls due on the frame clock.
    double _heldUntil = 0;
    std::vector<Timer> _held;
};

/// Bound by the centre while it runs.
inline Service<AnswerChaos> theAnswerChaos;

} // namespace veruvu::local
