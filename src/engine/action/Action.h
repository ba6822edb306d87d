#pragma once

#include "base/Tracked.h"
#include "engine/graphics/Color.h"
#include "engine/graphics/Geometry.h"

#include <optional>
#include <vector>

namespace veruvu {

class Node;

/// An action at work on a node.
struct ActionRun {
    Node& node;
    bool stopped = false;
};

/// A change of a node over time. Build them with the functions of `act`, start them with `Node::runAction`.
class ActionBase {
public:
    virtual ~ActionBase() = default;

    /// Begins anew, from the node's present state.
    virtual void start(ActionRun& run) = 0;
    /// Goes on by `seconds`. Once it has finished, tells how much of that time it did not need.
    virtual std::optional<double> step(ActionRun& run, double seconds) = 0;
    virtual double duration() const = 0;
    /// How long it will change nothing, so that the main loop may sleep.
    virtual double idleTime() const { return 0; }
};

using Action = std::shared_ptr<ActionBase>;

/// Maps time to progress, both from 0 to 1.
using Easing = double (*)(double);

namespace ease {
double linear(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double exponentialIn(double t);
double exponentialOut(double t);
double sineInOut(double t);
} // namespace ease

/// Times are in seconds, angles in degrees clockwise, opacities from 0 to 255.
namespace act {

Action moveTo(double seconds, Vec2 position);
/// Adds to whatever else moves the node.
Action moveBy(double seconds, Vec2 offset);
Action jumpBy(double seconds, Vec2 offset, double height, int jumps);
Action scaleTo(double seconds, double scale);
Action scaleTo(double seconds, double scaleX, double scaleY);
Action rotateTo(double seconds, double degrees);
Action rotateBy(double seconds, double degrees);
Action fadeTo(double seconds, int opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
/// Calls `apply` with the progress, from 0 to 1.
Action tween(double seconds, std::function<void(double)> apply);

Action delay(double seconds);
Action call(Callback callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> actions);
Action parallel(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);
/// Bends the time of any finite action, a sequence too.
Action eased(Easing easing, Action action);
/// Runs the action on another node, for as long as that node exists.
Action on(Node& target, Action action);

/// Calls back once, after a delay.
Action after(double seconds, Callback callback);
/// Calls back again and again, first after one interval.
Action every(double seconds, Callback callback);

} // namespace act

} // namespace veruvu
