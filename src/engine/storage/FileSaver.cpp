/*
 * Passes files from the calling threads to one writing thread through a queue under a single
 * mutex. A save fills the queue and wakes the writer, which takes an entry, writes it with the
 * lock released and then wakes whoever waits in a flush. Failures gather in a list that the
 * calling side logs later.
 */
#include "engine/storage/FileSaver.h"

#include "base/Log.h"

#include <algorithm>

namespace veruvu {

FileSaver::FileSaver() : _thread([this] { run(); }) {}

FileSaver::~FileSaver() {
    {
        // Set under the lock, so that the writer cannot miss it between testing its condition and
        // falling asleep.
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
    reportFailures();
}

void FileSaver::save(Path file, std::string content) {
    {
        const std::scoped_lock lock(_mutex);
        // A save that the writer has already taken is no longer in the queue, so a newer one for
        // that file is queued afresh.
        if (const auto waiting = waitingFor(file); waiting != _waiting.end())
            waiting->second = std::move(content);
        else
            _waiting.emplace_back(std::move(file), std::move(content));
    }
    _changed.notify_all();
    reportFailures();
}

FileSaver::Waiting::iterator FileSaver::waitingFor(const Path& file) {
    return std::ranges::find(_waiting, file, &Waiting::value_type::first);
}

bool FileSaver::pending(const Path& file) {
    return _writing == file || waitingFor(file) != _waiting.end();
}

void FileSaver::flush(const Path& file) {
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return !pending(file); });
    }
    reportFailures();
}

void FileSaver::flush() {
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _waiting.empty() && !_writing; });
    }
    reportFailures();
}

void FileSaver::run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _stopping || !_waiting.empty(); });
        // Reached with an empty queue only when stopping, so what still waits at the end is
        // written first.
        if (_waiting.empty())
            return;
        auto [file, content] = std::move(_waiting.front());
        _waiting.pop_front();
        // Keeps the file pending after it has left the queue; otherwise a flush could return
        // before the write is done.
        _writing = file;
        lock.unlock();
        bool saved = false;
        try {
            saved = replaceFile(file, content);
        } catch (...) {
            // Out of memory: counted as a failure, as a full disk is.
        }
        lock.lock();
        _writing.reset();
        if (!saved)
            _failed.push_back(std::move(file));
        _changed.notify_all();
    }
}

void FileSaver::reportFailures() {
    std::vector<Path> failed;
    {
        const std::scoped_lock lock(_mutex);
        failed.swap(_failed);
    }
    for (const auto& file : failed)
        logWarning("cannot save {}", file.string());
}

bool saveSoon(const Path& file, std::string content) {
    if (!theFileSaver)
        return saveFile(file, content);
    theFileSaver->save(file, std::move(content));
    return true;
}

void awaitSave(const Path& file) {
    if (theFileSaver)
        theFileSaver->flush(file);
}

} // namespace veruvu
