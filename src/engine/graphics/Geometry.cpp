/*
 * Maps rectangles through affine transforms, and composes and inverts those transforms.
 */
#include "engine/graphics/Geometry.h"

namespace veruvu {

Rect Transform::operator()(const Rect& rect) const {
    const Vec2 centre = (*this)(rect.centre());
    // A quarter turn (a 0, b 1, c -1, d 0) makes a 4 by 2 box 2 wide and 4 high, about the mapped
    // centre.
    const double width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const double height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Transform Transform::operator*(const Transform& inner) const {
    const Vec2 origin = (*this)(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverted() const {
    constexpr double kFarAway = -1e9;
    const double determinant = a * d - b * c;
    if (determinant == 0)
        return {0, 0, 0, 0, kFarAway, kFarAway};
    const Transform linear{d / determinant, -b / determinant, -c / determinant, a / determinant};
    // The offset is taken off first, then the linear part undone.
    return linear * translation({-tx, -ty});
}

} // namespace veruvu
