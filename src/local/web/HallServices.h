#pragma once

#include "local/host/Centre.h"
#include "local/web/WebRouter.h"

namespace veruvu::local {

// The small services that a hall asks for right after each login. Each answers from the store.

/// Whether the user has ever paid money in, and so whether the first-recharge offer is still open.
void addRechargeService(WebRouter& router, const Centre& centre);

} // namespace veruvu::local
