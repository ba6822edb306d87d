#include "local/web/CentreGuard.h"

#include "local/store/Users.h"

namespace veruvu::local {

bool CentreGuard::isSessionValid(std::int64_t user, std::string_view sessionKey) const {
    return checkSession(_store, _users, user, sessionKey);
}

bool CentreGuard::isSignatureValid(std::int64_t user, std::string_view sessionKey,
                                   std::string_view signature) const {
    // A salt that is not set signs nothing.
    return !_salt.empty() && isSaltedDigest(signature, sessionKey, _salt) && isSessionValid(user, sessionKey);
}

} // namespace veruvu::local
