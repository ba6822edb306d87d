#pragma once

#include "engine/scene/Node.h"

namespace veruvu {

/// A dialog's own waiting indicator: at most one, laid over a panel with its corner on the screen's
/// origin, so that it covers the whole screen whatever the panel's place.
class PanelWaiting {
public:
    static constexpr int kZOrder = 10;

    /// Shows the indicator over `panel`, or takes it away.
    void show(Node& panel, bool shown);

private:
    NodePtr _shown;
};

} // namespace veruvu
