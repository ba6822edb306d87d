/*
 * Makes the basic actions, nearly all through one class that turns elapsed time into progress. At
 * each start its `begin` function reads the node and returns the function that later steps call
 * with the progress, so a repeated action sets out from the node's present state. Instant changes
 * are tweens of zero length, and take effect in the first step, not in start().
 */
#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace veruvu::act {

namespace {

using Apply = std::function<void(double progress)>;
/// Reads the node's starting state and answers with the function that animates from it.
using Begin = std::function<Apply(Node&)>;

class Tween final : public ActionBase {
public:
    /// Without `begin` it only lets time pass.
    Tween(double seconds, Begin begin) : _duration(std::max(seconds, 0.0)), _begin(std::move(begin)) {}

    void start(ActionRun& run) override {
        _elapsed = 0;
        _apply = _begin ? _begin(run.node) : nullptr;
    }

    std::optional<double> step(ActionRun&, double seconds) override {
        // Frame times added up may fall just short of the duration; without the slack, the end
        // would then wait for another frame.
        constexpr double kRoundingSlack = 1e-7;
        _elapsed += seconds;
        const bool finished = _elapsed >= _duration - kRoundingSlack;
        // The last call gets exactly 1, so the end state is met in full, and a duration of 0 is
        // never divided by.
        if (_apply)
            _apply(finished ? 1 : _elapsed / _duration);
        // Ending within the slack would make the leftover slightly negative, hence the lower bound
        // of 0.
        return finished ? std::optional(std::max(_elapsed - _duration, 0.0)) : std::nullopt;
    }

    double duration() const override { return _duration; }
    // Only a plain delay can promise to change nothing, and it does so for the time it has left.
    double idleTime() const override { return _begin ? 0 : _duration - _elapsed; }

private:
    double _duration;
    Begin _begin;
    Apply _apply;
    double _elapsed = 0;
};

Action makeTween(double seconds, Begin begin) {
    return std::make_shared<Tween>(seconds, std::move(begin));
}

Action instantly(void (*change)(Node&)) {
    return makeTween(0, [change](Node& node) { return [change, &node](double) { change(node); }; });
}

/// Moves along a path that starts at (0, 0), on top of other movement.
Action moveAlong(double seconds, const std::function<Vec2(double)>& path) {
    return makeTween(seconds, [path](Node& node) {
        // `reached` is the part of the path already applied, and each step adds just the rest: for
        // an offset of 10, going from progress 0.25 to 0.5 adds 5 - 2.5 = 2.5. This is what lets
        // several movements add up.
        return [&node, path, reached = Vec2{}](double t) mutable {
            const Vec2 next = path(t);
            node.setPosition(node.position() + next - std::exchange(reached, next));
        };
    });
}

} // namespace

Action moveTo(double seconds, Vec2 position) {
    return makeTween(seconds, [=](Node& node) {
        // Sets the position outright from where the node stood at the start, so other movement in
        // the meantime is overwritten.
        return [&node, position, from = node.position()](double t) {
            node.setPosition({std::lerp(from.x, position.x, t), std::lerp(from.y, position.y, t)});
        };
    });
}

Action moveBy(double seconds, Vec2 offset) {
    return moveAlong(seconds, [=](double t) { return offset * t; });
}

Action jumpBy(double seconds, Vec2 offset, double height, int jumps) {
    return moveAlong(seconds, [=](double t) {
        // `phase` runs from 0 to 1 within each jump, and the parabola peaks at `height` halfway:
        // with 2 jumps, progress 0.25 gives phase 0.5 and 4 * 0.5 * 0.5 = 1 times the height. At
        // progress 1 the phase is 0, so the node lands on the offset.
        const double phase = std::fmod(t * jumps, 1.0);
        return offset * t + Vec2{0, 4 * height * phase * (1 - phase)};
    });
}

Action scaleTo(double seconds, double scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, double scaleX, double scaleY) {
    return makeTween(seconds, [=](Node& node) {
        return [&node, scaleX, scaleY, from = node.scale()](double t) {
            node.setScale(std::lerp(from.x, scaleX, t), std::lerp(from.y, scaleY, t));
        };
    });
}

Action rotateTo(double seconds, double degrees) {
    return makeTween(seconds, [=](Node& node) {
        return [&node, degrees, from = node.rotation()](double t) {
            // Takes no shorter way round: from 350 to 10 degrees it turns back through 180.
            node.setRotation(std::lerp(from, degrees, t));
        };
    });
}

Action rotateBy(double seconds, double degrees) {
    return makeTween(seconds, [=](Node& node) {
        return [&node, degrees, from = node.rotation()](double t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(double seconds, int opacity) {
    return makeTween(seconds, [=](Node& node) {
        return [&node, opacity, from = node.opacity()](double t) {
            // Rounds to the nearest step, so halfway from 0 to 255 gives 128; a bare cast would
            // cut it to 127.
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, t))));
        };
    });
}

Action fadeIn(double seconds) {
    // Begins at the present opacity, not at 0, so a node that is already opaque shows no change.
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tween(double seconds, std::function<void(double)> apply) {
    // `apply` is copied at each start, so state it captured by value begins afresh when the action
    // is repeated.
    return makeTween(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action delay(double seconds) {
    return makeTween(seconds, nullptr);
}

Action call(Callback callback) {
    return tween(0, [callback = std::move(callback)](double) {
        // Calling an empty std::function would throw, so without a callback this does nothing.
        if (callback)
            callback();
    });
}

Action show() {
    return instantly([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instantly([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instantly([](Node& node) { node.removeFromParent(); });
}

} // namespace veruvu::act
