/*
 * Shifts a larger content behind a clipped box and draws a bar for the position. Drags, wheel
 * steps and glides all go through scrollByPlayer, which clamps the place and reports the end,
 * while jumpTo sets the place without a report. A touch starts as an ordinary widget touch and
 * becomes a drag once it has moved far enough along the axis. Glides share one action tag, so that
 * a new touch, wheel step, jump or glide stops the one under way.
 */
#include "engine/widget/ScrollView.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace veruvu {

namespace {

constexpr int kGlideTag = 0x5c01;
constexpr double kDragThreshold = 12;
constexpr double kTrailSeconds = 0.1;
constexpr double kInertiaSeconds = 0.7;
constexpr double kBarWidth = 5;
constexpr double kShortestBar = 32;

} // namespace

ScrollView::ScrollView() : _bar(makeSkin({{.fill = {Color::rgb(0xa08562, 130)}, .radius = kBarWidth}})) {
    setTouchEnabled(true);
    setClipping(true);
}

void ScrollView::jumpTo(double distance) {
    // A glide still running would overwrite the new place on its next step.
    stopActionByTag(kGlideTag);
    arrange();
    _scrolled = std::clamp(distance, 0.0, scrollRange());
}

void ScrollView::jumpToEnd() {
    // The range is read before jumpTo reaches its own arrange, so the content has to be laid out
    // here first.
    arrange();
    jumpTo(scrollRange());
}

Vec2 ScrollView::contentOffset() const {
    // With y upwards, a view of 300 over a content of 1000 gives -700, which puts the two tops
    // together. Scrolling by 700 brings the offset to 0 and shows the bottom.
    const double topAligned = size().height - innerSize().height;
    return _axis == Axis::Vertical ? Vec2{0, topAligned + scrolled()} : Vec2{-scrolled(), topAligned};
}

void ScrollView::drawOverlay(Canvas& canvas) const {
    // This also keeps the division by the range below away from zero.
    if (!_showsBar || scrollRange() < 1)
        return;
    const double view = along(size());
    // A view of 300 over 1000 gives a bar of 90; halfway, at 350 of 700, it starts 105 from the
    // top.
    const double length = std::max(std::round(view * view / along(innerSize())), kShortestBar);
    const double start = (view - length) * scrolled() / scrollRange();
    canvas.draw(_bar, _axis == Axis::Vertical
                          ? Rect{size().width - kBarWidth, view - start - length, kBarWidth, length}
                          : Rect{start, 0, length, kBarWidth});
}

TouchClaim ScrollView::onTouchBegan(const Touch& touch) {
    stopActionByTag(kGlideTag);
    _dragging = _endReported = false;
    _trail.clear();
    return Widget::onTouchBegan(touch);
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!_dragging && (!isEnabled() || std::abs(forward(touch.location - touch.start)) < kDragThreshold))
        return Widget::onTouchMoved(touch);
    // On the first move of a drag the widget's own touch is cancelled, so that letting go later
    // does not count as a tap.
    if (!std::exchange(_dragging, true)) {
        theDirector->input().capture(*this);
        Widget::onTouchCancelled(touch);
    }
    scrollByPlayer(scrolled() + forward(convertToNode(touch.location) - convertToNode(touch.previous)));
    _trail.emplace_back(theScheduler->now(), scrolled());
}

void ScrollView::onTouchEnded(const Touch& touch) {
    Widget::onTouchEnded(touch);
    const double now = theScheduler->now();
    // Only the last tenth of a second counts: a finger that rests before lifting leaves no trail
    // and so no fling.
    std::erase_if(_trail, [&](const auto& move) { return move.first < now - kTrailSeconds; });
    const bool flung = std::exchange(_dragging, false) && !_trail.empty() && _trail.front().first < now;
    // Moving 20 units in 0.05 seconds gives a speed of 400, and released then glides about 93
    // units further.
    released(flung ? (scrolled() - _trail.front().second) / (now - _trail.front().first) : 0);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    Widget::onTouchCancelled(touch);
    _dragging = false;
    // Zero starts no glide here, but an override of released still learns that the touch is over.
    released(0);
}

void ScrollView::released(double speed) {
    // A cubic ease-out starts at three times its average speed.
    if (speed != 0)
        glideTo(scrolled() + speed * kInertiaSeconds / 3, kInertiaSeconds);
}

void ScrollView::glideTo(double distance, double seconds, Callback done) {
    stopActionByTag(kGlideTag);
    // Each step is worked out from the fixed start, and scrollByPlayer clamps it, so a glide aimed
    // past the end stops there and reports it.
    const auto step = [this, from = scrolled(), distance](double t) {
        scrollByPlayer(std::lerp(from, distance, t));
    };
    runAction(
        act::sequence({act::eased(ease::cubicOut, act::tween(seconds, step)), act::call(std::move(done))}),
        kGlideTag);
}

bool ScrollView::onWheel(Vec2 distance) {
    stopActionByTag(kGlideTag);
    // The wheel has no touch to begin a gesture, so each step counts as one. Starting at the end
    // already, it reports nothing again.
    _endReported = scrolled() >= scrollRange();
    scrollByPlayer(scrolled() - distance.y - distance.x);
    return scrollRange() > 0;
}

void ScrollView::onSizeChanged() {
    Widget::onSizeChanged();
    // The copy is needed: the handler that alignItemsWithAverage sets replaces itself while it
    // runs.
    if (const auto handler = _onResized)
        handler(*this);
}

void ScrollView::scrollByPlayer(double distance) {
    const bool towardsEnd = distance > scrolled();
    _scrolled = std::clamp(distance, 0.0, scrollRange());
    // The flag is exchanged last, so that only a move that really reaches the end uses up the
    // gesture's one report.
    if (!towardsEnd || distance < scrollRange() || std::exchange(_endReported, true))
        return;
    if (const auto handler = _onScrolledToEnd)
        handler();
}

} // namespace veruvu
