/*
 * Reads and replaces files through raw descriptors, and reports trouble as a return value instead
 * of an exception. A read opens the path, inspects what was opened and then takes its bytes,
 * ending in one of the three `FileFound` states. A write fills a draft beside the target, flushes
 * it and renames it over the target, so the old content stays until the new is complete. Folders
 * are made on the way, from the top down.
 */
#include "base/Files.h"

#include "base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace veruvu {

namespace {

constexpr mode_t kPrivateFolder = 0700;

// One `write` may take only part of the content, so the loop drops what was taken and goes on with
// the rest.
bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const auto written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        // An interrupted call gives -1, which counts here as zero bytes taken, so the same bytes
        // are tried again.
        content.remove_prefix(std::max<ssize_t>(written, 0));
    }
    // The content has to be on the disk before the caller renames the draft, or a power cut could
    // leave the final name on an incomplete file.
    return ::fdatasync(descriptor) == 0;
}

/// Makes a rename in the folder last through a power cut.
void syncFolder(const Path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// The phrase completes "is ..." in the problem text.
std::string_view kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "no plain file";
}

FileFound damage(std::string problem) {
    return {FileFound::State::Damaged, {}, std::move(problem)};
}

/// Reads the regular file behind an open descriptor, up to `mostBytes`.
FileFound readOpened(int descriptor, std::size_t mostBytes) {
    struct stat status {};
    // Asking the descriptor and not the path makes sure that the file examined is the one read,
    // even if the path is replaced meanwhile.
    if (::fstat(descriptor, &status) != 0)
        return damage(fmt::format("cannot be looked at: {}", std::strerror(errno)));
    if (!S_ISREG(status.st_mode))
        return damage(fmt::format("is {}", kindOf(status.st_mode)));
    // Checked before the buffer is made, so that an oversized file costs no memory.
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes)
        return damage(fmt::format("holds {} bytes, more than the {} that it may", status.st_size, mostBytes));
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    // A 10-byte file fills the buffer at the first read; the buffer grows to 4096, the next read
    // gives 0 and the loop ends. The cap of `mostBytes + 1` leaves room for the one byte that
    // proves a growing file too large.
    for (;;) {
        // One byte more than the size, to see whether the file has grown.
        if (filled == content.size())
            content.resize(std::min(std::max<std::size_t>(2 * filled, 4096), mostBytes + 1));
        const auto count = ::read(descriptor, content.data() + filled, content.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return damage(fmt::format("cannot be read: {}", std::strerror(errno)));
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
        if (filled > mostBytes)
            return damage(fmt::format("holds more than the {} bytes that it may", mostBytes));
    }
    // Cuts off the unused rest of the buffer.
    content.resize(filled);
    return {FileFound::State::Read, std::move(content), {}};
}

} // namespace

FileFound readDataFile(const Path& file, std::size_t mostBytes) {
    // Not blocking, so that opening a pipe does not wait for a writer; it is refused once open.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    // Only a path that does not exist counts as missing; a refused permission, for one, is damage.
    if (descriptor < 0)
        return errno == ENOENT ? FileFound{}
                               : damage(fmt::format("cannot be opened: {}", std::strerror(errno)));
    auto found = readOpened(descriptor, mostBytes);
    ::close(descriptor);
    return found;
}

std::optional<std::string> readFile(const Path& file) {
    // Half the largest size keeps `mostBytes + 1` and the doubling in `readOpened` from
    // overflowing.
    auto found = readDataFile(file, std::numeric_limits<std::size_t>::max() / 2);
    if (found.state != FileFound::State::Read)
        return std::nullopt;
    return std::move(found.content);
}

bool makeFolder(const Path& folder) {
    std::error_code error;
    // The empty path ends the climb of a relative one: "a/b" asks for "a", which asks for "".
    if (folder.empty() || std::filesystem::is_directory(folder, error))
        return true;
    if (const auto above = folder.parent_path(); above != folder && !makeFolder(above))
        return false;
    // The folder may exist by now: another program made it, or the path ended in a slash, where
    // the parent of "a/b/" is "a/b" and was just made.
    return ::mkdir(folder.c_str(), kPrivateFolder) == 0 ||
           (errno == EEXIST && std::filesystem::is_directory(folder, error));
}

bool replaceFile(const Path& file, std::string_view content) {
    // The result can be ignored, since without the folder the draft cannot be opened either.
    makeFolder(file.parent_path());
    // In the same folder the draft is normally on the same file system, which `rename` needs to
    // swap the files in one step.
    const Path draft = file.string() + ".new";
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
        const bool written = writeAll(descriptor, content);
        // `close` stands first so that it runs even after a failed write; the rename needs both to
        // have succeeded.
        if (::close(descriptor) == 0 && written && ::rename(draft.c_str(), file.c_str()) == 0) {
            syncFolder(file.parent_path());
            return true;
        }
        std::error_code error;
        std::filesystem::remove(draft, error);
    }
    return false;
}

bool saveFile(const Path& file, std::string_view content) {
    if (replaceFile(file, content))
        return true;
    logWarning("cannot save {}", file.string());
    return false;
}

std::optional<Path> setAsideDamaged(const Path& file, std::string_view problem) {
    const auto why = problem.empty() ? std::string("is damaged") : fmt::format("is damaged ({})", problem);
    std::error_code error;
    Path aside = file.string() + ".damaged";
    // A rename would replace an existing file, so a free name is sought: "x.damaged", then
    // "x.damaged.2". Looking at the link itself makes a dangling one count as taken.
    for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++number)
        aside = fmt::format("{}.damaged.{}", file.string(), number);
    std::filesystem::rename(file, aside, error);
    if (error) {
        logWarning("{} {} and cannot be set aside ({}), so it is left as it is", file.string(), why,
                   error.message());
        return std::nullopt;
    }
    logWarning("{} {} and was set aside as {}", file.string(), why, aside.filename().string());
    return aside;
}

// The base class is built before `_place`, so the message is made while `place` still holds its
// path.
DataFolderBlocked::DataFolderBlocked(Path place, const std::string& problem)
    : std::runtime_error(fmt::format("{} {}", place.string(), problem)), _place(std::move(place)) {}

} // namespace veruvu
