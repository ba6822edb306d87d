/*
 * Runs a program with its standard input and output on pipes and its standard error in a temporary
 * file. readLine() moves output through _buffer, hands out whole lines and records them in seen;
 * readUntil() and wait() are built on it. The child is reaped once, in wait(), which sets _ended;
 * kill() and the destructor rely on that flag.
 */
#include "app/ChildProgram.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace veruvu::testing {

ChildProgram::ChildProgram(const Path& program, const std::vector<std::string>& arguments,
                           std::optional<User> user) {
    std::string pattern = (std::filesystem::temp_directory_path() / "veruvu-child-XXXXXX").string();
    // mkostemp writes the chosen name back into the pattern. Close-on-exec, here and on the pipes,
    // leaves the new program only the three standard descriptors that dup2 makes, as those copies
    // do not carry the flag.
    const int errors = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (errors < 0)
        throw std::runtime_error("cannot make a file for a child's errors");
    _errors = pattern;
    int pipe[2];
    int input[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0 || ::pipe2(input, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // Pointers are taken only after words is complete, since growing it could move the strings.
    // The list must end in a null pointer for execv.
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    _pid = ::fork();
    if (_pid == 0) {
        ::dup2(input[0], STDIN_FILENO);
        ::dup2(pipe[1], STDOUT_FILENO);
        ::dup2(errors, STDERR_FILENO);
        // The user id changes last, because without superuser rights the group calls would be
        // refused. Exit code 126 marks a failure here, 127 a program that could not be executed.
        // _exit skips the exit handlers and buffered output copied from the parent.
        if (user && (::setgroups(0, nullptr) != 0 || ::setgid(user->gid) != 0 || ::setuid(user->uid) != 0))
            ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipe[1]);
    ::close(input[0]);
    ::close(errors);
    _input = input[1];
    _output = pipe[0];
    if (_pid < 0)
        throw std::runtime_error("cannot start a child process");
}

ChildProgram::~ChildProgram() {
    // Must come before the output is closed, since kill() goes through wait(), which still reads
    // from it.
    if (!_ended)
        kill();
    closeInput();
    ::close(_output);
    std::error_code ignored;
    std::filesystem::remove(_errors, ignored);
}

std::optional<std::string> ChildProgram::readLine(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // Lines already buffered are served first, as one read can bring several. A last piece
        // without a newline stays in the buffer and is not returned.
        if (const auto end = _buffer.find('\n'); end != std::string::npos) {
            std::string line = _buffer.substr(0, end);
            _buffer.erase(0, end + 1);
            seen.push_back(line);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{.fd = _output, .events = POLLIN, .revents = 0};
        // The clamp matters because a negative timeout makes poll wait without end. With no
        // patience left, output that is ready is still taken.
        if (::poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0)
            return std::nullopt;
        char chunk[4096];
        const auto count = ::read(_output, chunk, sizeof chunk);
        if (count <= 0)
            return std::nullopt;
        _buffer.append(chunk, static_cast<std::size_t>(count));
    }
}

std::optional<std::string> ChildProgram::readUntil(std::string_view prefix,
                                                   std::chrono::milliseconds patience) {
    // One deadline covers all the lines together. Those passed over on the way are still recorded
    // in seen.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        auto line = readLine(std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now()));
        if (!line)
            return std::nullopt;
        if (line->starts_with(prefix))
            return line;
    }
    return std::nullopt;
}

void ChildProgram::closeInput() {
    // Setting -1 makes a second call harmless, such as the destructor's after an explicit one.
    if (_input >= 0)
        ::close(std::exchange(_input, -1));
}

void ChildProgram::kill() {
    // Once the child is reaped, its process id may belong to another process, which must not get
    // the signal.
    if (_ended)
        return;
    ::kill(_pid, SIGKILL);
    wait();
}

int ChildProgram::wait() {
    // Later calls skip the reaping and return the stored code. Output is drained only after the
    // child ends, so one that writes more than the pipe holds has to be read with readLine()
    // first.
    if (!_ended) {
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _ended = true;
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // What it wrote before it ended stays readable.
    while (readLine(std::chrono::milliseconds(0))) {
    }
    return _exitCode;
}

std::string ChildProgram::errors() const {
    return readFile(_errors).value_or("");
}

} // namespace veruvu::testing
