/*
 * Drives the app through a test driver whose every step passes through frame, which paints and
 * times it.
 */
#include "Stage.h"

namespace veruvu::bench {

TimedStage::TimedStage() {
    _driver = std::make_unique<testing::Driver>(
        // Pictures are kept at the canvas's density, as the window keeps them at its own.
        testing::DriverSettings{.pictureDensity = 1,
                                .aroundFrame = [this](const std::function<void()>& step) { frame(step); }});
}

void TimedStage::frame(const std::function<void()>& step) {
    const auto started = std::chrono::steady_clock::now();
    step();
    _lastPainted = _canvas.paint();
    _paintedSince += static_cast<double>(_lastPainted);
    // Taken before the hook runs, so the hook's own time is not counted.
    _frames.push_back(secondsSince(started));
    if (_afterFrame)
        _afterFrame();
}

double TimedStage::paintedShare() const {
    const Size screen = theDirector->screenSize();
    return _frames.empty()
               ? 0
               : _paintedSince / static_cast<double>(_frames.size()) / (screen.width * screen.height);
}

} // namespace veruvu::bench
