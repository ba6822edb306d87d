/*
 * Flattens a GameState into one line through its getters, the table's values first and then a
 * block for each chair, so that two snapshots compare as strings. Equal texts mean only that the
 * getters listed here agree. A new field of the state needs its getter added, or fuzzOneMessage
 * will not notice a dropped message that changed it.
 */
#pragma once

#include "vaz/share/GameState.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>

namespace veruvu::vaz::testing {

/// Everything a client's table state shows, as one text, to tell whether a message changed it.
inline std::string stateText(const GameState& s) {
    std::string text = fmt::format(
        "phase {} base {} tax {} times {} {}/{}/{} players {} box {} life {} pay {} a23 {} bomb {} left {} "
        "banker {} five {} shown {} current {} winner {} trick {}:{}",
        s.phase(), s.baseScore(), s.tax(), s.times(), s.readyTime(), s.showBlack5Time(), s.outCardTime(),
        s.playerCount(), s.boxMode(), s.emptyBoxLifeTime(), s.payRule(), s.playWithA23Link(),
        s.playWithBombDouble(), s.leftTime(), s.bankerChair(), s.black5Chair(), s.black5Shown(),
        s.currentChair(), s.trickWinner(), s.trickType(), s.trickKey());
    // Runs over MAX_PLAYER rather than playerCount(), so a change to a chair outside the current
    // table shows as well.
    for (int chair = 0; chair < GameShare::MAX_PLAYER; ++chair)
        text += fmt::format(" | {} {} {} {} {} {} {} {} {} {} {}", s.totalScore(chair), s.winCount(chair),
                            s.drawCount(chair), s.loseCount(chair), s.handCardCount(chair),
                            s.handCards(chair), s.tuoGuan(chair), s.outCards(chair), s.userRank(chair),
                            s.userOutStatus(chair), chair);
    return text;
}

} // namespace veruvu::vaz::testing
