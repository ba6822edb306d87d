#pragma once

#include "engine/action/Action.h"

namespace veruvu {

inline constexpr int kNoTag = -1;

/// How much the screen shows of a node, from the most to the least.
enum class Sight {
    Seen,
    /// Painted, but faintly, below a layer that hides the screen without covering it, as a dialog's dimming.
    Dimmed,
    /// Hidden, or under an opaque layer that covers the screen: not painted at all.
    Unseen,
};

/// The actions that run on one node. A copy of the list is empty: actions are not cloned.
class ActionList {
public:
    ActionList() = default;
    ActionList(const ActionList&) {}
    ActionList& operator=(const ActionList&) = delete;

    /// While its node is less in sight than `runsUpTo`, the action stands still and asks for no frames; once
    /// back in sight, it takes up where it stood.
    void add(Node& node, Action action, int tag, Sight runsUpTo = Sight::Unseen);
    /// Without a tag, stops them all.
    void stop(std::optional<int> tag);
    bool has(int tag) const;
    bool empty() const { return _entries.empty(); }

    /// Forgets the time that passed while the node was off the stage.
    void resume();
    /// Brings every action up to the frame clock, but for those that wait while the node is in `sight`.
    void step(Sight sight = Sight::Seen);
    double idleTime(Sight sight = Sight::Seen) const;

private:
    struct Entry {
        ActionRun run;
        Action action;
        int tag;
        double steppedAt;
        Sight runsUpTo;

        bool waitsIn(Sight sight) const { return sight > runsUpTo; }
    };

    std::vector<std::shared_ptr<Entry>> _entries;
};

} // namespace veruvu
