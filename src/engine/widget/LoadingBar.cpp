/*
 * Draws a bar filled to a percent, and a slider that lets a finger set it. Touches go through
 * follow, which turns the finger's place into a percent and calls the handler. The limiting is
 * left to setPercent, for touches and code alike.
 */
#include "engine/widget/LoadingBar.h"

#include "engine/scene/Director.h"

namespace veruvu {

void LoadingBar::draw(Canvas& canvas) const {
    Widget::draw(canvas);
    const Rect filled{0, 0, size().width * _percent / 100, size().height};
    // A skin keeps its round end at any length; a picture is cut off instead.
    if (_bar && _bar->naturalSize().empty())
        canvas.draw(_bar, filled);
    else
        canvas.clipped(filled).draw(_bar, bounds());
}

void Slider::draw(Canvas& canvas) const {
    LoadingBar::draw(canvas);
    const Vec2 corner = Vec2{size().width * percent() / 100, size().height / 2} - _knobSize.centre();
    canvas.draw(_knob, {corner.x, corner.y, _knobSize.width, _knobSize.height}, kWhite, !isEnabled());
}

bool Slider::hitTest(Vec2 worldPoint) const {
    // At 0 and 100 half the knob hangs over the end, so the touch area grows by that half.
    return bounds().grown(_knobSize.width / 2).contains(convertToNode(worldPoint));
}

TouchClaim Slider::onTouchBegan(const Touch& touch) {
    const TouchClaim claim = Widget::onTouchBegan(touch);
    follow(touch);
    return claim;
}

void Slider::onTouchMoved(const Touch& touch) {
    theDirector->input().capture(*this);
    follow(touch);
    Widget::onTouchMoved(touch);
}

void Slider::follow(const Touch& touch) {
    if (!isEnabled())
        return;
    const double former = percent();
    setPercent(std::round(convertToNode(touch.location).x / size().width * 100));
    // The percent is compared after rounding and limiting: at 300 wide, x 100 gives 33, and
    // dragging on past the end reports nothing more.
    if (const auto handler = _onChange; handler && percent() != former)
        handler(percent());
}

} // namespace veruvu
