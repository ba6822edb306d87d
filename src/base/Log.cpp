/*
 * Hands log lines to the sink or standard error, and turns exceptions into such lines.
 */
#include "base/Log.h"

#include <cstdio>

namespace veruvu {

void writeLog(LogLevel level, std::string_view line) {
    if (theLogSink)
        theLogSink->write(level, line);
    else if (level != LogLevel::Info)
        fmt::print(stderr, "{}\n", line);
}

// After false, whatever `work` did before it threw stays done.
bool guarded(std::string_view what, const Callback& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        logError("{} failed: {}", what, error.what());
        return false;
    }
}

} // namespace veruvu
