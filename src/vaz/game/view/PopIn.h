#pragma once

#include "engine/scene/Node.h"

namespace veruvu::vaz {

/// The table's pop-in of a pop-up's panel: it swells from small past its size and settles at `scale`.
inline void playPopIn(Node& panel, double scale = 1) {
    constexpr double kStartScale = 0.6, kOvershoot = 1.05;
    constexpr double kGrowSeconds = 0.18, kSettleSeconds = 0.08;
    panel.stopAllActions();
    panel.setScale(kStartScale * scale);
    panel.runAction(act::sequence({act::eased(ease::cubicOut, act::scaleTo(kGrowSeconds, kOvershoot * scale)),
                                   act::scaleTo(kSettleSeconds, scale)}));
}

} // namespace veruvu::vaz
