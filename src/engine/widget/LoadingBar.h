#pragma once

#include "engine/widget/Widget.h"

namespace veruvu {

/// A bar that fills from the left, over the widget's background.
class LoadingBar : public Widget {
public:
    void setBar(DrawablePtr bar) { _bar = std::move(bar); }
    double percent() const { return _percent; }
    void setPercent(double percent) { _percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0); }

protected:
    void draw(Canvas& canvas) const override;
    NodePtr copy() const override { return std::make_shared<LoadingBar>(*this); }

private:
    DrawablePtr _bar;
    double _percent = 0;
};

/// A bar with a knob to drag. Setting its percent from code fires no event.
class Slider final : public LoadingBar {
public:
    Slider() { setTouchEnabled(true); }

    void setKnob(DrawablePtr knob) { _knob = std::move(knob); }
    void setKnobSize(Size size) { _knobSize = size; }
    void onChange(std::function<void(double percent)> handler) { _onChange = std::move(handler); }

private:
    void draw(Canvas& canvas) const override;
    bool hitTest(Vec2 worldPoint) const override;
    TouchClaim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    NodePtr copy() const override { return std::make_shared<Slider>(*this); }
    void follow(const Touch& touch);

    DrawablePtr _knob;
    Size _knobSize{48, 48};
    std::function<void(double)> _onChange;
};

} // namespace veruvu
