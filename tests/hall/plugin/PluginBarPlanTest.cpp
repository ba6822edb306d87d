/*
 * Checks the arithmetic and the filtering behind the plug-in bar without building any widgets.
 * Entries are split between the bar and an overflow popup, matched to a hall scene, and spaced by
 * margins that depend on the number and width of the items. The expected figures are worked out by
 * hand.
 */
#include "hall/plugin/PluginBarPlan.h"

#include "hall/plugin/PluginModules.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

// Names and position ids both count up from 1, so the expected lists show directly which entries
// went where and in what order.
std::vector<PluginEntry> entries(int count) {
    std::vector<PluginEntry> made;
    for (int n = 1; n <= count; ++n)
        made.push_back({.pluginName = "P" + std::to_string(n), .pluginPositionId = n});
    return made;
}

std::vector<std::string> names(const std::vector<PluginEntry>& list) {
    std::vector<std::string> shown;
    shown.reserve(list.size());
    for (const auto& entry : list)
        shown.push_back(entry.pluginName);
    return shown;
}

} // namespace

TEST(PluginBarPlan, EntriesBeyondTheSlotsGoBehindAMoreButtonInTheLastSlot) {
    struct Case {
        int kept, slots;
        std::vector<std::string> own, overflow;
    };
    // Six entries for five slots leave four in the bar, because the more button takes the fifth,
    // and P5 and P6 move behind it. With a single slot the more button is all there is, and every
    // entry overflows.
    const std::vector<Case> cases{
        {5, 5, {"P1", "P2", "P3", "P4", "P5"}, {}},
        {6, 5, {"P1", "P2", "P3", "P4"}, {"P5", "P6"}},
        {0, 5, {}, {}},
        {3, 1, {}, {"P1", "P2", "P3"}},
    };
    for (const auto& [kept, slots, own, overflow] : cases) {
        const auto plan = planBottomSlots(entries(kept), slots);
        EXPECT_EQ(names(plan.own), own) << kept << " entries in " << slots << " slots";
        EXPECT_EQ(names(plan.overflow), overflow) << kept << " entries in " << slots << " slots";
        // With a more button the bar has exactly as many slots as it was given.
        if (!plan.overflow.empty()) {
            EXPECT_EQ(static_cast<int>(plan.own.size()) + 1, slots);
        }
    }
}

TEST(PluginBarPlan, AnEntryShowsInItsOwnHallOrInBoth) {
    const PluginEntry hallOnly{.pluginName = "A", .pluginScene = PLUGIN_SCENE_HALL};
    const PluginEntry boxOnly{.pluginName = "B", .pluginScene = PLUGIN_SCENE_GAME_BOX_HALL};
    const PluginEntry both{.pluginName = "C", .pluginScene = PLUGIN_SCENE_BOTH};
    EXPECT_TRUE(isForHall(hallOnly, NORMAL_HALL_SCENE));
    EXPECT_FALSE(isForHall(hallOnly, GAME_BOX_HALL_SCENE));
    EXPECT_FALSE(isForHall(boxOnly, NORMAL_HALL_SCENE));
    EXPECT_TRUE(isForHall(boxOnly, GAME_BOX_HALL_SCENE));
    EXPECT_TRUE(isForHall(both, NORMAL_HALL_SCENE));
    EXPECT_TRUE(isForHall(both, GAME_BOX_HALL_SCENE));
}

TEST(PluginBarPlan, MarginsSpreadTheItemsButNeverPushThemOutOfTheBar) {
    // 60% of 1000 over four items of 90 leaves 60 between them.
    EXPECT_DOUBLE_EQ(topItemsMargin(1000, 4, 90), 60);
    // 70% of 1000 over five items, less the two ends, less the item and ten.
    EXPECT_DOUBLE_EQ(bottomItemsMargin(1000, 5, 90, 12), 700.0 / 3 - 100);
    EXPECT_DOUBLE_EQ(bottomItemsMargin(1000, 2, 90, 12), 12) << "one or two items keep the layout's margin";

    // Four items of 90 take 360 and have three gaps. At a margin of 60 that makes 540, which fits
    // into 600. A bar of 450 leaves 90 for the gaps, 30 each, and one of 300 is too narrow for the
    // items alone.
    EXPECT_DOUBLE_EQ(fittedMargin(60, 4, 90, 600), 60) << "it fits as it is";
    EXPECT_DOUBLE_EQ(fittedMargin(60, 4, 90, 450), 30) << "narrowed to the bar";
    EXPECT_DOUBLE_EQ(fittedMargin(60, 4, 90, 300), 0) << "never below 0";
    // A negative margin comes out as 0 as well, even for one item that has room.
    EXPECT_DOUBLE_EQ(fittedMargin(-5, 1, 90, 300), 0);
}

TEST(PluginBarPlan, ThePopupIsAsWideAsTheButtonsItShows) {
    // Each button counts as 84 + 20 = 104, the gap of 2 lies only between buttons, and 25 is added
    // once. One button gives 129, three give 312 + 4 + 25 = 341.
    EXPECT_DOUBLE_EQ(overflowWidth(1, 84, 2), 84 + 20 + 25);
    EXPECT_DOUBLE_EQ(overflowWidth(3, 84, 2), 3 * 104 + 2 * 2 + 25);
}

} // namespace veruvu::testing
