#pragma once

namespace veruvu {

/// Fills the opener slots of the login screens: the login scene, the login dialog and the exit
/// confirmation.
void registerLoginScreens();

} // namespace veruvu
