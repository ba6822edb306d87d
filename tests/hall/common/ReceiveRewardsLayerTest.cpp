/*
 * Checks the popup that shows rewards in pages of three, turns them by itself and announces its
 * end on the hall's event bus. The fixture plays the screen that opened it: its handler counts the
 * announcements in a counter that the tests compare with zero or one. Tests open the popup with
 * generated rewards, move the clock through the driver and read the amounts of the visible page.
 * The waits are chosen to land shortly before or after a page turn, so changing a duration in the
 * popup means recalculating them.
 */
#include "hall/ui/common/ReceiveRewardsLayer.h"

#include "engine/scene/Director.h"
#include "engine/scene/DrawOrder.h"
#include "engine/widget/Widgets.h"
#include "hall/mgrs/HallEventMgr.h"
#include "support/Driver.h"
#include "support/SilentAudio.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

// Amounts are the position times 100, so a page can be recognised by its numbers: three rewards
// give 100, 200 and 300, which appear on screen as "/100", "/200" and "/300".
RewardList rewardsOf(int count) {
    RewardList rewards;
    for (int index = 1; index <= count; ++index)
        rewardConfig(rewards, index * 100, "images/Task3/wealth.png", fmt::format("奖励{}", index));
    return rewards;
}

class ReceiveRewardsLayerTest : public ::testing::Test {
protected:
    /// The screen that opened the popup waits for its word on the bus.
    ReceiveRewardsLayerTest() {
        // The members are already built when the constructor body runs, so the counter and the
        // opener exist before the handler is registered.
        theHallEventMgr->registerUiHandler(HallEventType::EVENT_RECEIVE_REWARD_BTN_CLICK, _opener,
                                           [this] { ++seen; });
    }

    // The short wait lets the first page appear before a test reads it. It also counts towards the
    // time that page stays, so later waits start from 0.1 seconds.
    ReceiveRewardsLayer& open(RewardList rewards) {
        auto& popup = addToScene<ReceiveRewardsLayer>(std::move(rewards));
        driver.wait(0.1);
        return popup;
    }

    /// The amounts of the page on screen.
    std::vector<std::string> page() const {
        std::vector<std::string> amounts;
        // Amounts are gathered in the order the nodes are visited. The cast is unchecked and
        // relies on every node of this name being an atlas label.
        driver.shown("rewards_scrollview").forEach([&](Node& node) {
            if (node.name() == "wealth_atlas")
                amounts.push_back(static_cast<AtlasLabel&>(node).text());
        });
        return amounts;
    }

    Driver driver;
    int seen = 0;

private:
    struct Opener : Tracked {
    } _opener;
};

TEST_F(ReceiveRewardsLayerTest, ShowsThreeRewardsAPageAndEveryOneBeforeItEnds) {
    using Page = std::vector<std::string>;
    const std::vector<std::pair<int, std::vector<Page>>> cases = {
        {1, {{"/100"}}},
        {3, {{"/100", "/200", "/300"}}},
        {4, {{"/100", "/200", "/300"}, {"/400"}}},
        {7, {{"/100", "/200", "/300"}, {"/400", "/500", "/600"}, {"/700"}}},
    };
    for (const auto& [count, pages] : cases) {
        seen = 0;
        open(rewardsOf(count));
        // With seven rewards the pages are read 0.1, 1.6 and 3.1 seconds after opening, and the
        // end is checked at 4.6. The counter must stay at zero until the last page has had its
        // time.
        for (const auto& expected : pages) {
            EXPECT_EQ(page(), expected) << count;
            EXPECT_EQ(seen, 0) << count;
            driver.wait(1.5);
        }
        EXPECT_EQ(seen, 1) << count;
        EXPECT_FALSE(driver.isShown("receive_rewards_panel")) << count;
    }
}

TEST_F(ReceiveRewardsLayerTest, AnEmptyListEndsAtTheFirstAdvance) {
    open({});
    // Together with the 0.1 seconds spent in opening this makes 1.4 seconds, still too early; the
    // next 0.2 seconds reach 1.6, by which time the popup must have ended.
    driver.wait(1.3);
    EXPECT_EQ(seen, 0);
    driver.wait(0.2);
    EXPECT_EQ(seen, 1);
}

