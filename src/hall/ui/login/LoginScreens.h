#pragma once

#include <string_view>

namespace veruvu {

/// The layout of the login scene, the first that the app shows.
inline constexpr std::string_view kLoginLayout = "ui/login_ui";

/// Fills the opener slots of the login screens: the login scene, the login dialog and the exit
/// confirmation.
void registerLoginScreens();

} // namespace veruvu
