/*
 * Starts the bench's programs, reads what they print and asks Linux's /proc for their processor
 * time and memory. A Child owns its process and the read end of a pipe: the constructor spawns,
 * readLine collects output, and wait or the destructor reaps. WindowScreen builds on this by
 * keeping an X server as a Child, so it has to outlive the programs that are given its
 * environment.
 */
#include "Processes.h"

#include "base/Files.h"
#include "base/Text.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <stdexcept>

extern char** environ;

namespace veruvu::bench {

namespace {

// Keyed by name, so a change replaces an inherited entry instead of standing beside it: with
// HOME=/a inherited, "HOME=/b" sets it and "HOME" alone drops it.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& changes) {
    std::map<std::string, std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        entries[std::string(text.substr(0, text.find('=')))] = text;
    }
    for (const auto& change : changes) {
        const auto equals = change.find('=');
        if (equals == change.npos)
            entries.erase(change);
        else
            entries[change.substr(0, equals)] = change;
    }
    std::vector<std::string> merged;
    for (auto& [name, entry] : entries)
        merged.push_back(std::move(entry));
    return merged;
}

// The pointers borrow the strings' own buffers, so `words` must outlive the result and stay
// unchanged. The null at the end is how posix_spawn finds the end of a list.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (auto& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// The fields of /proc/PID/stat after the program's name, which may hold spaces.
std::vector<std::string> statFields(pid_t pid) {
    const auto text = readFile(fmt::format("/proc/{}/stat", pid)).value_or("");
    // The name may hold a bracket too, so the last one counts: "7 (a) b) S 1" leaves "S 1".
    const auto close = text.rfind(')');
    return close == text.npos ? std::vector<std::string>{} : splitWords(text.substr(close + 1));
}

} // namespace

Child::Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    int pipeEnds[2];
    // Close-on-exec keeps both ends out of spawned programs; the copy that dup2 makes as standard
    // output does not carry the flag.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    auto words = arguments;
    auto entries = mergedEnvironment(environment);
    // No search of PATH takes place: the first word must be a path to the program. The temporary
    // pointer lists last until the call returns.
    const int failed = ::posix_spawn(&_pid, words.front().c_str(), &actions, nullptr,
                                     pointersTo(words).data(), pointersTo(entries).data());
    // The parent's write end has to go as well, or reading would never meet the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    _output = pipeEnds[0];
    if (failed != 0)
        throw std::runtime_error(fmt::format("cannot start {}", arguments.front()));
}

Child::~Child() {
    // After wait the number may belong to another process, so no signal is sent then.
    if (!_ended) {
        ::kill(_pid, SIGTERM);
        wait();
    }
    ::close(_output);
}

std::optional<std::string> Child::readLine(double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    // A line already buffered is returned without looking at the clock.
    while (_buffered.find('\n') == _buffered.npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{.fd = _output, .events = POLLIN, .revents = 0};
        // A negative timeout would make poll wait for ever, so time that has run out is caught
        // first.
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return std::nullopt;
        char bytes[512];
        const auto got = ::read(_output, bytes, sizeof bytes);
        if (got <= 0)
            return std::nullopt;
        // One read may bring part of a line or several; what follows the first newline stays for
        // the next call.
        _buffered.append(bytes, static_cast<std::size_t>(got));
    }
    const auto end = _buffered.find('\n');
    std::string line = _buffered.substr(0, end);
    _buffered.erase(0, end + 1);
    return line;
}

int Child::wait() {
    int status = 0;
    // A signal can interrupt the wait before the process has ended, so it is taken up again.
    while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
    }
    _ended = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<double> cpuSeconds(pid_t pid) {
    // The state is the first field after the name, utime and stime the 12th and 13th. A process that has
    // ended but is not yet reaped keeps its times, and would look idle.
    constexpr std::size_t kUserTime = 11;
    const auto fields = statFields(pid);
    // Both times must be there, hence at least 13 fields; an unreadable stat file gives no fields
    // and so none.
    if (fields.size() <= kUserTime + 1 || fields[0] == "Z" || fields[0] == "X")
        return std::nullopt;
    const double ticks = static_cast<double>(parseInteger(fields[kUserTime]).value_or(0) +
                                             parseInteger(fields[kUserTime + 1]).value_or(0));
    // The kernel counts in clock ticks: at 100 a second, 250 ticks are 2.5 s.
    return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

std::int64_t residentBytes(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return parseInteger(splitWords(line.substr(6)).front()).value_or(0) * 1024;
    return 0;
}

/// A screen of the window's own size, 1364 x 768, as the figures are asked for: on a larger one the window
/// would keep its pictures denser, for when it is made as large as the screen.
std::optional<std::string> startVirtualDisplay(std::optional<Child>& server) {
    for (const char* program : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"}) {
        if (::access(program, X_OK) != 0)
            continue;
        // The server picks a free display and writes its number to descriptor 1, our pipe, once it
        // is ready. With -noreset it does not start afresh when its last client leaves.
        server.emplace(std::vector<std::string>{program, "-displayfd", "1", "-screen", "0", "1364x768x24",
                                                "-nolisten", "tcp", "-noreset"},
                       std::vector<std::string>{});
        if (const auto number = server->readLine(10); number && isDigits(*number))
            return ":" + *number;
        server.reset();
    }
    return std::nullopt;
}

WindowScreen::WindowScreen() {
    const auto display = startVirtualDisplay(server);
    environment = {"WAYLAND_DISPLAY", "SDL_AUDIODRIVER=dummy"};
    // The bare name removes an inherited choice of platform, which could lead Qt away from the
    // virtual display.
    environment.push_back(display ? "QT_QPA_PLATFORM" : "QT_QPA_PLATFORM=offscreen");
    if (display)
        environment.push_back("DISPLAY=" + *display);
    description = display ? "a virtual X server" : "Qt's offscreen screen";
}

ScratchFolder::ScratchFolder() {
    // mkdtemp writes the folder's real name over the X's, so it needs a string it may change.
    std::string pattern = (std::filesystem::temp_directory_path() / "veruvu-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports failure without throwing, as a destructor must not
    // throw.
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

} // namespace veruvu::bench
