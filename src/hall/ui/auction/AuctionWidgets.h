#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <string_view>

namespace veruvu {

// Pieces that the auction dialogs share.

/// Writes a price shortened into the label, with the unit picture of ten thousands or hundred millions
/// beside it.
void showShortAmount(Node& ui, std::string_view label, std::int64_t amount);

/// A dialog's own waiting indicator over one panel, at most one at a time. It leaves the back key to the
/// dialog, so that a player can still close a dialog whose answer is slow.
class BusyIndicator {
public:
    void show(Node& panel, bool busy);
    bool isShown() const { return !_shown.expired(); }

private:
    std::weak_ptr<Node> _shown;
};

} // namespace veruvu
