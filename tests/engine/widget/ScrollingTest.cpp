/*
 * Drives a list and a page view with simulated touches and wheel turns and checks where the
 * content comes to rest. Y grows upwards, so dragging up moves a list towards its end, and
 * `scrolled()` runs from 0 to `scrollRange()`, the content's height less the view's. Each test
 * builds its own view, but the steps within a test build on one another because the scroll
 * position carries over. `run` lets time pass so that motion can finish before a position is read.
 */
#include "engine/Stage.h"
#include "engine/widget/ListView.h"

namespace veruvu::testing {

class Scrolling : public Stage {
protected:
    /// A view of 200 x 300 at (100, 100), with items of 200 x 100 under 10 of margin.
    ListView& list(int items) {
        auto& view = scene().add<ListView>();
        // With the anchor at 0, 0 the position is the lower left corner, so the view spans x 100
        // to 300 and y 100 to 400.
        view.setAnchor({0, 0});
        view.setPosition({100, 100});
        view.setSize({200, 300});
        view.setItemsMargin(10);
        auto& model = view.add<Widget>();
        model.setSize({200, 100});
        // Hidden because it serves only as a template; the items made from it must still be
        // visible.
        model.setVisible(false);
        view.setItemModel(model);
        for (int index = 0; index < items; ++index)
            view.pushBackDefaultItem().setName("item" + std::to_string(index));
        return view;
    }
};

TEST_F(Scrolling, ListLinesItemsUpFromTheTopWithTheirMargin) {
    auto& view = list(5);
    ASSERT_EQ(view.itemCount(), 5);
    EXPECT_EQ(view.innerSize().height, 5 * 100 + 4 * 10);
    EXPECT_EQ(view.scrollRange(), 540 - 300);
    EXPECT_EQ(view.item(0).worldBox().top(), 400);
    EXPECT_EQ(view.item(1).worldBox().top(), 290);
    EXPECT_TRUE(view.item(0).isVisible());

    auto inserted = std::make_shared<Widget>();
    inserted->setSize({200, 50});
    view.insertItem(inserted, 1).setName("new");
    std::vector<std::string> order;
    order.reserve(view.itemCount());
    for (int index = 0; index < view.itemCount(); ++index)
        order.push_back(view.item(index).name());
    EXPECT_EQ(order, (std::vector<std::string>{"item0", "new", "item1", "item2", "item3", "item4"}));
    EXPECT_EQ(view.item(2).worldBox().top(), 400 - 100 - 10 - 50 - 10);

    // The content is now 600 high and the range 300. Item 3 starts 100 + 10 + 50 + 10 + 100 + 10 =
    // 280 below the top, within that range, so it can reach the view's top edge.
    view.jumpToItem(3);
    EXPECT_EQ(view.item(3).worldBox().top(), 400);
    view.jumpToItem(99); // past the end: as far as it goes
    EXPECT_EQ(view.scrolled(), view.scrollRange());
    view.jumpToStart();
    EXPECT_EQ(view.scrolled(), 0);
}

TEST_F(Scrolling, DragScrollsAndReportsTheEndOncePerGesture) {
    auto& view = list(5);
    int ends = 0;
    view.onScrolledToEnd([&] { ++ends; });
    int taps = 0;
    static_cast<Widget&>(view.item(0)).onTap([&] { ++taps; });

    // Too short a move is a tap on the item, not a scroll.
    drag({200, 350}, {200, 355});
    EXPECT_EQ(view.scrolled(), 0);
    EXPECT_EQ(taps, 1);

    drag({200, 150}, {200, 250}, 20);
    run(1);
    EXPECT_GT(view.scrolled(), 99);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(ends, 0);
    // From about 100, another 240 would pass the range of 240, so the list stops at its end and
    // reports it once for the whole gesture.
    drag({200, 150}, {200, 390}, 20);
    run(1);
    EXPECT_EQ(view.scrolled(), view.scrollRange());
    EXPECT_EQ(ends, 1);
    drag({200, 150}, {200, 390}, 20); // a new gesture at the end reports it again
    EXPECT_EQ(ends, 2);
    drag({200, 390}, {200, 100}, 20);
    run(1);
    EXPECT_EQ(view.scrolled(), 0);
}

TEST_F(Scrolling, AFlingGlidesOnAndATouchStopsIt) {
    // Twenty items give a range of 2190 - 300 = 1890, which leaves the glide room to run.
    auto& view = list(20);
    // Quick: 120 units in four frames.
    drag({200, 150}, {200, 270}, 4);
    const double released = view.scrolled();
    run(0.2);
    const double gliding = view.scrolled();
    EXPECT_GT(gliding, released + 50);
    input().touchBegan({200, 200});
    run(0.5);
    EXPECT_EQ(view.scrolled(), gliding);
    input().touchEnded({200, 200});

    // A drag that rests before letting go does not glide.
    const double before = view.scrolled();
    input().touchBegan({200, 150});
    for (const double y : {165.0, 180.0, 200.0}) {
        frame();
        input().touchMoved({200, y});
    }
    run(0.2);
    input().touchEnded({200, 200});
    run(1);
    EXPECT_NEAR(view.scrolled(), before + 50, 1);
}

TEST_F(Scrolling, WheelScrollsWithinRange) {
    auto& view = list(5);
    // A negative y scrolls towards the end: 100, then 1100 held at 240, then 50 back to 190.
    input().wheel({200, 200}, {0, -100});
    EXPECT_EQ(view.scrolled(), 100);
    input().wheel({200, 200}, {0, -1000});
    EXPECT_EQ(view.scrolled(), view.scrollRange());
    input().wheel({200, 200}, {0, 50});
    EXPECT_EQ(view.scrolled(), view.scrollRange() - 50);
    input().wheel({600, 600}, {0, 50}); // elsewhere
    EXPECT_EQ(view.scrolled(), view.scrollRange() - 50);
}

TEST_F(Scrolling, PagesComeToRestOnOnePage) {
    auto& pages = scene().add<PageView>();
    pages.setAnchor({0, 0});
    pages.setPosition({100, 100});
    pages.setSize({400, 300});
    for (int index = 0; index < 3; ++index)
        pages.add<Widget>();
    std::vector<int> turned;
    pages.onPageTurned([&](int page) { turned.push_back(page); });
    pages.arrange();
    EXPECT_EQ(pages.item(1).worldBox(), (Rect{500, 100, 400, 300}));

    struct Case {
        const char* what;
        Vec2 from, to;
        int steps, page;
        std::vector<int> turned;
    };
    // The order of the rows matters: each starts on the page where the one before came to rest.
    // Pages are 400 wide, so a slow 100 returns to page 0, which is still reported, while 250
    // passes the half of 200. A flick of only 50 turns the page by its speed.
    const std::vector<Case> cases{
        {"a short slow drag springs back", {400, 200}, {300, 200}, 30, 0, {0}},
        {"past half way", {450, 200}, {200, 200}, 30, 1, {1}},
        {"a quick flick", {300, 200}, {250, 200}, 3, 2, {2}},
        {"never beyond the last, and it never moved", {450, 200}, {150, 200}, 3, 2, {}},
        {"back", {150, 200}, {450, 200}, 3, 1, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        turned.clear();
        drag(c.from, c.to, c.steps);
        run(1);
        EXPECT_EQ(pages.currentPage(), c.page);
        EXPECT_EQ(pages.scrolled(), c.page * 400.0);
        EXPECT_EQ(turned, c.turned);
    }
    // The wheel leaves the pages where they are, on page 1 at 400.
    input().wheel({300, 200}, {0, -100});
    EXPECT_EQ(pages.scrolled(), 400);
    pages.jumpToPage(0);
    EXPECT_EQ(pages.currentPage(), 0);
}

} // namespace veruvu::testing
