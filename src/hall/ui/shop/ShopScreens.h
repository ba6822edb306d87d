#pragma once

namespace veruvu {

/// Fills the openers of the shop, the recharge dialogs and the item details.
void registerShopScreens();

} // namespace veruvu
