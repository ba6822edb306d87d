#pragma once

#include <algorithm>
#include <cmath>

namespace veruvu {

/// A point or an offset, in design units. Y grows upwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Vec2&) const = default;
};

/// A width and a height.
struct Size {
    double width = 0;
    double height = 0;

    Vec2 centre() const { return {width / 2, height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Size&) const = default;
};

/// An upright rectangle; (x, y) is its corner with the smallest coordinates.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect of(Size size) { return {0, 0, size.width, size.height}; }
    double right() const { return x + width; }
    double top() const { return y + height; }
    Size size() const { return {width, height}; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return size().empty(); }
    bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    Rect intersected(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double bottom = std::max(y, other.y);
        return {left, bottom, std::min(right(), other.right()) - left, std::min(top(), other.top()) - bottom};
    }
    bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges.
struct Insets {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    bool operator==(const Insets&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Transform scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    Vec2 operator()(Vec2 point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright rectangle around the mapped one.
    Rect operator()(const Rect& rect) const;
    /// The map that applies `inner` first.
    Transform operator*(const Transform& inner) const;
    /// A map that collapses the plane has no inverse; the result then sends every point far away.
    Transform inverted() const;
    bool operator==(const Transform&) const = default;
};

} // namespace veruvu
