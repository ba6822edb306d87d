#pragma once

#include "base/Files.h"
#include "engine/core/Shell.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veruvu {

/// What the command line asks of the program.
struct Options {
    /// Where saved state lives; by default the XDG data folder.
    Path dataFolder;
    Platform platform = Platform::Android;
    /// Deployment settings in ini form, read over the built-in defaults.
    std::optional<Path> configFile;
    /// Fixes chance, so that a session can be played again.
    std::optional<std::uint64_t> seed;
    /// Quits once the first frame is on the screen, saying so on standard output: for timing the start.
    bool quitAfterFirstFrame = false;
    /// The most pixels a design unit that the pictures are kept at: what the window can show. Unset keeps
    /// each picture at its file's density.
    std::optional<double> pictureDensity;
    /// Searched before the app's own files; for tools that bring files of their own.
    std::vector<Path> extraResourceFolders;
};

/// The outcome of reading the command line: options to run with, or a text to print and an exit code.
struct ParsedCommandLine {
    std::optional<Options> options;
    std::string message;
    int exitCode = 0;
};

/// `extraUsage` describes the options of the program that wraps the app, such as the driver's.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments, std::string_view program,
                                   std::string_view extraUsage = {});

/// The data folder that the XDG rules give: $XDG_DATA_HOME/veruvu, or ~/.local/share/veruvu.
Path defaultDataFolder();

/// Makes the folder if need be and checks that it takes files. Empty when it does; else what is wrong.
std::string checkWritable(const Path& folder);
/// Readies the data folder once this program holds its lock: keeps it from other users where it is the
/// program's own, and checks that it takes files. Throws DataFolderBlocked when it does not.
void readyDataFolder(const Path& folder);

std::string_view platformName(Platform platform);
std::optional<Platform> platformNamed(std::string_view name);

} // namespace veruvu
