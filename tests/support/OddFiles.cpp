/*
 * Makes files that resist ordinary handling, through Linux calls that the standard library does
 * not offer. PipeRelease runs a thread from its construction to its destruction; the two sides
 * talk only through the atomic flags, one telling the thread to stop and the other telling the
 * test that a reader had to be freed.
 */
#include "support/OddFiles.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace veruvu::testing {

bool makeImmutable(const Path& file, bool immutable) {
    // Without O_NONBLOCK, opening a named pipe that has no writer would block here.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // Reads the present flags first and changes one bit, so the file's other attributes survive.
    // If the read fails, the write is skipped.
    int flags = 0;
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(descriptor);
    return done;
}

void makePipe(const Path& place) {
    std::filesystem::create_directories(place.parent_path());
    if (::mkfifo(place.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make a named pipe at " + place.string());
}

PipeRelease::PipeRelease(std::vector<Path> pipes, std::chrono::seconds patience)
    : _pipes(std::move(pipes)), _thread([this, patience] {
          // Waits out the patience in short naps, so that the destructor need not sit through all
          // of it.
          const auto deadline = std::chrono::steady_clock::now() + patience;
          while (!_done && std::chrono::steady_clock::now() < deadline)
              std::this_thread::sleep_for(std::chrono::milliseconds(50));
          // Keeps releasing whoever waits, until the program is done with the pipes.
          while (!_done) {
              for (const auto& pipe : _pipes)
                  // Opening to write without waiting succeeds only while someone waits to read.
                  if (const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                      writer >= 0) {
                      _released = true;
                      ::close(writer);
                  }
              std::this_thread::sleep_for(std::chrono::milliseconds(50));
          }
      }) {}

PipeRelease::~PipeRelease() {
    // The flag must be set before the join, or the thread would loop for ever.
    _done = true;
    _thread.join();
}

} // namespace veruvu::testing
