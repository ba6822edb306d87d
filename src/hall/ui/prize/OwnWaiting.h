#pragma once

#include "engine/scene/Node.h"
#include "host/Popups.h"

namespace veruvu {

/// A dialog's own waiting indicator: at most one, laid over the panel that waits for an answer.
class OwnWaiting {
public:
    static constexpr int kZOrder = 10;

    /// Adds nothing while one is shown, even over another panel.
    void show(Node& over) {
        if (!_shown.expired())
            return;
        auto indicator = theWaitingLayer->create();
        indicator->setAnchor({0, 0});
        indicator->setPosition({0, 0});
        over.addChild(indicator, kZOrder);
        _shown = indicator;
    }
    void hide() {
        if (auto indicator = _shown.lock())
            indicator->removeFromParent();
        _shown.reset();
    }
    bool isShown() const { return !_shown.expired(); }

private:
    std::weak_ptr<Node> _shown;
};

} // namespace veruvu
