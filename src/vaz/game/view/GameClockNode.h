#pragma once

#include "base/Clock.h"
#include "engine/scene/Node.h"

namespace veruvu {
class AtlasLabel;
}

namespace veruvu::vaz {

/// The one turn clock of the table: whole seconds down to 0, read again from the wall clock three times a
/// second, so that a clock stalled in the background shows the true time as soon as it runs again.
/// Where it stands and when it runs is the table root's matter.
class GameClockNode final : public Node {
public:
    static constexpr int Action_Clock = 10;
    static constexpr double kReadEvery = 0.3;

    static std::shared_ptr<GameClockNode> create() { return make<GameClockNode>(); }

    /// The view does not change the look; it is for whoever places the clock.
    void startClock(int view, int seconds);
    void closeClock();

private:
    void onCreate() override;
    void tick();

    AtlasLabel* _atlas_clock_1 = nullptr;
    Node* _atlas_clock_2 = nullptr;
    UnixTime _targetTimeTick = 0;
    int _currentTick = -1;
};

} // namespace veruvu::vaz
