#pragma once

#include <string>
#include <string_view>

namespace veruvu {

/// What the player is told when a match room refuses the login with a code and no message of its own.
std::string roomLoginErrorText(int code);
/// What a failed sign-up says; nothing for a success.
std::string_view signMatchFailureText(int code);
/// What each answer to quitting says.
std::string_view quitMatchText(int code);

} // namespace veruvu
