#pragma once
// What the fuzz targets share.
#include "base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace veruvu::fuzzing {

/// What the code logs about a wrong input is expected of it, and at thousands of inputs a second it would
/// bury the fuzzer's own lines: the log goes nowhere.
class QuietLog final : public LogSink {
public:
    void write(LogLevel, std::string_view) override {}
};

/// The quiet log, bound for as long as it lives.
struct QuietRun {
    QuietLog log;
    ServiceScope scope;

    QuietRun() { scope.bind(theLogSink, log); }
};

/// A broken check of the target's own: says which, and stops as a crash does.
[[noreturn]] inline void fail(std::string_view what) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

} // namespace veruvu::fuzzing
