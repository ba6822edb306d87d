#pragma once

#include "base/Service.h"
#include "base/Tracked.h"

#include <fmt/core.h>

#include <string_view>

namespace veruvu {

enum class LogLevel { Info, Warning, Error };

/// Where log lines go. Lines never hold URLs with queries, bodies, keys or passwords.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view line) = 0;
};

/// Without a sink, warnings and errors go to the standard error stream.
inline Service<LogSink> theLogSink;

void writeLog(LogLevel level, std::string_view line);

/// Formats are checked at compile time, so outside text can never be one.
template <class... Args>
void cclog(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// Something outside the program was wrong, and the program coped.
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// The program, or what ships with it, is wrong. A test fails on an error that it did not expect.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`; an exception is logged as an error instead of spreading. Tells whether it ran through.
bool guarded(std::string_view what, const Callback& work);

} // namespace veruvu
