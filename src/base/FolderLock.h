#pragma once

#include "base/Files.h"

#include <stdexcept>

namespace veruvu {

/// Another running program holds the data folder.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(const Path& folder);
    const Path& folder() const { return _folder; }

private:
    Path _folder;
};

/// Keeps one program at a time on a data folder: an advisory lock on a file in it, which the system drops
/// when the program ends, however it ends, so a killed program leaves nothing to clean up.
class FolderLock {
public:
    static constexpr std::string_view kFileName = "veruvu.lock";

    /// Makes the folder when it is missing. Throws FolderInUse when another program holds it, and touches
    /// nothing in it then; throws DataFolderBlocked when it cannot be locked.
    explicit FolderLock(const Path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor = -1;
};

} // namespace veruvu
