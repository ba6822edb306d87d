#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace veruvu::vaz {

/// The table's pop-in of a pop-up's panel: from a speck it fades in while it swells past `scale`, settles
/// there, and after a short pause `then` runs.
inline void playPopIn(Node& panel, double scale = 1, std::function<void()> then = {}) {
    constexpr double kStartScale = 0.01, kOvershoot = 1.05;
    constexpr double kFadeSeconds = 0.25, kGrowSeconds = 0.2, kSettleSeconds = 0.1, kPauseSeconds = 0.5;
    panel.stopAllActions();
    panel.setScale(kStartScale * scale);
    panel.setOpacity(0);
    panel.runAction(act::sequence(
        {act::parallel({act::fadeIn(kFadeSeconds),
                        act::eased(ease::cubicOut, act::scaleTo(kGrowSeconds, kOvershoot * scale))}),
         act::eased(ease::cubicOut, act::scaleTo(kSettleSeconds, scale)), act::delay(kPauseSeconds),
         act::call([then = std::move(then)] {
             if (then)
                 then();
         })}));
}

} // namespace veruvu::vaz
