#pragma once

#include "base/Files.h"
#include "base/Service.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace veruvu {

/// Saves files whole on a thread of its own, as `saveFile` does, so that the app's thread never waits for
/// the disk: a save waits until the disk holds it, which takes seconds while the disk is busy, and a
/// setting saved as a screen opens would hold up the screen as long. Files are written in the order their
/// saves came; of a file's saves still waiting, only the latest is written, in the first one's place.
class FileSaver {
public:
    FileSaver();
    /// Writes what still waits.
    ~FileSaver();
    FileSaver(const FileSaver&) = delete;
    FileSaver& operator=(const FileSaver&) = delete;

    void save(Path file, std::string content);
    /// Waits until what was handed over for `file` is written, for it to be read back.
    void flush(const Path& file);
    /// Waits until everything handed over is written.
    void flush();

private:
    using Waiting = std::deque<std::pair<Path, std::string>>;

    void run();
    /// Logs, on the app's thread, the files that could not be saved.
    void reportFailures();
    /// The save of `file` still waiting, if any; under the lock.
    Waiting::iterator waitingFor(const Path& file);
    /// Whether a save of `file` waits or is being written; under the lock.
    bool pending(const Path& file);

    std::mutex _mutex;
    std::condition_variable _changed;
    Waiting _waiting;
    std::optional<Path> _writing;
    bool _stopping = false;
    std::vector<Path> _failed;
    /// Last, so that it starts once the rest is made.
    std::thread _thread;
};

inline Service<FileSaver> theFileSaver;

/// Saves through the file saver where there is one, else at once; false only where saving at once failed.
/// A failure is logged either way.
bool saveSoon(const Path& file, std::string content);
/// Waits for the saves of `file` handed over so far, before it is read or saved at once.
void awaitSave(const Path& file);

} // namespace veruvu
