#include "Stage.h"

namespace veruvu::bench {

TimedStage::TimedStage() {
    _driver = std::make_unique<testing::Driver>(
        testing::DriverSettings{.aroundFrame = [this](const std::function<void()>& step) { frame(step); }});
}

void TimedStage::frame(const std::function<void()>& step) {
    const auto started = std::chrono::steady_clock::now();
    step();
    _lastPainted = _canvas.paint();
    _frames.push_back(secondsSince(started));
    if (_afterFrame)
        _afterFrame();
}

} // namespace veruvu::bench
