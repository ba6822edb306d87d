/*
 * Pure arithmetic for the slots, the spacing and the popup's width: it touches no nodes and keeps
 * no state.
 */
#include "hall/plugin/PluginBarPlan.h"

#include <algorithm>

namespace veruvu {

namespace {

constexpr double kTopShare = 0.6;
constexpr double kBottomShare = 0.7;
/// The bottom bar's spread leaves room for its two end items and a little air.
constexpr int kBottomEndItems = 2;
constexpr double kBottomAir = 10;
/// Padding of the popup: 20 around each cell, and 25 at its ends.
constexpr double kCellPadding = 20;
constexpr double kEndPadding = 25;

} // namespace

BottomSlots planBottomSlots(std::vector<PluginEntry> kept, int slotCount) {
    BottomSlots slots;
    if (static_cast<int>(kept.size()) <= slotCount) {
        slots.own = std::move(kept);
        return slots;
    }
    // One slot is given up for the more button: 7 entries in 5 slots give 4 of their own and 3 in
    // the overflow. With a count of 0 or less, the split stays at the start and everything
    // overflows.
    const auto split = kept.begin() + std::max(slotCount - 1, 0);
    slots.own.assign(kept.begin(), split);
    slots.overflow.assign(split, kept.end());
    return slots;
}

double topItemsMargin(double screenWidth, int items, double itemWidth) {
    return kTopShare * screenWidth / std::max(items, 1) - itemWidth;
}

double bottomItemsMargin(double screenWidth, int items, double itemWidth, double layoutMargin) {
    if (items <= kBottomEndItems)
        return layoutMargin;
    // A width of 1000 with 4 items of 100 gives 700 / 2 - 100 - 10 = 240.
    return kBottomShare * screenWidth / (items - kBottomEndItems) - itemWidth - kBottomAir;
}

double fittedMargin(double margin, int items, double itemWidth, double room) {
    if (items <= 1)
        return std::max(margin, 0.0);
    // There is one gap fewer than items: 5 items of 100 in a room of 600 leave 100 / 4 = 25.
    const double fits = (room - items * itemWidth) / (items - 1);
    return std::max(std::min(margin, fits), 0.0);
}

double overflowWidth(int buttons, double cellWidth, double separatorWidth) {
    if (buttons <= 0)
        return kEndPadding;
    return buttons * (cellWidth + kCellPadding) + (buttons - 1) * separatorWidth + kEndPadding;
}

} // namespace veruvu
