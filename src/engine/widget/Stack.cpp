/*
 * Measures a node's visible children and places them in one line, counting each at its size times
 * its scale. A Stack first takes the size of the line and then lines the children up within its
 * new bounds, so the order of the two calls matters.
 */
#include "engine/widget/Stack.h"

namespace veruvu {

namespace {

// The absolute value gives a child mirrored by a negative scale its full room.
Size roomOf(const Node& node) {
    return {node.size().width * std::abs(node.scale().x), node.size().height * std::abs(node.scale().y)};
}

} // namespace

Size lineExtent(const Node& parent, Axis axis, double gap) {
    // Starting one gap short cancels the gap added before the first child: three widths of 10 with
    // gap 5 make 40.
    double along = -gap;
    double across = 0;
    for (const auto& child : parent.children()) {
        if (!child->isVisible())
            continue;
        const Size room = roomOf(*child);
        along += gap + (axis == Axis::Horizontal ? room.width : room.height);
        across = std::max(across, axis == Axis::Horizontal ? room.height : room.width);
    }
    // Without visible children only the minus gap is left, which must not become a size.
    along = std::max(along, 0.0);
    return axis == Axis::Horizontal ? Size{along, across} : Size{across, along};
}

void lineUp(Node& parent, Axis axis, double gap, const Rect& box, Align across) {
    const double share = across == Align::Start ? 0 : across == Align::End ? 1 : 0.5;
    double done = 0;
    for (const auto& child : parent.children()) {
        if (!child->isVisible())
            continue;
        const Size room = roomOf(*child);
        // The corner is the lower left one, and y grows upwards, hence the reversed share in a row
        // and the count down from the top in a column.
        const Vec2 corner =
            axis == Axis::Horizontal
                ? Vec2{box.x + done, box.y + (box.height - room.height) * (1 - share)}
                : Vec2{box.x + (box.width - room.width) * share, box.top() - done - room.height};
        child->setPosition(corner + Vec2{child->anchor().x * room.width, child->anchor().y * room.height});
        done += gap + (axis == Axis::Horizontal ? room.width : room.height);
    }
}

void Stack::arrange() {
    setSize(lineExtent(*this, _axis, _gap));
    lineUp(*this, _axis, _gap, bounds(), _across);
}

} // namespace veruvu
