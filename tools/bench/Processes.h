#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veruvu::bench {

/// A program that the bench started, with its standard output on a pipe and its errors thrown away. One
/// still running when dropped is ended.
class Child {
public:
    /// `environment` holds "NAME=value" entries that are set, or "NAME" alone for one that is taken away.
    Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return _pid; }
    /// The next line of its output; none when it closed the output or the time ran out.
    std::optional<std::string> readLine(double timeoutSeconds);
    /// Waits for it to end; gives its exit code, or -1 when it did not end normally.
    int wait();

private:
    pid_t _pid = -1;
    int _output = -1;
    std::string _buffered;
    bool _ended = false;
};

/// Processor time that the process has used, user and system, in seconds; none once it has ended.
std::optional<double> cpuSeconds(pid_t pid);
/// Its resident memory, in bytes.
std::int64_t residentBytes(pid_t pid);

/// Starts an X server without a screen of its own, 1920 x 1080, for the programs that need a display, and
/// gives its name. None when there is no X server to start.
std::optional<std::string> startVirtualDisplay(std::optional<Child>& server);

/// Where the bench's windows are shown: a virtual X server if there is one to start, else Qt's offscreen
/// screen. Its environment puts a program's windows there, and its sound nowhere.
struct WindowScreen {
    WindowScreen();

    std::optional<Child> server;
    std::vector<std::string> environment;
    std::string description;
};

/// A fresh folder under the temporary one, taken away with what it holds when dropped.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

inline constexpr double kMiB = 1024.0 * 1024.0;

} // namespace veruvu::bench
