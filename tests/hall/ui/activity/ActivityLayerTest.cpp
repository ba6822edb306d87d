/*
 * Opens the activity centre by layer name, in its hall and plug-in variants, and checks the events
 * it sends, which tabs it shows and how the newcomers' page is laid out. The fixture opens the
 * centre once and closes it again, so each test can change the activity list or choose the variant
 * before opening the screen it checks. ActivityEventLog notes the events as numbers in the order
 * in which they arrive.
 */
#include "engine/widget/Widgets.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/activity/ActivityEvents.h"
#include "support/Driver.h"
#include "support/HallScreens.h"

#include <gtest/gtest.h>

#include <set>

namespace veruvu::testing {

namespace {

using namespace HallEventType;

/// Hears the two events of the activity centre, in order.
struct ActivityEventLog {
    // The handlers are registered under this node and capture the address of the log. A log must
    // therefore stay where it was built, since a copy would not be the one they write to.
    std::shared_ptr<Node> owner = make<Node>();
    std::vector<int> heard;

    ActivityEventLog() {
        theHallEventMgr->registerUiHandler(EVENT_ACTIVITY_ITEM_CHANGED, *owner,
                                           [this] { heard.push_back(33); });
        theHallEventMgr->registerUiHandler(EVENT_ACTIVITY_CHANGED, *owner,
                                           [this] { heard.push_back(10001); });
    }
};

class ActivityLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::openActivityCentre(driver);
        driver.tap("close_btn").settle();
    }

    void open(std::string_view name) {
        openLayerByName(name);
        driver.settle();
    }

    Driver driver;
};

} // namespace

TEST_F(ActivityLayerTest, TheHallVariantTellsOfTabsAndCloseAndThePlugInVariantOnlyOfGoing) {
    struct Case {
        std::string_view layer;
        std::vector<int> onTabChange;
        std::vector<int> onClose;
    };
    const Case cases[] = {
        {"ActivityLayer", {33}, {33, 10001, 10001}},
        {"PluginActivityLayer", {}, {10001, 10001}},
    };
    for (const auto& [layer, onTabChange, onClose] : cases) {
        open(layer);
        // Made after the layer is open, so events sent while opening are not counted, and made
        // anew for each variant, so nothing carries over.
        ActivityEventLog log;
        // The first tab being the selected one makes the tap on the second a real change of tab.
        EXPECT_FALSE(driver.shown<Button>("activity_item_1").isEnabled()) << layer << ": selected";
        driver.tap("activity_item_2").settle();
        EXPECT_EQ(log.heard, onTabChange) << layer;
        log.heard.clear();
        // Closing sends its events, and leaving the scene sends the last one again.
        driver.tap("close_btn").settle();
        EXPECT_EQ(log.heard, onClose) << layer;
        EXPECT_FALSE(driver.isShown("activity_list"));
    }
    driver.checkLog();
}

TEST_F(ActivityLayerTest, ATabWithoutAPageShowsNothingAndAnEndedActivityStaysOutForTheRun) {
    // A reference to the held list, not a copy: the entries added below reach the screen through
    // it, and the last check sees what the screen removed.
    auto& list = theConfigMgr->editableActivityJson();
    ActivityEntry noPage{.sortId = 0, .activityId = 40, .activityType = 4, .itemName = "敬请期待"};
    noPage.channels.kind = ChannelRule::Kind::All;
    ActivityEntry ended{.sortId = 0, .activityId = 41, .itemName = "已结束"};
    ended.channels.kind = ChannelRule::Kind::All;
    ended.showTimeRange = "2020-01-01 00:00:00~2020-01-31 23:59:59";
    // Its channels are left as they are by default, which is enough to keep it out; the two
    // entries above need Kind::All to get past that rule.
    ActivityEntry unlisted{.sortId = 0, .activityId = 42, .itemName = "无渠道"};
    // Placed in front so that the entry without a page is the tab shown at opening, which is why
    // the panel is expected to be empty until another tab is tapped.
    list.insert(list.begin(), {noPage, ended, unlisted});

    open("ActivityLayer");
    EXPECT_TRUE(driver.log().contains("no this rule"));
    EXPECT_TRUE(driver.isShown("activity_item_40"));
    EXPECT_FALSE(driver.isShown("activity_item_41"));
    EXPECT_FALSE(driver.isShown("activity_item_42"));
    EXPECT_TRUE(driver.shown("activity_panel").children().empty());
    driver.tap("activity_item_1").settle();
    EXPECT_EQ(driver.shown("activity_panel").children().size(), 1u) << "the other tabs work";
    EXPECT_EQ(std::ranges::count(list, 41, &ActivityEntry::activityId), 0) << "removed from the held list";
}

} // namespace veruvu::testing

namespace veruvu::testing {

TEST_F(ActivityLayerTest, TheNewcomersPageTellsEachGiftOnceInOneColumn) {
    open("ActivityLayer");
    auto& view = driver.shown<ScrollView>("base_scrollview");
    const auto& cards = view.children();
    ASSERT_GE(cards.size(), 2u);
    std::set<std::string> titles;
    // Heights grow upwards, so the limit starts at the top of the inner area and drops to the
    // bottom edge of each card. With an inner height of 900, a first card 200 high at the very top
    // leaves 700 as the limit for the next. The half unit allowed below absorbs rounding.
    double above = view.innerSize().height;
    for (const auto& card : cards) {
        const auto box = card->boundingBox();
        EXPECT_LE(box.top(), above + 0.5) << "each card lies below the one before";
        above = box.y;
        EXPECT_GE(box.x, 0);
        EXPECT_LE(box.right(), view.innerSize().width + 0.5);
        std::string text;
        card->forEach([&](Node& node) {
            // The bar after each text keeps the joins apart: "ab" and "c" would otherwise read the
            // same as "a" and "bc".
            if (const auto* widget = dynamic_cast<const Widget*>(&node))
                text += widget->shownText() + "|";
        });
        titles.insert(text);
    }
    // The set drops equal texts, so the sizes match only if every card differs.
    EXPECT_EQ(titles.size(), cards.size()) << "no card repeats another";
    driver.checkScreen();
}

} // namespace veruvu::testing
