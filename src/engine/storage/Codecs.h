#pragma once

#include <string>
#include <string_view>

namespace veruvu {

/// The MD5 digest as 32 lower-case hexadecimal digits. The servers speak it; it protects nothing.
std::string MD5String(std::string_view text);

std::string encodeBase64(std::string_view bytes);
std::string decodeBase64(std::string_view text);

} // namespace veruvu
