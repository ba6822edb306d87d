#include "local/room/Stakes.h"

#include <algorithm>
#include <limits>

namespace veruvu::local {

namespace {

/// The `index`-th of `count` even shares of `total`, the first ones a point larger while points are left.
std::int64_t shareOf(std::int64_t total, std::size_t count, std::size_t index) {
    const auto n = static_cast<std::int64_t>(count);
    return total / n + (static_cast<std::int64_t>(index) < total % n ? 1 : 0);
}

} // namespace

std::vector<std::int32_t> settleStakes(std::int64_t stake, const HandSides& sides, bool bankerSideWon,
                                       std::span<const std::int64_t> wealth) {
    const auto& payers = bankerSideWon ? sides.opponents : sides.bankerSide;
    const auto& takers = bankerSideWon ? sides.bankerSide : sides.opponents;
    std::vector<std::int64_t> scores(wealth.size(), 0);
    if (payers.empty() || takers.empty())
        return {scores.begin(), scores.end()};
    // What the payers owe together: a stake for every opponent, whichever side pays.
    const std::int64_t owed = stake * static_cast<std::int64_t>(sides.opponents.size());

    std::int64_t pot = 0;
    for (std::size_t i = 0; i < payers.size(); ++i) {
        const std::int64_t due = shareOf(owed, payers.size(), i);
        const std::int64_t paid = std::clamp<std::int64_t>(wealth[payers[i]], 0, due);
        scores[payers[i]] -= paid;
        pot += paid;
    }
    for (std::size_t i = 0; i < takers.size(); ++i)
        scores[takers[i]] += shareOf(pot, takers.size(), i);

    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    std::vector<std::int32_t> result;
    result.reserve(scores.size());
    for (const auto score : scores)
        result.push_back(static_cast<std::int32_t>(std::clamp(score, -limit, limit)));
    return result;
}

} // namespace veruvu::local
