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

    /// An action `whileSeen` only shows something: while its node cannot be seen, it stands still and asks
    /// for no frames.
    void add(Node& node, Action action, int tag, bool whileSeen = false);
    /// Without a tag, stops them all.
    void stop(std::optional<int> tag);
    bool has(int tag) const;
    bool empty() const { return _entries.empty(); }

    /// Forgets the time that passed while the node was off the stage.
    void resume();
    /// Brings every action up to the frame clock; those meant to be seen only wait while `seen` is false.
    void step(bool seen = true);
    double idleTime(bool seen = true) const;

private:
    struct Entry {
        ActionRun run;
        Action action;
        int tag;
        double steppedAt;
        bool whileSeen;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
};

} // namespace veruvu
