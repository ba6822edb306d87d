#pragma once

#include "engine/graphics/TextBlock.h"
#include "engine/widget/Widget.h"

namespace veruvu {

enum class Axis { Horizontal, Vertical };

/// The room that the visible children of a node take in one line.
Size lineExtent(const Node& parent, Axis axis, double gap);
/// Puts the visible children one after the other, from the left or from the top of a box.
void lineUp(Node& parent, Axis axis, double gap, const Rect& box, Align across);

/// The layouts' `Row` and `Column`: keeps its visible children in a line and takes the size of that line.
class Stack final : public Widget {
public:
    explicit Stack(Axis axis) : _axis(axis) {}

    void setGap(double gap) { _gap = gap; }
    /// Start is the top of a row and the left of a column.
    void setAlign(Align across) { _across = across; }
    void arrange() override;

private:
    NodePtr copy() const override { return std::make_shared<Stack>(*this); }

    Axis _axis;
    double _gap = 0;
    Align _across = Align::Centre;
};

} // namespace veruvu
