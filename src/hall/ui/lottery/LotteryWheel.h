#pragma once

#include "hall/config/ConfigRecords.h"

#include <vector>

namespace veruvu {

/// The two wheels: free daily draws, or a fee for each draw.
enum class LotteryType : int { Ordinary = 0, Collection = 1 };

/// The number of a slot for its angle: `SortId` when the item has one, else `ItemId`.
int lotterySlotNumber(const LotteryItem& item);

/// The wheel's slots in order: the ordinary wheel's by `ItemId`; the collection wheel's by `SortId` when its
/// first item has one, else by `ItemId`.
std::vector<LotteryItem> sortedLotteryItems(std::vector<LotteryItem> items, LotteryType type);

/// The clockwise angle, in whole degrees, of slot number `slot` from the pointer while the wheel's rotation
/// is 0.
int lotterySlotAngle(int slot, int slots);

/// How the wheel comes to rest from rotation `rotation` with the slot at `angle` under the pointer: after
/// three full turns, three equal turns of `step` degrees, which leave it up to 3 degrees short.
struct LotteryLanding {
    /// The turn, from 0 to 359, that would bring the slot to the pointer from a whole-degree rotation.
    int offset = 0;
    int step = 0;
};
LotteryLanding lotteryLanding(double rotation, int angle);

} // namespace veruvu
