#include "app/FileLog.h"

#include "base/Clock.h"

#include <fmt/core.h>
#include <sys/stat.h>

namespace veruvu {

namespace {

std::string_view levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "";
}

/// Moves the last run's log aside, so that a run that ended badly can still be read about after a restart.
const Path& keepingTheLastRun(const Path& file) {
    std::error_code ignored;
    std::filesystem::rename(file, Path(file).replace_extension(".previous.log"), ignored);
    return file;
}

} // namespace

FileLog::FileLog(const Path& file) : _file(std::fopen(keepingTheLastRun(file).c_str(), "w"), &std::fclose) {
    if (_file)
        ::chmod(file.c_str(), 0600);
}

void FileLog::write(LogLevel level, std::string_view line) {
    if (_file) {
        fmt::print(_file.get(), "{} {}: {}\n", formatLocalTime(theClock ? theClock->now() : 0, "%H:%M:%S"),
                   levelName(level), line);
        std::fflush(_file.get());
    }
    if (level != LogLevel::Info)
        fmt::print(stderr, "veruvu: {}: {}\n", levelName(level), line);
}

} // namespace veruvu
