/*
 * Keeps one waiting node and puts it on a panel or takes it off; showing it again leaves it on its
 * first panel.
 */
#include "hall/ui/task/PanelWaiting.h"

#include "host/Popups.h"

namespace veruvu {

void PanelWaiting::show(Node& panel, bool shown) {
    if (!shown) {
        if (_shown)
            _shown->removeFromParent();
        _shown.reset();
        return;
    }
    if (_shown)
        return;
    _shown = theWaitingLayer->create();
    _shown->setAnchor({0, 0});
    _shown->setPosition(panel.convertToNode({0, 0}));
    panel.addChild(_shown, kZOrder);
}

} // namespace veruvu
