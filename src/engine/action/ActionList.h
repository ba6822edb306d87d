#pragma once

#include "engine/action/Action.h"

namespace veruvu {

inline constexpr int kNoTag = -1;

/// The actions that run on one node. A copy of the list is empty: actions are not cloned.
class ActionList {
public:
    ActionList() = default;
    ActionList(const ActionList&) {}
    ActionList& operator=(const ActionList&) = delete;

    void add(Node& node, Action action, int tag);
    /// Without a tag, stops them all.
    void stop(std::optional<int> tag);
    bool has(int tag) const;
    bool empty() const { return _entries.empty(); }

    /// Forgets the time that passed while the node was off the stage.
    void resume();
    /// Brings every action up to the frame clock.
    void step();
    double idleTime() const;

private:
    struct Entry {
        ActionRun run;
        Action action;
        int tag;
        double steppedAt;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
};

} // namespace veruvu
