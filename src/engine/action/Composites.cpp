/*
 * Builds larger actions out of smaller ones: in order, side by side, repeated, with bent time or
 * on another node. Each passes start() and step() down to its children, and a child that finishes
 * gives back the seconds it did not need, which the parent can spend on what follows. Progress is
 * kept in the action objects themselves, so one object can serve only one run at a time.
 */
#include "engine/action/Action.h"
#include "engine/scene/Node.h"

#include <limits>

namespace veruvu::act {

namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

class Sequence final : public ActionBase {
public:
    explicit Sequence(std::vector<Action> actions) : _actions(std::move(actions)) {}

    void start(ActionRun& run) override { startAt(run, 0); }

    std::optional<double> step(ActionRun& run, double seconds) override {
        // With a 0.5 s delay before a move, a step of 0.7 s ends the delay with 0.2 s left, and
        // the move starts and gets those 0.2 s at once. A child starts only when its turn comes,
        // so it reads the node's state as the one before left it.
        while (_current < _actions.size() && !run.stopped) {
            const auto left = _actions[_current]->step(run, seconds);
            if (!left)
                return std::nullopt;
            seconds = *left;
            startAt(run, _current + 1);
        }
        return seconds;
    }

    double duration() const override {
        double total = 0;
        for (const auto& action : _actions)
            total += action->duration();
        return total;
    }

    double idleTime() const override {
        return _current < _actions.size() ? _actions[_current]->idleTime() : 0;
    }

private:
    void startAt(ActionRun& run, std::size_t index) {
        _current = index;
        if (index < _actions.size())
            _actions[index]->start(run);
    }

    std::vector<Action> _actions;
    std::size_t _current = 0;
};

class Parallel final : public ActionBase {
public:
    explicit Parallel(std::vector<Action> actions) : _actions(std::move(actions)) {}

    void start(ActionRun& run) override {
        _unfinished = _actions;
        for (const auto& action : _actions)
            action->start(run);
    }

    std::optional<double> step(ActionRun& run, double seconds) override {
        // The smallest leftover counts: children that need 0.2 and 0.5 s of a 0.6 s step leave 0.4
        // and 0.1, so 0.1 is passed on. A child still at work counts as 0, and an empty set hands
        // back the whole step.
        double unused = seconds;
        std::erase_if(_unfinished, [&](const Action& action) {
            const auto left = run.stopped ? seconds : action->step(run, seconds);
            unused = std::min(unused, left.value_or(0));
            return left.has_value();
        });
        return _unfinished.empty() ? std::optional(unused) : std::nullopt;
    }

    double duration() const override {
        double longest = 0;
        for (const auto& action : _actions)
            longest = std::max(longest, action->duration());
        return longest;
    }

    double idleTime() const override {
        double shortest = _unfinished.empty() ? 0 : kEndless;
        for (const auto& action : _unfinished)
            shortest = std::min(shortest, action->idleTime());
        return shortest;
    }

private:
    std::vector<Action> _actions;
    // Shrinks as children finish, while `_actions` keeps the full set for the next start().
    std::vector<Action> _unfinished;
};

class Repeat final : public ActionBase {
public:
    Repeat(Action action, double times) : _action(std::move(action)), _times(times) {}

    void start(ActionRun& run) override {
        _done = 0;
        _action->start(run);
    }

    std::optional<double> step(ActionRun& run, double seconds) override {
        // One long step can hold several rounds: `every(0.1, ...)` given 0.35 s calls back three
        // times and leaves 0.05 s on the fourth delay. With `times` at 0 or below, no round is
        // stepped and all the time goes back.
        while (_done < _times) {
            const auto left = _action->step(run, seconds);
            if (!left)
                return std::nullopt;
            seconds = *left;
            if (++_done >= _times)
                break;
            _action->start(run);
            // An action that takes no time runs once a frame.
            if (run.stopped || !run.node.isRunning() || _action->duration() == 0)
                return std::nullopt;
        }
        return seconds;
    }

    // The endless case is answered apart, because infinity times a duration of 0 is not a number.
    double duration() const override { return _times == kEndless ? kEndless : _times * _action->duration(); }
    double idleTime() const override { return _action->idleTime(); }

private:
    Action _action;
    // A double, so that it can hold infinity for forever().
    double _times;
    double _done = 0;
};

class Eased final : public ActionBase {
public:
    Eased(Easing easing, Action action) : _easing(easing), _action(std::move(action)) {}

    void start(ActionRun& run) override {
        _elapsed = _bent = 0;
        _action->start(run);
    }

    std::optional<double> step(ActionRun& run, double seconds) override {
        const double total = duration();
        _elapsed += seconds;
        // Easing bends the total time passed, and the child gets the difference from the last bent
        // value: with cubicIn over 2 s, 1 s bends to 0.125 * 2 = 0.25 s. From the end on, real
        // time is used, which keeps the leftover true and avoids dividing by a total of 0.
        const double bent = _elapsed >= total ? _elapsed : _easing(_elapsed / total) * total;
        return _action->step(run, bent - std::exchange(_bent, bent));
    }

    double duration() const override { return _action->duration(); }

private:
    Easing _easing;
    Action _action;
    double _elapsed = 0;
    double _bent = 0;
};

// Gives the child a run of its own on the target and ignores the caller's. Tweens hold a plain
// reference to their node, so the target's lifetime is checked before each start and step; once it
// is gone, the action counts as finished and returns all its time.
class Targeted final : public ActionBase {
public:
    Targeted(Node& target, Action action)
        : _alive(target.lifetime()), _run{target}, _action(std::move(action)) {}

    void start(ActionRun&) override {
        if (!_alive.expired())
            _action->start(_run);
    }
    std::optional<double> step(ActionRun&, double seconds) override {
        return _alive.expired() ? seconds : _action->step(_run, seconds);
    }
    double duration() const override { return _action->duration(); }
    double idleTime() const override { return _action->idleTime(); }

private:
    std::weak_ptr<const void> _alive;
    ActionRun _run;
    Action _action;
};

} // namespace

Action sequence(std::vector<Action> actions) {
    return std::make_shared<Sequence>(std::move(actions));
}

Action parallel(std::vector<Action> actions) {
    return std::make_shared<Parallel>(std::move(actions));
}

Action repeat(Action action, int times) {
    return std::make_shared<Repeat>(std::move(action), times);
}

Action forever(Action action) {
    return std::make_shared<Repeat>(std::move(action), kEndless);
}

Action eased(Easing easing, Action action) {
    return std::make_shared<Eased>(easing, std::move(action));
}

Action on(Node& target, Action action) {
    return std::make_shared<Targeted>(target, std::move(action));
}

Action after(double seconds, Callback callback) {
    return sequence({delay(seconds), call(std::move(callback))});
}

Action every(double seconds, Callback callback) {
    return forever(after(seconds, std::move(callback)));
}

} // namespace veruvu::act
