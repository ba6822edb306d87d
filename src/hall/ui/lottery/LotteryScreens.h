#pragma once

namespace veruvu {

/// Fills the lottery slot of the screen openers and names the wheels for the daily pop-ups and the
/// plug-in buttons: "LotteryLayer" and "CollectionLotteryLayer".
void registerLotteryScreens();

} // namespace veruvu
