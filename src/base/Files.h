#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace veruvu {

using Path = std::filesystem::path;

std::optional<std::string> readFile(const Path& file);

/// Replaces the file whole or not at all, readable by its owner alone, making its folder if need be.
/// A failure is logged.
bool saveFile(const Path& file, std::string_view content);
/// The same, without logging the failure: for threads other than the app's own, which must not write to
/// the log.
bool replaceFile(const Path& file, std::string_view content);

/// Renames a file that cannot be read to "<name>.damaged[.n]", so that a fresh one overwrites nothing.
/// Gives the name it now has.
Path setAsideDamaged(const Path& file);

} // namespace veruvu
