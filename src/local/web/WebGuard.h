#pragma once

#include <cstdint>
#include <string_view>

namespace veruvu::local {

/// What the web API asks of the centre's users and sessions before a service runs.
class WebGuard {
public:
    virtual ~WebGuard() = default;

    /// True while `sessionKey` is the live session of that user.
    virtual bool isSessionValid(std::int64_t user, std::string_view sessionKey) const = 0;
    /// True when `signature` is what that session gives for a signed request.
    virtual bool isSignatureValid(std::int64_t user, std::string_view sessionKey,
                                  std::string_view signature) const = 0;
};

/// The signature of the signed requests: the MD5 digest of the session key followed by a shared salt.
bool isSaltedDigest(std::string_view signature, std::string_view sessionKey, std::string_view salt);

} // namespace veruvu::local
