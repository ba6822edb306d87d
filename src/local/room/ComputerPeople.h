#pragma once

#include "base/Random.h"
#include "host/RoomRecords.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veruvu::local {

/// The opponents that the centre seats: a name, a face, a record of games and a place to come from, so
/// that a table of computer players looks like a table of people. Nobody takes a name already taken at the
/// table.
RoomUser computerOpponent(Random& random, int seat, Amount roomMinWealth,
                          const std::vector<std::string>& namesTaken = {});

/// The face of the computer person of that name; none for a name that is nobody's here.
std::optional<int> computerPersonFace(std::string_view name);

/// One line that a computer person broadcasts with a horn, "name：text" as every horn line reads.
std::string computerHornBroadcast(Random& random);

} // namespace veruvu::local
