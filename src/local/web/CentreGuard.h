#pragma once

#include "local/web/WebGuard.h"

#include <string>

namespace veruvu::local {

class Store;
class Users;

/// Checks callers of the web API against the sessions in the store, and signed requests against the
/// salt that the centre shares with the client.
class CentreGuard final : public WebGuard {
public:
    CentreGuard(Store& store, const Users& users, std::string salt)
        : _store(store), _users(users), _salt(std::move(salt)) {}

    bool isSessionValid(std::int64_t user, std::string_view sessionKey) const override;
    bool isSignatureValid(std::int64_t user, std::string_view sessionKey,
                          std::string_view signature) const override;

private:
    Store& _store;
    const Users& _users;
    std::string _salt;
};

} // namespace veruvu::local
