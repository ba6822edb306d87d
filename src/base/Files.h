#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace veruvu {

using Path = std::filesystem::path;

/// The data folder's own files are small; one past this size is none that the program wrote.
constexpr std::size_t kMostDataFileBytes = 1 << 20;

/// A file of the data folder as it was found.
struct FileFound {
    enum class State { Read, Missing, Damaged };
    State state = State::Missing;
    std::string content;
    /// Why a damaged one cannot be used, for the log.
    std::string problem;
};

/// Reads a file of the data folder. Only a regular file that can be read whole, of at most `mostBytes`,
/// is read; anything else in its place (a folder, a pipe, a device, a file that cannot be read or is too
/// large) is damaged. It never waits on what is not a file.
FileFound readDataFile(const Path& file, std::size_t mostBytes = kMostDataFileBytes);

/// The content of a regular file; nothing when there is none, or something else is in its place.
std::optional<std::string> readFile(const Path& file);

/// Makes the folder and the missing ones above it, each readable by its owner alone. False when
/// something that is not a folder stands in the way, or the folder cannot be made.
bool makeFolder(const Path& folder);

/// Replaces the file whole or not at all, readable by its owner alone, making its folder if need be.
/// A failure is logged.
bool saveFile(const Path& file, std::string_view content);
/// The same, without logging the failure: for threads other than the app's own, which must not write to
/// the log.
bool replaceFile(const Path& file, std::string_view content);

/// Renames what cannot be read to "<name>.damaged[.n]", so that a fresh file overwrites nothing, and logs
/// it with `problem`. Gives the name it now has; nothing when it could not be renamed, which is logged too:
/// it must then be left as it is.
std::optional<Path> setAsideDamaged(const Path& file, std::string_view problem = {});

/// Something in the data folder that the program needs stands in its way, and can be neither used nor set
/// aside: the player has to move it, or pick another folder.
class DataFolderBlocked : public std::runtime_error {
public:
    DataFolderBlocked(Path place, const std::string& problem);
    /// What is in the way, a file or a folder.
    const Path& place() const { return _place; }

private:
    Path _place;
};

} // namespace veruvu
