/*
 * Counts down to a fixed end time, which it compares with the clock on each tick instead of
 * counting ticks, so late or skipped ticks add no error.
 */
#include "vaz/game/view/GameClockNode.h"

#include "engine/layout/Layout.h"
#include "engine/widget/AtlasLabel.h"
#include "vaz/game/view/TableView.h"

#include <algorithm>

namespace veruvu::vaz {

void GameClockNode::onCreate() {
    setName("clock_node");
    auto& ui = loadLayout(TableView::viewLayout("GameClockNode"));
    _atlas_clock_1 = &ui.find<AtlasLabel>("atlas_clock_1");
    _atlas_clock_2 = &ui.find("atlas_clock_2");
    setVisible(false);
}

void GameClockNode::startClock(int, int seconds) {
    // No remaining time equals -1, so the first tick always writes the number, even if the
    // previous run stopped at the same value. Starting again replaces the running timer, and
    // negative seconds count as 0.
    _currentTick = -1;
    _targetTimeTick = theClock->now() + std::max(seconds, 0);
    setVisible(true);
    stopActionByTag(Action_Clock);
    _atlas_clock_1->setVisible(true);
    _atlas_clock_2->setVisible(false);
    // The first reading comes on the next frame, then one every 0.3 s.
    runAction(act::sequence(
                  {act::delay(0), act::call([this] { tick(); }), act::every(kReadEvery, [this] { tick(); })}),
              Action_Clock);
}

void GameClockNode::tick() {
    const int left = static_cast<int>(std::max<UnixTime>(_targetTimeTick - theClock->now(), 0));
    if (left == _currentTick)
        return;
    _currentTick = left;
    _atlas_clock_1->setNumber(left);
}

void GameClockNode::closeClock() {
    stopActionByTag(Action_Clock);
    setVisible(false);
}

} // namespace veruvu::vaz
