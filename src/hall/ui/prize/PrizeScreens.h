#pragma once

namespace veruvu {

/// Fills the openers of the prize exchange, the prize details and the address form.
void registerPrizeScreens();

} // namespace veruvu
