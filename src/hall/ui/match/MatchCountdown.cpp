/*
 * Keeps a match's countdown tied to the run that the daemon follows, replacing the recorded run
 * when the recorded or the reported one differs from it.
 */
#include "hall/ui/match/MatchCountdown.h"

#include "base/Text.h"
#include "hall/controller/MatchRoomDaemon.h"
#include "host/Plaza.h"

namespace veruvu {

std::optional<int> secondsToStart(MatchRoomDaemon& daemon) {
    const auto& current = daemon.getCurrentInstance();
    const auto recorded = daemon.getTimerLastMatchInstace();
    if (current && recorded && recorded->GetIndex() != current->GetIndex()) {
        // Recording the new run makes this a single miss: with run 4 recorded and run 5 current,
        // this call returns none and the next gives run 5's seconds.
        daemon.setTimerLastMatchInstance(*current);
        return std::nullopt;
    }
    if (current)
        return current->GetMatchStageRemainSeconds();
    const auto* session = daemon.getRoomSession();
    const auto seconds = [](UnixTime time) {
        return parseInteger(thePlazaController->formatTimeToString(time)).value_or(0);
    };
    const auto valid = seconds(daemon.geRoomInfo().GetValidTime());
    // Without a run, the result is the room's valid time less the session's server time; a time
    // that does not parse counts as 0.
    return static_cast<int>(valid - (session ? seconds(session->GetServerTime()) : 0));
}

bool endsCountdown(MatchRoomDaemon& daemon, const MatchInstance& reported, int roomId) {
    // Every daemon reports its room's runs; another room's are no concern of this one's countdown.
    const auto& current = daemon.getCurrentInstance();
    if (roomId != daemon.roomId() || !current || current->GetIndex() == reported.GetIndex())
        return false;
    daemon.setTimerLastMatchInstance(*current);
    return true;
}

} // namespace veruvu
