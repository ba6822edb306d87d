#pragma once

#include "base/Event.h"

namespace veruvu::HallEventType {

/// Sent by the activity centre when it closes and when it leaves the scene: its pages let go of what they
/// hold. No hall event uses this id.
inline constexpr Event<> EVENT_ACTIVITY_CHANGED{10001};

} // namespace veruvu::HallEventType
