#pragma once

#include <string_view>

namespace veruvu {

// What the bank's result codes say to the player.

/// Deposits and withdrawals say their result briefly.
inline constexpr double kBankToastSeconds = 1;

std::string_view depositText(int result);
std::string_view withdrawalText(int result);
std::string_view passwordChangeText(int result);

} // namespace veruvu
