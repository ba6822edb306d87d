#pragma once

#include "hall/config/ConfigRecords.h"

#include <vector>

namespace veruvu {

/// How the bottom bar's kept entries share its slots: each of `own` has a slot, and `overflow` goes behind
/// the more button in the last slot.
struct BottomSlots {
    std::vector<PluginEntry> own;
    std::vector<PluginEntry> overflow;
};

/// With more entries than slots, the last slot is the more button's.
BottomSlots planBottomSlots(std::vector<PluginEntry> kept, int slotCount);

/// The top bar spreads its items over 60% of the screen's width.
double topItemsMargin(double screenWidth, int items, double itemWidth);
/// The bottom bar spreads three or more items over 70%; one or two keep the layout's margin.
double bottomItemsMargin(double screenWidth, int items, double itemWidth, double layoutMargin);
/// The margin, made small enough that the items fit into the room the bar has, but never below 0.
double fittedMargin(double margin, int items, double itemWidth, double room);

/// The width of the overflow popup's background for that many buttons.
double overflowWidth(int buttons, double cellWidth, double separatorWidth);

} // namespace veruvu
