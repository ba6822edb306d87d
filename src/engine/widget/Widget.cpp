/*
 * Turns touches on a box into a pressed state, reported phases and taps. A touch is tracked only
 * if the widget was enabled when it began, and an untracked one reports nothing.
 */
#include "engine/widget/Widget.h"

namespace veruvu {

void Widget::onTap(Callback handler) {
    _onTap = std::move(handler);
    setTouchEnabled(true);
}

void Widget::onTouch(TouchHandler handler) {
    _onTouch = std::move(handler);
    setTouchEnabled(true);
}

TouchClaim Widget::onTouchBegan(const Touch& touch) {
    _tracking = _pressed = _enabled;
    if (_tracking)
        report(TouchPhase::Began, touch);
    return _swallow ? TouchClaim::Swallow : TouchClaim::Share;
}

void Widget::onTouchMoved(const Touch& touch) {
    if (!_tracking)
        return;
    // Sliding off the widget releases it and sliding back presses it again.
    _pressed = hitTest(touch.location);
    report(TouchPhase::Moved, touch);
}

void Widget::onTouchEnded(const Touch& touch) {
    // The qualified call bypasses overrides: ScrollView's would clear the drag before its speed is
    // measured.
    if (!_tracking || !_enabled || !hitTest(touch.location))
        return Widget::onTouchCancelled(touch);
    // The state is cleared before any handler runs.
    _tracking = _pressed = false;
    tapped(touch);
    report(TouchPhase::Ended, touch);
    if (const auto handler = _onTap)
        handler();
}

void Widget::onTouchCancelled(const Touch& touch) {
    _pressed = false;
    if (std::exchange(_tracking, false))
        report(TouchPhase::Cancelled, touch);
}

void Widget::report(TouchPhase phase, const Touch& touch) const {
    // A handler may replace itself, so a copy is called.
    if (const auto handler = _onTouch)
        handler(phase, touch);
}

} // namespace veruvu
