#pragma once

#include "base/Files.h"

#include <string>

namespace veruvu::local {

class Keyring;

/// The install's own key, which seals the client's secrets. Where the desktop's keyring answers, it is
/// kept there, and the folder holds only the name it is kept under ("install.keyring"); elsewhere it is
/// kept in "install.key" beside the sealed files. A key found in its file is moved into a keyring that
/// answers.
struct InstallKey {
    /// Empty when it is kept in a keyring that does not answer this time: nothing can be opened or
    /// sealed then, and nothing is lost.
    std::string key;
    /// Stands for the install, whether or not the key is at hand.
    std::string installId;

    /// Finds the key in the folder or the keyring, or makes one. Throws DataFolderBlocked when a damaged
    /// file can be neither used nor set aside, or no key can be kept anywhere.
    static InstallKey find(const Path& folder, Keyring* keyring);
};

} // namespace veruvu::local
