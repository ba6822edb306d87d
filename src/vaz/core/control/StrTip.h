#pragma once

#include <string>
#include <string_view>

namespace veruvu::vaz::StrTip {

inline constexpr std::string_view USER_SYSTEM = "系统";
inline constexpr std::string_view USER_MASTER = "管理员";
inline constexpr std::string_view USER_SELF = "您";

/// What a failed sit-down shows for its code; codes without a text of their own show the code.
std::string sitErrorText(int code);
/// Why the system took the player off the table; a blank for codes without a text.
std::string_view kickReason(int code);
/// "reason user kicker", as a kick is announced.
std::string kickMessage(std::string_view reason, std::string_view user, std::string_view kicker);

} // namespace veruvu::vaz::StrTip
