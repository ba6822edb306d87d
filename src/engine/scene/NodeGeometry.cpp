#include "engine/scene/Node.h"

#include <numbers>

namespace veruvu {

namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

void Node::setSize(Size size) {
    if (size == _size)
        return;
    const Size former = std::exchange(_size, size);
    // The children follow first, so that the node may then place them by code.
    for (const auto& child : children())
        child->place(former);
    onSizeChanged();
}

void Node::setPlacement(const Placement& placement) {
    _placement = placement;
    _links.placed = false;
    if (parent())
        place(std::nullopt);
}

Vec2 Node::placedPosition(Vec2 free) const {
    if (!parent())
        return free;
    const Size room = parent()->size();
    return {_placement.horizontal.positionIn(room.width, _size.width, _anchor.x).value_or(free.x),
            _placement.vertical.positionIn(room.height, _size.height, _anchor.y).value_or(free.y)};
}

void Node::place(std::optional<Size> formerParentSize) {
    const Size room = parent()->size();
    const Size formerSize = _size;
    // After a resize the node grows by as much as its placement's extent did, so a size that code gave it
    // stays too.
    const auto extent = [&](const AxisPlacement& axis, double Size::*along) {
        const auto placed = axis.extentIn(room.*along);
        if (placed && formerParentSize)
            return _size.*along + *placed - *axis.extentIn((*formerParentSize).*along);
        return placed.value_or(_size.*along);
    };
    setSize({extent(_placement.horizontal, &Size::width), extent(_placement.vertical, &Size::height)});

    // After a resize the node moves by as much as its place did, so an offset that code gave it stays.
    const auto follow = [&](const AxisPlacement& axis, double Size::*extent, double Vec2::*coordinate) {
        const auto place = axis.positionIn(room.*extent, _size.*extent, _anchor.*coordinate);
        if (place && formerParentSize)
            _position.*coordinate += *place - *axis.positionIn((*formerParentSize).*extent,
                                                               formerSize.*extent, _anchor.*coordinate);
        else if (place)
            _position.*coordinate = *place;
    };
    follow(_placement.horizontal, &Size::width, &Vec2::x);
    follow(_placement.vertical, &Size::height, &Vec2::y);
    _links.placed = true;
}

Transform Node::toParent() const {
    Transform transform = Transform::translation(_position);
    if (_rotation != 0) {
        const double cosine = std::cos(radians(_rotation));
        const double sine = std::sin(radians(_rotation));
        transform = transform * Transform{cosine, -sine, sine, cosine};
    }
    if (_skew != Vec2{})
        transform = transform * Transform{1, std::tan(radians(_skew.y)), std::tan(radians(_skew.x)), 1};
    return transform * Transform::scaling(_scale.x, _scale.y) *
           Transform::translation({-_anchor.x * _size.width, -_anchor.y * _size.height});
}

Transform Node::toWorld() const {
    return parent() ? parent()->toWorld() * Transform::translation(parent()->contentOffset()) * toParent()
                    : toParent();
}

} // namespace veruvu
