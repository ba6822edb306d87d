/*
 * Keeps callbacks in a queue sorted by due time and runs them as advance moves the clock. The
 * queue holds a timer's task weakly, so dropping the timer cancels it; the dead entry stays until
 * advance or idleTime discards it.
 */
#include "engine/core/Scheduler.h"

#include "base/Log.h"

#include <limits>
#include <vector>

namespace veruvu {

namespace {

/// Frame times are sums of fractions; without some slack, a due time could be missed by a rounding error.
constexpr double kSlack = 1e-7;

} // namespace

Timer Scheduler::after(double seconds, Callback callback) {
    return start(seconds, {std::move(callback)});
}

Timer Scheduler::every(double seconds, Callback callback) {
    return start(seconds, {std::move(callback), seconds});
}

void Scheduler::post(Callback callback) {
    const auto task = std::make_shared<Timer::Task>(Timer::Task{std::move(callback)});
    // No timer holds this task, so the entry itself must keep it alive.
    enqueue(_now, {task, task});
}

Timer Scheduler::start(double delay, Timer::Task task) {
    Timer timer;
    timer._task = std::make_shared<Timer::Task>(std::move(task));
    enqueue(_now + std::max(delay, 0.0), {timer._task});
    return timer;
}

void Scheduler::enqueue(double due, Entry entry) {
    _queue.emplace(due, std::move(entry));
    if (_wake)
        _wake();
}

void Scheduler::advance(double seconds) {
    _now += seconds;
    const auto end = _queue.upper_bound(_now + kSlack);
    // Copied out and erased before any runs, so callbacks can change the queue, and work they post
    // for the present moment waits for the next call.
    const std::vector<std::pair<double, Entry>> due(_queue.begin(), end);
    _queue.erase(_queue.begin(), end);

    for (const auto& [time, entry] : due) {
        const auto task = entry.task.lock();
        // An earlier callback of this same round may have cancelled it.
        if (!task)
            continue;
        task->pending = task->interval.has_value();
        if (task->interval) {
            // Rounds that were missed altogether are not made up for.
            const double next = time + *task->interval;
            // With an interval of 1, a round due at 3 but run at 3.2 is next due at 4; run at 5.5,
            // it is next due at 6.5.
            _queue.emplace(next > _now ? next : _now + *task->interval, entry);
        }
        guarded("a scheduled callback", task->callback);
    }
}

double Scheduler::idleTime() {
    while (!_queue.empty() && _queue.begin()->second.task.expired())
        _queue.erase(_queue.begin());
    return _queue.empty() ? std::numeric_limits<double>::infinity()
                          : std::max(_queue.begin()->first - _now, 0.0);
}

} // namespace veruvu
