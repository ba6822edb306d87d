#pragma once

#include "base/Files.h"
#include "base/Log.h"

#include <cstdio>
#include <memory>

namespace veruvu {

/// Keeps the log of this run in a file of the data folder, and that of the run before beside it; warnings
/// and errors go to the terminal too.
class FileLog final : public LogSink {
public:
    explicit FileLog(const Path& file);

    void write(LogLevel level, std::string_view line) override;

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file;
};

} // namespace veruvu
