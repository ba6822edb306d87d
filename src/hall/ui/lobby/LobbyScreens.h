#pragma once

namespace veruvu {

/// Fills the openers of the main hall, its room list and the download progress, and registers the
/// group-join dialog.
void registerLobbyScreens();

} // namespace veruvu
