#pragma once

#include "engine/widget/Stack.h"

namespace veruvu {

/// A window onto a larger content, moved by dragging, with inertia, and by the wheel. The children are
/// the content; they are placed in the box (0, 0, innerSize).
class ScrollView : public Widget {
public:
    ScrollView();

    Axis axis() const { return _axis; }
    void setAxis(Axis axis) { _axis = axis; }
    /// Never smaller than the view.
    Size innerSize() const {
        return {std::max(_inner.width, size().width), std::max(_inner.height, size().height)};
    }
    void setInnerSize(Size inner) { _inner = inner; }
    void setScrollBarEnabled(bool enabled) { _showsBar = enabled; }

    /// How far the content is scrolled from its top or its left.
    double scrolled() const { return std::clamp(_scrolled, 0.0, scrollRange()); }
    double scrollRange() const { return along(innerSize()) - along(size()); }
    void jumpTo(double distance);
    void jumpToStart() { jumpTo(0); }
    void jumpToEnd();

    /// Called when the player scrolls to the bottom or right end, once per gesture.
    void onScrolledToEnd(Callback handler) { _onScrolledToEnd = std::move(handler); }
    /// Called when the view takes another size, as its parent's changes with the window: the place to lay
    /// the content out anew.
    void onResized(std::function<void(ScrollView&)> handler) { _onResized = std::move(handler); }

protected:
    double along(Size size) const { return _axis == Axis::Vertical ? size.height : size.width; }
    void glideTo(double distance, double seconds, Callback done = {});
    /// The finger let go after a drag, at a speed in units a second towards the end.
    virtual void released(double speed);

    Vec2 contentOffset() const override;
    void drawOverlay(Canvas& canvas) const override;
    bool watchesDescendants() const override { return true; }
    TouchClaim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Vec2 distance) override;
    void onSizeChanged() override;
    NodePtr copy() const override { return std::make_shared<ScrollView>(*this); }

private:
    double forward(Vec2 movement) const { return _axis == Axis::Vertical ? movement.y : -movement.x; }
    void scrollByPlayer(double distance);

    Axis _axis = Axis::Vertical;
    Size _inner;
    double _scrolled = 0;
    bool _showsBar = true;
    bool _dragging = false;
    bool _endReported = false;
    /// Time and place of the drag's latest moves.
    std::vector<std::pair<double, double>> _trail;
    DrawablePtr _bar;
    Callback _onScrolledToEnd;
    std::function<void(ScrollView&)> _onResized;
};

} // namespace veruvu
