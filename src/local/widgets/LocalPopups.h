#pragma once

#include "base/Service.h"

namespace veruvu {

/// Points `theWaitingLayer` and `theMessageBoxLayer` at the local centre's own widgets.
void startLocalPopups(ServiceScope& services);

} // namespace veruvu
