#pragma once

#include "base/Files.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace veruvu::testing {

/// Makes a file that no change may touch, not even a rename, as the superuser alone can. False where
/// the system refuses, such as on a file system that keeps no such mark.
bool makeImmutable(const Path& file, bool immutable = true);

/// Puts a named pipe in the place, making the folders above it.
void makePipe(const Path& place);

/// Lets a program that opened one of the pipes to read it, and so waits for ever, go on after a while:
/// it then reads an empty pipe. Tells whether it had to.
class PipeRelease {
public:
    PipeRelease(std::vector<Path> pipes, std::chrono::seconds patience);
    ~PipeRelease();
    PipeRelease(const PipeRelease&) = delete;
    PipeRelease& operator=(const PipeRelease&) = delete;

    bool released() const { return _released; }

private:
    std::vector<Path> _pipes;
    std::atomic<bool> _done{false};
    std::atomic<bool> _released{false};
    std::thread _thread;
};

} // namespace veruvu::testing
