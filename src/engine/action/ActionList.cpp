/*
 * Holds a node's running actions and feeds each one the time since its own last step. An action is
 * started as it is added, advanced by step(), and dropped once it reports leftover time or is
 * stopped.
 */
#include "engine/action/ActionList.h"

#include "base/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"

#include <limits>

namespace veruvu {

void ActionList::add(Node& node, Action action, int tag, Sight runsUpTo) {
    const auto entry =
        std::make_shared<Entry>(Entry{{node}, std::move(action), tag, theScheduler->now(), runsUpTo});
    _entries.push_back(entry);
    entry->action->start(entry->run);
}

void ActionList::stop(std::optional<int> tag) {
    for (const auto& entry : _entries)
        entry->run.stopped |= !tag || entry->tag == *tag;
    std::erase_if(_entries, [](const auto& entry) { return entry->run.stopped; });
}

bool ActionList::has(int tag) const {
    return std::ranges::any_of(_entries, [&](const auto& entry) { return entry->tag == tag; });
}

void ActionList::resume() {
    for (const auto& entry : _entries)
        entry->steppedAt = theScheduler->now();
}

void ActionList::step(Sight sight) {
    const double now = theScheduler->now();
    // Works on a copy, as a callback may add or stop actions meanwhile; `stopped` then makes the
    // loop skip an entry that has already left the list.
    for (const auto& entry : std::vector(_entries)) {
        if (entry->run.stopped || !entry->run.node.isRunning())
            continue;
        // Out of sight, it takes up where it stood once it shows again.
        if (entry->waitsIn(sight)) {
            // The clock moves on though the action does not, so time out of sight is not made up
            // later.
            entry->steppedAt = now;
            continue;
        }
        bool goesOn = false;
        guarded("an action", [&] {
            goesOn = !entry->action->step(entry->run, now - std::exchange(entry->steppedAt, now));
        });
        if (!goesOn)
            std::erase(_entries, entry);
    }
}

double ActionList::idleTime(Sight sight) const {
    // Stays infinite when the list is empty or every entry waits.
    double shortest = std::numeric_limits<double>::infinity();
    for (const auto& entry : _entries)
        if (!entry->waitsIn(sight))
            shortest = std::min(shortest, entry->action->idleTime());
    return shortest;
}

} // namespace veruvu
