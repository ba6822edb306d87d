#pragma once

#include "engine/widget/ScrollView.h"

#include <functional>
#include <string>
#include <vector>

namespace veruvu {

/// One of the address form's three pickers: a list of names, one a line, hidden until its button opens
/// it. A tapped name is handed on by its place in the list.
class AddressPicker {
public:
    using Chosen = std::function<void(std::size_t index)>;

    /// Takes the row template "item_text" out of the list.
    AddressPicker(ScrollView& list, Chosen chosen);

    void fill(const std::vector<std::string>& names);
    void clear() { _list.removeAllChildren(); }
    bool isOpen() const { return _list.isVisible(); }
    void setOpen(bool open) { _list.setVisible(open); }
    bool contains(Vec2 worldPoint) const { return _list.containsWorldPoint(worldPoint); }
    /// When the form leaves the scene.
    void release() { _template.reset(); }

private:
    static constexpr double kHeightFactor = 1.01;

    ScrollView& _list;
    NodePtr _template;
    Chosen _chosen;
};

} // namespace veruvu
