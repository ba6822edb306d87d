#pragma once

#include <string>
#include <string_view>

namespace veruvu::local {

/// Random bytes as lower-case hexadecimal digits, from the system's secure source.
std::string randomHex(int bytes);
/// A digest as hexadecimal digits, keyed by 16 to 64 bytes or by none; for session keys and tokens, which are
/// long and random already.
std::string digestHex(std::string_view text, std::string_view key = {});
/// A slow, salted hash for what people choose: login and bank passwords.
std::string hashPassword(std::string_view password);
bool verifyPassword(std::string_view hash, std::string_view password);

} // namespace veruvu::local
