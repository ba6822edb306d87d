/*
 * Turns the command line into options, or into a message with an exit code, and finds, makes and
 * checks the data folder. Parsing only makes the folder; changing its mode and trying a write wait
 * for readyDataFolder, which App calls once it holds the folder's lock. The exit code is 0 for
 * help, version and success, 2 for a mistake in the line, and 1 when the folder cannot be made.
 */
#include "app/Options.h"

#include "app/BuildInfo.h"
#include "base/Text.h"
#include "engine/storage/Config.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>

namespace veruvu {

namespace {

// Read in both directions, by platformName and platformNamed. The usage text and the message for
// an unknown platform spell the names out themselves, so a new entry has to be added there too.
constexpr std::array kPlatforms{std::pair{Platform::Android, "android"}, std::pair{Platform::Ios, "ios"},
                                std::pair{Platform::Windows, "windows"}, std::pair{Platform::Other, "other"}};

std::string usage(std::string_view program, std::string_view extraUsage) {
    return fmt::format("usage: {} [options]\n"
                       "Veruvu, a game centre of Chinese card games, with a local centre of its own.\n\n"
                       "  --help                 show this text\n"
                       "  --version              show the version\n"
                       "  --data-dir DIR         keep saved state in DIR (default: {})\n"
                       "  --platform NAME        behave as android (the default), ios, windows or other\n"
                       "  --config FILE          read deployment settings from an ini file\n"
                       "  --seed N               fix chance with a whole number, to play a session again\n"
                       "  --quit-after-first-frame\n"
                       "                         quit once the first frame is shown, to time the start\n"
                       "{}",
                       program, defaultDataFolder().string(), extraUsage);
}

// The program's name goes in twice: "veruvu" with "--seed needs a value" gives "veruvu: --seed
// needs a value (see veruvu --help)".
ParsedCommandLine failure(std::string_view program, std::string message) {
    return {std::nullopt, fmt::format("{}: {} (see {} --help)\n", program, message, program), 2};
}

} // namespace

std::string_view platformName(Platform platform) {
    for (const auto& [value, name] : kPlatforms)
        if (value == platform)
            return name;
    // Reached only by a value that is not in the table.
    return "other";
}

std::optional<Platform> platformNamed(std::string_view name) {
    // The whole name must match, case included: "ios" is found, "iOS" is not.
    for (const auto& [value, known] : kPlatforms)
        if (name == known)
            return value;
    return std::nullopt;
}

Path defaultDataFolder() {
    // A relative XDG_DATA_HOME is passed over, as the XDG rules ask, and HOME is tried next. With
    // HOME unset or empty the folder falls under the working directory, as ./.local/share/veruvu.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return Path(xdg) / "veruvu";
    const char* home = std::getenv("HOME");
    return Path(home && *home ? home : ".") / ".local/share/veruvu";
}

std::string checkWritable(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // What counts is whether a folder is there afterwards, not what create_directories reported,
    // so one that already existed passes as well.
    if (!std::filesystem::is_directory(folder, error))
        return fmt::format("cannot make the data folder {}", folder.string());
    const Path probe = folder / ".writable";
    // A file is really opened, since mode bits do not tell of a read-only mount, for example. The
    // stream is a temporary, so it is closed before the probe is removed.
    const bool writable = std::ofstream(probe).good();
    std::filesystem::remove(probe, error);
    return writable ? std::string() : fmt::format("the data folder {} is not writable", folder.string());
}

void readyDataFolder(const Path& folder) {
    // A folder that the program made, or has kept its files in, is its own: nobody else need see into
    // it. Any other (a shared one, another's, one picked for the first time) keeps its mode.
    struct stat status {};
    std::error_code error;
    const bool kept = std::filesystem::exists(folder / "sealed", error) ||
                      std::filesystem::exists(folder / "centre", error);
    // The mode changes only when this user owns the folder, the sticky bit of shared folders such
    // as /tmp is off, and group or others have some access. Masking with 0700 only takes rights
    // away: 0755 becomes 0700, and 0550 becomes 0500, not 0700.
    if (kept && ::stat(folder.c_str(), &status) == 0 && status.st_uid == ::geteuid() &&
        (status.st_mode & S_ISVTX) == 0 && (status.st_mode & 077) != 0)
        ::chmod(folder.c_str(), status.st_mode & 0700);
    if (!checkWritable(folder).empty())
        throw DataFolderBlocked(folder, "takes no files");
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments, std::string_view program,
                                   std::string_view extraUsage) {
    // These answer whatever else the line holds.
    for (const auto& option : arguments) {
        // This pass compares every word, even one standing where a value belongs, and runs before
        // anything is checked. So "--bogus --help" shows the help with exit code 0, and of --help
        // and --version the earlier one wins.
        if (option == "--help")
            return {std::nullopt, usage(program, extraUsage), 0};
        if (option == "--version")
            return {std::nullopt, fmt::format("veruvu {}\n", kVersion), 0};
    }

    // The other fields start from the defaults in Options. An option given twice keeps its last
    // value. The folder is made only after the loop has accepted the whole line, so a mistyped
    // option leaves no new folder behind.
    Options options{.dataFolder = defaultDataFolder()};
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& option = arguments[at];
        if (option == "--quit-after-first-frame") {
            options.quitAfterFirstFrame = true;
            continue;
        }

        // Settles whether the option is known before looking for its value, so a mistyped last
        // option is called unknown rather than short of a value.
        const bool takesValue =
            option == "--data-dir" || option == "--platform" || option == "--config" || option == "--seed";
        if (!takesValue)
            return failure(program, fmt::format("unknown option '{}'", option));
        // Must come before the index moves on: with a lone "--seed", at is 0 and the size is 1, so
        // there is no next word to read.
        if (at + 1 == arguments.size())
            return failure(program, fmt::format("{} needs a value", option));
        const std::string& value = arguments[++at];
        // A forgotten value would take the next option for it; a folder of that name is "./--name".
        if (value.starts_with("--"))
            return failure(program, fmt::format("{} needs a value, not the option '{}'", option, value));

        if (option == "--data-dir") {
            if (value.empty())
                return failure(program, "--data-dir needs a folder");
            // Made absolute at once, so that a later change of working directory cannot point it
            // elsewhere; the settings file's path is treated the same way.
            options.dataFolder = std::filesystem::absolute(value);
        } else if (option == "--platform") {
            const auto platform = platformNamed(value);
            if (!platform)
                return failure(
                    program, fmt::format("unknown platform '{}': use android, ios, windows or other", value));
            options.platform = *platform;
        } else if (option == "--config") {
            std::error_code error;
            // Folders and pipes are turned away before reading, and give the same message as a
            // file that cannot be read.
            const auto text = std::filesystem::is_regular_file(value, error) ? readFile(value) : std::nullopt;
            if (!text)
                return failure(program, fmt::format("cannot read the settings file {}", value));
            // Checked here, so that a mistake in it stops the program before anything starts.
            if (Config settings; !settings.LoadText(*text))
                return failure(program, fmt::format("the settings file {} holds lines that are not in "
                                                    "[section] or key=value form",
                                                    value));
            // Only the path is kept; the settings parsed above served as a check and are dropped.
            options.configFile = std::filesystem::absolute(value);
        } else {
            // The digits are checked first, so a sign, as in "-5", is refused and the cast to
            // unsigned below meets no negative number.
            const auto seed = isDigits(value) ? parseInteger(value) : std::nullopt;
            if (!seed)
                return failure(program, fmt::format("--seed takes a whole number, not '{}'", value));
            options.seed = static_cast<std::uint64_t>(*seed);
        }
    }
    // Made when missing, so that a mistaken path is told at once; what is in it is looked at only once
    // this program holds it.
    if (!makeFolder(options.dataFolder))
        return {std::nullopt,
                fmt::format("{}: cannot make the data folder {}\n", program, options.dataFolder.string()), 1};
    return {std::move(options), {}, 0};
}

} // namespace veruvu
