#pragma once

#include "host/RoomRecords.h"

#include <optional>

namespace veruvu {

class MatchRoomDaemon;

/// The seconds to a match's start as the countdowns work them out: none when the run that the shared record
/// of countdowns holds is another than the daemon's, which then becomes the recorded one.
std::optional<int> secondsToStart(MatchRoomDaemon& daemon);
/// Whether a status report of a room ends the daemon's countdown: it is the daemon's room, and speaks of
/// another run than the one the daemon follows. The daemon's run is then recorded as the countdown's.
bool endsCountdown(MatchRoomDaemon& daemon, const MatchInstance& reported, int roomId);

} // namespace veruvu
