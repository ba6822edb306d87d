#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace veruvu::local {

/// The two sides of a hand that one of them won, each in seat order from the banker round.
struct HandSides {
    std::vector<std::uint16_t> bankerSide;
    std::vector<std::uint16_t> opponents;
};

/// What each chair wins (above 0) or pays (below 0) for a won hand. Each opponent pays `stake` to the
/// banker's side, or gets it from that side, which shares the sum out evenly, the odd points from the
/// banker round. Nobody pays more than their wealth; what a payer cannot afford nobody gets, so the scores
/// add up to zero.
std::vector<std::int32_t> settleStakes(std::int64_t stake, const HandSides& sides, bool bankerSideWon,
                                       std::span<const std::int64_t> wealth);

} // namespace veruvu::local
