/*
 * Drives a slider, a check box and a loading bar on a stage. Touches go in at screen points, and
 * the outcome is read from the widget, from a list that its change callback fills, or from the
 * pixels of a snapshot. Values set by code must change a widget without calling the callback,
 * while touches that change it must call it.
 */
#include "engine/Stage.h"
#include "engine/widget/Button.h"
#include "engine/widget/LoadingBar.h"

namespace veruvu::testing {

namespace {

constexpr Color kRed = Color::rgb(0xff0000);

} // namespace

class Controls : public Stage {
protected:
    // With the anchor at {0, 0} the position is the box's own corner, so touch points follow from
    // the rectangle: a box at 100 that is 200 wide ends at 300.
    template <class T>
    T& place(Rect box) {
        auto& widget = scene().add<T>();
        widget.setAnchor({0, 0});
        widget.setPosition({box.x, box.y});
        widget.setSize(box.size());
        return widget;
    }
};

TEST_F(Controls, SliderFollowsTheFingerAndReportsOnlyThePlayersChanges) {
    auto& slider = place<Slider>({100, 100, 200, 20});
    std::vector<double> changes;
    slider.onChange([&](double percent) { changes.push_back(percent); });

    slider.setPercent(30);
    EXPECT_TRUE(changes.empty());
    // A press on the bar jumps there; a drag carries on beyond the bar's ends and stops at them.
    tap({150, 110});
    // The point is 50 into a bar 200 wide, hence 25.
    EXPECT_EQ(slider.percent(), 25);
    // Ends 100 past the bar's end and well off its 20 units of height; the slider must hold on to
    // the touch all the same.
    drag({150, 110}, {400, 180});
    EXPECT_EQ(slider.percent(), 100);
    EXPECT_EQ(changes.front(), 25);
    EXPECT_EQ(changes.back(), 100);
    const auto reported = changes.size();
    tap({300, 110}); // no change, no event
    EXPECT_EQ(changes.size(), reported);

    slider.setEnabled(false);
    tap({100, 110});
    EXPECT_EQ(slider.percent(), 100);
    EXPECT_EQ(changes.size(), reported);

    // NaN needs a case of its own: it compares false with both limits, so a plain clamp would let
    // it through.
    const std::vector<std::pair<double, double>> clamps{{-5, 0}, {140, 100}, {std::nan(""), 0}, {42.5, 42.5}};
    for (const auto& [given, kept] : clamps) {
        slider.setPercent(given);
        EXPECT_EQ(slider.percent(), kept) << given;
    }
}

TEST_F(Controls, CheckBoxTogglesOnTapsOnly) {
    auto& box = place<CheckBox>({100, 100, 40, 40});
    std::vector<bool> changes;
    box.onChange([&](bool selected) { changes.push_back(selected); });
    box.setSelected(true);
    EXPECT_TRUE(changes.empty());
    tap({120, 120});
    tap({120, 120});
    // The box was selected by code, so the first tap clears it and the second selects it again.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(box.isSelected());
    box.setEnabled(false);
    tap({120, 120});
    EXPECT_TRUE(box.isSelected());
    EXPECT_EQ(changes.size(), 2U);
}

TEST_F(Controls, LoadingBarFillsFromTheLeft) {
    auto& bar = place<LoadingBar>({100, 100, 200, 20});
    bar.setBar(makeSkin({{.fill = {kRed}}}));
    for (const double percent : {0.0, 25.0, 100.0}) {
        SCOPED_TRACE(percent);
        bar.setPercent(percent);
        const auto picture = theDirector->snapshot(scene());
        // Two units per percent, so 25 ends at 150. The pixels are read 3 units to either side,
        // clear of any blending at the edge.
        const double edge = 100 + 2 * percent;
        if (percent > 0) {
            EXPECT_EQ(picture->colorAt({edge - 3, 110}).r, 255);
        }
        if (percent < 100) {
            EXPECT_EQ(picture->colorAt({edge + 3, 110}).a, 0);
        }
    }
}

} // namespace veruvu::testing
