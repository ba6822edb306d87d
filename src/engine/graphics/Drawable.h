#pragma once

#include "engine/graphics/Color.h"
#include "engine/graphics/Geometry.h"

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace veruvu {

/// How far in from its left and right edges a paint's rows may change along them.
struct EvenMiddle {
    double left = 0;
    double right = 0;
};

/// Something that never changes and can be painted at any size: a picture, a skin, a text. The renderer
/// keeps what it painted, so a drawable is asked again only for a new size or pixel density.
class Drawable {
public:
    virtual ~Drawable() = default;

    /// Paints into (0, 0, size), y downwards.
    virtual void paint(QPainter& painter, Size size) const = 0;
    /// The size it has when nothing stretches it; empty for one that has none.
    virtual Size naturalSize() const { return {}; }
    /// How far the paint may reach beyond the box: outlines, shadows.
    virtual double overhang() const { return 0; }
    /// Where, at `size`, every row is of one colour along its middle, so that the paint may be made narrow
    /// and that middle stretched; none for a drawable whose rows change all along.
    virtual std::optional<EvenMiddle> evenMiddle(Size /*size*/) const { return std::nullopt; }
    /// Whether the paint covers every pixel of its box whole, so that nothing below shows through it.
    virtual bool opaque() const { return false; }
    /// Whether `paint` may run on another thread while frames go on being painted: it reads nothing that
    /// anything changes, or makes and keeps as it goes, as a text's shared layout does.
    virtual bool paintsOnAnyThread() const { return false; }
};

using DrawablePtr = std::shared_ptr<const Drawable>;

/// One rounded rectangle of a skin.
struct Shape {
    Gradient fill;
    /// The fill runs from the centre outwards instead of downwards.
    bool radial = false;
    /// Capped at half the shorter side, so a large one gives a pill or a disc.
    double radius = 0;
    Color stroke = kTransparent;
    double strokeWidth = 0;
    Insets inset;
    /// Width of a soft shadow below the shape.
    double shadow = 0;
};

/// A background drawn from stacked shapes: sharp at every size, with gradients that never stretch.
DrawablePtr makeSkin(std::vector<Shape> shapes);

/// One entry of a frame: a drawable, or a plain fill, placed on the screen.
struct DrawOp {
    /// Null fills the box with `tint`.
    DrawablePtr drawable;
    Size size;
    /// From the box (origin bottom left) to the screen.
    Transform transform;
    Color tint;
    bool greyed = false;
    std::optional<Rect> clip;

    bool operator==(const DrawOp&) const = default;
};

/// Everything on the screen, back to front.
using DisplayList = std::vector<DrawOp>;

/// What a node draws on, in its own coordinates.
class Canvas {
public:
    Canvas(DisplayList& list, const Transform& toScreen, Color tint, std::optional<Rect> clip)
        : _list(list), _toScreen(toScreen), _tint(tint), _clip(clip) {}

    void draw(const DrawablePtr& drawable, const Rect& box, Color tint = kWhite, bool greyed = false);
    void fill(const Rect& box, Color color);
    /// A canvas that shows only what falls inside the box.
    Canvas clipped(const Rect& box) const;
    Canvas transformed(const Transform& transform) const {
        return {_list, _toScreen * transform, _tint, _clip};
    }

private:
    void add(DrawablePtr drawable, const Rect& box, Color tint, bool greyed);

    DisplayList& _list;
    Transform _toScreen;
    Color _tint;
    std::optional<Rect> _clip;
};

} // namespace veruvu
