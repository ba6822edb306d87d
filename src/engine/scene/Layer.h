#pragma once

#include "engine/scene/Node.h"

namespace veruvu {

/// Below a backdrop at least this opaque, as a dialog's dimming, what moves is too faint to be worth a frame.
inline constexpr int kHidingAlpha = 191;

/// Whether an upright box covers the whole screen.
bool coversScreen(const Rect& box);

/// A node as large as the screen, anchored at its bottom left, with an optional plain colour. It stays as
/// large as the screen when the window changes shape, unless it has been given a size of its own.
/// With touches enabled it takes them anywhere on the screen.
class Layer : public Node {
public:
    explicit Layer(Color backdrop = kTransparent);

    void setBackdrop(Color backdrop) { _backdrop = backdrop; }
    /// Whether the layer, placed by `toWorld` and drawn at `opacity`, covers the whole screen with a backdrop
    /// at least `alpha` opaque.
    bool covers(const Transform& toWorld, int opacity, int alpha) const;

protected:
    void draw(Canvas& canvas) const override;
    bool hitTest(Vec2) const override { return true; }
    void onScreenResized() override;

private:
    Rect backdropBox() const;

    Color _backdrop;
    /// The screen's size when the layer last took it, so that a layer given a size of its own keeps it.
    Size _screenTaken;
};

/// The root of everything on the screen.
class Scene : public Layer {};

} // namespace veruvu
