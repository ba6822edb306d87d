#pragma once

#include "base/Files.h"
#include "host/AppShell.h"

#include <set>

namespace veruvu::local {

class Keyring;

/// The client's secrets (saved accounts, tokens, the guest serial), one file of mode 0600 per key, each
/// sealed with the install's own key (see InstallKey), so that the files alone show none of them. While the
/// key is not at hand, no secret is read or kept, and no file is touched.
class SealedSecrets final : public SecretStore {
public:
    /// Keeps the install key in the keyring where one is given and answers. Throws DataFolderBlocked when
    /// the install key can be neither read nor made.
    explicit SealedSecrets(Path folder, Keyring* keyring = nullptr);

    std::string getString(std::string_view key) const override;
    void setString(std::string_view key, std::string_view value) override;

    /// Stands for this install and no other; mixed into the device id and serial.
    const std::string& installId() const { return _installId; }

private:
    Path fileOf(std::string_view key) const;
    /// Sets a damaged sealed file aside, or, where it cannot be, keeps it from being written over.
    void setAside(const Path& file, std::string_view problem) const;

    Path _folder;
    std::string _key;
    std::string _installId;
    /// Damaged files that could not be set aside: nothing is read from them or saved over them.
    mutable std::set<Path> _leftAlone;
};

} // namespace veruvu::local
