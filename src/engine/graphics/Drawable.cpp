/*
 * Turns drawing in a node's coordinates into display list entries in screen coordinates,
 * multiplying tints and dropping what cannot show.
 */
#include "engine/graphics/Drawable.h"

namespace veruvu {

void Canvas::draw(const DrawablePtr& drawable, const Rect& box, Color tint, bool greyed) {
    if (drawable)
        add(drawable, box, tint, greyed);
}

void Canvas::fill(const Rect& box, Color color) {
    add(nullptr, box, color, false);
}

Canvas Canvas::clipped(const Rect& box) const {
    const Rect onScreen = _toScreen(box);
    // Nested clips can only shrink.
    return {_list, _toScreen, _tint, _clip ? _clip->intersected(onScreen) : onScreen};
}

void Canvas::add(DrawablePtr drawable, const Rect& box, Color tint, bool greyed) {
    const Rect onScreen = _toScreen(box);
    tint = tint * _tint;
    // The mapped box has absolute extents, so a negative size shows only in the box itself.
    if (tint.a == 0 || box.empty() || onScreen.empty() || (_clip && _clip->intersected(onScreen).empty()))
        return;
    _list.push_back({std::move(drawable), box.size(), _toScreen * Transform::translation({box.x, box.y}),
                     tint, greyed, _clip});
}

} // namespace veruvu