TEST_F(ReceiveRewardsLayerTest, ATapOutsideThePanelTurnsThePageAndRestartsTheWait) {
    open(rewardsOf(7));
    // The hint lies inside the panel, so tapping it must leave the first page in place.
    driver.tap("rewards_hint");
    EXPECT_EQ(page().size(), 3u);
    EXPECT_EQ(page().front(), "/100");

    // The tap settles for half a second at most, so the wait for the next page has begun anew.
    driver.tapAt({5, 5});
    EXPECT_EQ(page().front(), "/400");
    // At most 1.1 seconds have passed since the tap, too few for another turn. The following
    // second brings it to at least 1.6, enough for the third page.
    driver.wait(0.6);
    EXPECT_EQ(page().front(), "/400");
    driver.wait(1.0);
    EXPECT_EQ(page().front(), "/700");
    driver.back();
    EXPECT_EQ(seen, 1);
    // Gone: neither a later tap nor the time it would have waited says it again.
    driver.tapAt({5, 5}).wait(2);
    EXPECT_EQ(seen, 1);
}

TEST_F(ReceiveRewardsLayerTest, ARowHangsHalfACardBelowTheTopOfTheViewAndPopsInWhole) {
    for (const int count : {1, 2, 3}) {
        SCOPED_TRACE(count);
        open(rewardsOf(count));
        auto& view = driver.shown("rewards_scrollview");
        const auto cards = view.children();
        ASSERT_EQ(cards.size(), static_cast<std::size_t>(count));
        // Through the pop-in every card is drawn whole, at its largest too.
        std::optional<int> cutAt;
        // For three cards this covers 0.9 + 0.4 = 1.3 seconds, or 1.4 since opening, which is
        // still before the first page turn.
        const int frames = static_cast<int>((0.3 * count + 0.4) / Driver::kFrameSeconds);
        for (int frame = 0; frame < frames; ++frame) {
            DrawOrder order;
            order.add(theDirector->runningScene());
            for (const auto& entry : order.entries()) {
                // Only clipped cards matter, and once a cut has been found later frames are passed
                // over, so the first bad frame is the one reported.
                if (entry.node->name() != "example" || !entry.clip || cutAt)
                    continue;
                const Rect drawn = entry.toWorld(entry.node->bounds());
                // The tiny margin keeps rounding in the transforms from being taken for a cut.
                const Rect clip = entry.clip->grown(1e-6);
                if (drawn.x < clip.x || drawn.y < clip.y || drawn.right() > clip.right() ||
                    drawn.top() > clip.top())
                    cutAt = frame;
            }
            driver.wait(Driver::kFrameSeconds);
        }
        EXPECT_EQ(cutAt, std::nullopt) << "a card is cut off in that frame of the pop-in";
        const Rect inView = view.worldBox();
        const double gap = 50;
        const Size card = cards.front()->size();
        // The row is centred and its left edge rounded down. With a view 705 wide and three cards
        // of 180, 705 - 540 - 100 leaves 65, half of which is 32.5, so the first card starts at
        // 32.
        const double first = std::floor((inView.width - card.width * count - (count - 1) * gap) / 2);
        for (int index = 0; index < count; ++index) {
            const Rect box = cards[index]->worldBox();
            EXPECT_DOUBLE_EQ(box.x - inView.x, first + index * (card.width + gap)) << index;
            // Heights grow upwards, so a card's lower edge lies half its height below the top of
            // the view. In a view 400 high, a card of 200 reaches from 300 to 500.
            EXPECT_DOUBLE_EQ(box.y - inView.y, inView.height - card.height / 2) << index;
        }
        // Lets this single page run out, so that the next count looks up its own view and not this
        // one.
        driver.wait(2);
    }
}

TEST_F(ReceiveRewardsLayerTest, FillsLinesFromTheirEntries) {
    open({{.img = "images/Task3/diamond.png", .ignoreImg = true}});
    EXPECT_EQ(page(), std::vector<std::string>{"/0"});
    auto& picture = driver.shown<ImageView>("wealth_img");
    EXPECT_EQ(picture.texturePath(), "images/Task3/diamond.png");
    EXPECT_EQ(picture.size(), picture.image()->naturalSize());
    // The caption keeps the template's.
    EXPECT_EQ(driver.textOf("rewards_name"), "金蛋");
}

TEST_F(ReceiveRewardsLayerTest, PlaysTheRewardsSoundOnce) {
    auto& audio = dynamic_cast<SilentAudio&>(*theAudio);
    audio.effects.clear();
    open(rewardsOf(4));
    // Four rewards make two pages, and by now the second is showing; turning the page must not
    // play the sound again.
    driver.wait(1.6);
    EXPECT_EQ(std::ranges::count(audio.effects, "sound/rewards.mp3"), 1);
}

} // namespace

} // namespace veruvu::testing
