#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace veruvu::local {

/// A place of the desktop that keeps the user's secrets, out of reach of whoever reads the user's files
/// alone: the Secret Service of the session, which the desktop unlocks when the user logs in.
class Keyring {
public:
    /// What a look-up found: nothing at all when the keyring did not answer.
    struct Found {
        bool answered = false;
        std::optional<std::string> secret;
    };

    virtual ~Keyring() = default;
    virtual Found find(std::string_view name) = 0;
    /// Keeps the secret under the name, with a label that the desktop shows; false when it could not.
    virtual bool keep(std::string_view name, std::string_view label, std::string_view secret) = 0;
};

/// The session's keyring, or nothing where the session has no bus to reach one.
std::unique_ptr<Keyring> desktopKeyring();

} // namespace veruvu::local
