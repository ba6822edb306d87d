#pragma once

#include "engine/graphics/Geometry.h"

#include <optional>

namespace veruvu {

/// A distance made of a share of the parent's extent and a fixed part.
struct Length {
    double share = 0;
    double fixed = 0;

    double of(double extent) const { return share * extent + fixed; }
};

/// How a node follows its parent along one axis. Both edges together stretch it.
struct AxisPlacement {
    /// The margins to the left or bottom edge, and to the right or top edge.
    std::optional<Length> before;
    std::optional<Length> after;
    /// Where the anchor lies, when no edge is given.
    std::optional<Length> position;
    std::optional<Length> extent;

    std::optional<double> extentIn(double parent) const {
        if (before && after)
            return parent - before->of(parent) - after->of(parent);
        return extent ? std::optional(extent->of(parent)) : std::nullopt;
    }

    std::optional<double> positionIn(double parent, double ownExtent, double anchor) const {
        if (before)
            return before->of(parent) + anchor * ownExtent;
        if (after)
            return parent - after->of(parent) - (1 - anchor) * ownExtent;
        return position ? std::optional(position->of(parent)) : std::nullopt;
    }
};

/// How a node follows the size of its parent.
struct Placement {
    AxisPlacement horizontal;
    AxisPlacement vertical;

    static Placement filling() { return {{Length{}, Length{}}, {Length{}, Length{}}}; }
};

} // namespace veruvu
