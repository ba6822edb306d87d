#pragma once

#include "base/Files.h"
#include "host/AppShell.h"

namespace veruvu::local {

/// The client's secrets (saved accounts, tokens, the guest serial), one file of mode 0600 per key, each
/// sealed with the install's own key so that a copy of the data folder shows none of them. The install key
/// is made at the first start and never leaves its file.
class SealedSecrets final : public SecretStore {
public:
    /// Throws when the folder takes no files.
    explicit SealedSecrets(Path folder);

    std::string getString(std::string_view key) const override;
    void setString(std::string_view key, std::string_view value) override;

    /// Stands for this install and no other; mixed into the device id and serial.
    const std::string& installId() const { return _installId; }

private:
    Path fileOf(std::string_view key) const;

    Path _folder;
    std::string _key;
    std::string _installId;
};

} // namespace veruvu::local
