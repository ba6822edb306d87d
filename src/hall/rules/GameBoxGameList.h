#pragma once

#include "host/HallConstants.h"

#include <algorithm>
#include <array>

namespace veruvu::GameBoxGameList {

/// The games that private tables can be opened for, in the order the create dialog lists them; the first
/// is chosen when it opens. The centre's own card game stands first: it is the one game that can be played.
inline constexpr std::array vaildGame{HallConstants::GAME_ID_BLACK_FIVE, 242, 353, 218, 336, 340, 347};
/// Games that the create dialog lists after the others, as buttons that cannot be chosen.
inline constexpr std::array invaildGame{348};

constexpr bool isValidGame(int gameId) {
    return std::ranges::find(vaildGame, gameId) != vaildGame.end();
}

} // namespace veruvu::GameBoxGameList
