/*
 * Checks the arithmetic of the prize wheel without a scene: the angle of a slot, the turn that
 * brings a won slot to the pointer, and the order of the items. The angle from lotterySlotAngle
 * feeds lotteryLanding, and restingAngle then replays the resulting step to see where the wheel
 * stops.
 */
#include "hall/ui/lottery/LotteryWheel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veruvu {

namespace {

/// Where the wheel rests after a landing from `rotation`.
double restingAngle(double rotation, int step) {
    // Full turns fall out of the remainder: 734.5 with step 325 gives 734.5 + 1080 + 975 = 2789.5,
    // which rests at 269.5.
    return std::fmod(rotation + 3 * 360 + 3 * step, 360);
}

} // namespace

TEST(LotteryWheelTest, TheLandingBringsTheWonSlotToThePointer) {
    struct Case {
        double rotation;
        int slot;
        int offset;
        int step;
        double rests;
    };
    // A slot at angle a should rest at 360 - a, so slot 3 (90) aims at 270. From 734.5, which is
    // 14.5 within one turn, the way is 255.5, kept as 255, and the step is (720 + 255) / 3 = 325.
    // Cutting to whole numbers lets the wheel stop a little short: in the last row 899 / 3 becomes
    // 299.
    for (const auto& [rotation, slot, offset, step, rests] : std::vector<Case>{
             {734.5, 3, 255, 325, 269.5}, // half a degree short of slot 3 at 270
             {0, 1, 0, 240, 0},           // the answer came before the spin began
             {90, 1, 270, 330, 0},
             {359.2, 8, 45, 255, 44.2},     // 0.8 short of slot 8 at 45
             {36000.4, 5, 179, 299, 177.4}, // after many draws, 2.6 short of 180
         }) {
        const auto landing = lotteryLanding(rotation, lotterySlotAngle(slot, 8));
        EXPECT_EQ(landing.offset, offset) << rotation << " to slot " << slot;
        EXPECT_EQ(landing.step, step) << rotation << " to slot " << slot;
        EXPECT_NEAR(restingAngle(rotation, landing.step), rests, 1e-6) << rotation << " to slot " << slot;
    }
}

TEST(LotteryWheelTest, SlotAnglesUseWholeDegreesOfTheSlotCount) {
    // 360 / 7 is cut to 51 before it is multiplied, so slot 7 lies at 6 * 51 = 306 and not at 308.
    EXPECT_EQ(lotterySlotAngle(3, 8), 90);
    EXPECT_EQ(lotterySlotAngle(2, 7), 51);
    EXPECT_EQ(lotterySlotAngle(7, 7), 306);
}

TEST(LotteryWheelTest, TheCollectionWheelSortsBySortIdOnlyWhenItsFirstItemHasOne) {
    const auto item = [](int itemId, std::optional<int> sortId) {
        return LotteryItem{.ItemId = itemId, .SortId = sortId, .LotteryItemId = itemId * 10};
    };
    const auto ids = [](const std::vector<LotteryItem>& items) {
        std::vector<int> shown;
        shown.reserve(items.size());
        for (const auto& item : items)
            shown.push_back(item.ItemId);
        return shown;
    };
    const std::vector<LotteryItem> sorted{item(1, 3), item(2, 1), item(3, 2)};
    EXPECT_EQ(ids(sortedLotteryItems(sorted, LotteryType::Collection)), (std::vector{2, 3, 1}));
    EXPECT_EQ(ids(sortedLotteryItems(sorted, LotteryType::Ordinary)), (std::vector{1, 2, 3}));
    // The first item has no SortId, so ItemId decides the order, although the other two carry 5
    // and 4.
    const std::vector<LotteryItem> unsorted{item(3, std::nullopt), item(1, 5), item(2, 4)};
    EXPECT_EQ(ids(sortedLotteryItems(unsorted, LotteryType::Collection)), (std::vector{1, 2, 3}));
    EXPECT_EQ(lotterySlotNumber(item(4, 2)), 2);
    EXPECT_EQ(lotterySlotNumber(item(4, std::nullopt)), 4);
}

} // namespace veruvu
