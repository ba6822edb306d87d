#pragma once

namespace veruvu {

/// Fills the opener of the auction house.
void registerAuctionScreens();

} // namespace veruvu
