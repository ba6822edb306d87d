#pragma once

#include "engine/scene/Node.h"

namespace veruvu {

/// A box with an optional background that can answer touches. A plain one is the layouts' `Panel`.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(TouchPhase, const Touch&)>;

    /// Called when a touch that began on the widget ends on it. Enables touches. Takes a lambda.
    void onTap(Callback handler);
    /// Called for every phase; a touch that ends outside the widget counts as cancelled. Enables touches.
    void onTouch(TouchHandler handler);
    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    /// Whether a touch on the widget reaches any handler: a control without one does nothing.
    virtual bool isWired() const { return _onTap || _onTouch; }

    /// A disabled widget still shields what lies beneath, but does not react.
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

    /// What a layout says of how the widget may show, for the checks of a finished screen. A partial one,
    /// and all that it holds, may show only in part: cut by a clip, or under other widgets, as a ticker's
    /// text is. A floating one lies over others on purpose, as a drop-down list does while it is open.
    bool isPartial() const { return _partial; }
    void setPartial(bool partial) { _partial = partial; }
    bool isFloating() const { return _floating; }
    void setFloating(bool floating) { _floating = floating; }

    void setBackground(DrawablePtr background) { _background = std::move(background); }
    const DrawablePtr& background() const { return _background; }
    /// What the widget reads as; empty for one without text.
    virtual std::string shownText() const { return {}; }

protected:
    bool isPressed() const { return _pressed; }
    bool isHovered() const { return _hovered; }
    /// Runs before the tap handler.
    virtual void tapped(const Touch&) {}

    void draw(Canvas& canvas) const override { canvas.draw(_background, bounds()); }
    NodePtr copy() const override { return std::make_shared<Widget>(*this); }
    TouchClaim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onHover(bool inside) override { _hovered = inside; }

private:
    void report(TouchPhase phase, const Touch& touch) const;

    DrawablePtr _background;
    Callback _onTap;
    TouchHandler _onTouch;
    bool _enabled = true;
    bool _swallow = true;
    bool _tracking = false;
    bool _pressed = false;
    bool _hovered = false;
    bool _partial = false;
    bool _floating = false;
};

} // namespace veruvu
