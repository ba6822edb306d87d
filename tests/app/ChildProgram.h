#pragma once

#include "base/Files.h"

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace veruvu::testing {

/// A program of the build run as a child process, whose standard output is read line by line.
class ChildProgram {
public:
    /// Someone else to run it as, for what the superuser is never refused.
    struct User {
        uid_t uid;
        gid_t gid;
    };

    ChildProgram(const Path& program, const std::vector<std::string>& arguments,
                 std::optional<User> user = std::nullopt);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    /// The next line, or nothing when the output ends or the time runs out first.
    std::optional<std::string> readLine(std::chrono::milliseconds patience);
    /// Reads lines until one starts with `prefix`; gives it, or nothing.
    std::optional<std::string> readUntil(std::string_view prefix, std::chrono::milliseconds patience);
    /// Ends its standard input.
    void closeInput();
    /// Kills it at once, as a crash or a power cut would end it, and reaps it.
    void kill();
    /// Waits for it to end by itself; its exit code, or -1 when a signal ended it.
    int wait();
    /// What it wrote on standard error, once it has ended.
    std::string errors() const;

    /// Every line read so far.
    std::vector<std::string> seen;

private:
    pid_t _pid = -1;
    int _output = -1;
    int _input = -1;
    Path _errors;
    std::string _buffer;
    bool _ended = false;
    int _exitCode = -1;
};

} // namespace veruvu::testing
