#pragma once

namespace veruvu {

/// Fills the openers of the main hall, its room list and the download progress.
void registerLobbyScreens();

} // namespace veruvu
