#include "base/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace veruvu {

FolderInUse::FolderInUse(const Path& folder)
    : std::runtime_error(fmt::format("the data folder {} is in use by another Veruvu", folder.string())),
      _folder(folder) {}

FolderLock::FolderLock(const Path& folder) {
    if (!makeFolder(folder))
        throw DataFolderBlocked(folder, "is no folder, and one cannot be made there");
    const Path file = folder / kFileName;
    // The lock file holds nothing; it is opened, never truncated, so a refused program changes nothing.
    _descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_descriptor < 0)
        throw DataFolderBlocked(file, fmt::format("cannot be opened as a lock: {}", std::strerror(errno)));
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    const int reason = errno;
    ::close(_descriptor);
    if (reason == EWOULDBLOCK)
        throw FolderInUse(folder);
    throw DataFolderBlocked(file, fmt::format("cannot be locked: {}", std::strerror(reason)));
}

FolderLock::~FolderLock() {
    // Closing drops the lock. The file stays: removing it could let two programs lock two different files.
    ::close(_descriptor);
}

} // namespace veruvu
