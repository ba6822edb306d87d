#pragma once

#include "base/Service.h"
#include "base/Tracked.h"

#include <map>
#include <optional>

namespace veruvu {

/// Keeps a scheduled callback going. Dropping or replacing the timer cancels it.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    Timer(Timer&&) = default;
    Timer& operator=(Timer&&) = default;

    void cancel() { _task.reset(); }
    /// False once it is cancelled, or has fired for the last time.
    bool active() const { return _task && _task->pending; }

private:
    friend class Scheduler;
    struct Task {
        Callback callback;
        std::optional<double> interval;
        bool pending = true;
    };

    std::shared_ptr<Task> _task;
};

/// The frame clock, and the callbacks that wait on it. They run between frames, in the order they fall due.
class Scheduler {
public:
    /// Seconds since the engine started.
    double now() const { return _now; }

    Timer after(double seconds, Callback callback);
    /// An interval of 0 means every frame.
    Timer every(double seconds, Callback callback);
    /// Runs the callback before the next frame.
    void post(Callback callback);

    /// Moves the clock and runs what has fallen due. What those callbacks schedule waits for the next call.
    void advance(double seconds);
    /// How long nothing is due; infinite when nothing waits.
    double idleTime();

    /// Called when work arrives, so that a sleeping main loop can wake up.
    void setWakeHandler(Callback wake) { _wake = std::move(wake); }

private:
    struct Entry {
        std::weak_ptr<Timer::Task> task;
        /// Set for posted work, which no timer holds.
        std::shared_ptr<Timer::Task> owned;
    };

    Timer start(double delay, Timer::Task task);
    void enqueue(double due, Entry entry);

    double _now = 0;
    std::multimap<double, Entry> _queue;
    Callback _wake;
};

inline Service<Scheduler> theScheduler;

} // namespace veruvu
