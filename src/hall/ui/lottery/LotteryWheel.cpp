/*
 * Orders the wheel's items and works out how far it must turn to bring one of them to the pointer.
 */
#include "hall/ui/lottery/LotteryWheel.h"

#include <algorithm>
#include <cmath>

namespace veruvu {

namespace {

constexpr int kFullTurn = 360;
/// The two full turns that the eased landing adds before it reaches the slot.
constexpr int kEasedTurns = 2 * kFullTurn;
constexpr int kEasedSteps = 3;

} // namespace

int lotterySlotNumber(const LotteryItem& item) {
    return item.SortId.value_or(item.ItemId);
}

std::vector<LotteryItem> sortedLotteryItems(std::vector<LotteryItem> items, LotteryType type) {
    const bool bySortId = type == LotteryType::Collection && !items.empty() && items.front().SortId;
    std::ranges::stable_sort(items, {}, [bySortId](const LotteryItem& item) {
        return bySortId ? item.SortId.value_or(item.ItemId) : item.ItemId;
    });
    return items;
}

int lotterySlotAngle(int slot, int slots) {
    // Eight slots are 45 degrees apart, so slot 3 stands at 90; an empty wheel gives 0 instead of
    // dividing by it.
    return slots > 0 ? kFullTurn / slots * (slot - 1) : 0;
}

LotteryLanding lotteryLanding(double rotation, int angle) {
    const auto whole = static_cast<long long>(std::ceil(rotation));
    // A wheel that has spun can make this negative, hence the correction: rotation 1000 and angle
    // 0 give -280, then 80.
    long long offset = (kFullTurn - whole + kFullTurn - angle) % kFullTurn;
    if (offset < 0)
        offset += kFullTurn;
    // With rotation 0 and angle 90 the offset is 270 and the step 990 / 3 = 330.
    return {static_cast<int>(offset), static_cast<int>((kEasedTurns + offset) / kEasedSteps)};
}

} // namespace veruvu
