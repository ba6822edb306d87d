#pragma once

#include "engine/scene/Node.h"

namespace veruvu {

/// A node as large as the screen, anchored at its bottom left, with an optional plain colour.
/// With touches enabled it takes them anywhere on the screen.
class Layer : public Node {
public:
    explicit Layer(Color backdrop = kTransparent);

    void setBackdrop(Color backdrop) { _backdrop = backdrop; }

protected:
    void draw(Canvas& canvas) const override;
    bool hitTest(Vec2) const override { return true; }
    void onScreenResized() override;

private:
    Color _backdrop;
};

/// The root of everything on the screen.
class Scene : public Layer {};

} // namespace veruvu
