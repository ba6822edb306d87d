#pragma once

#include "engine/graphics/FrameCanvas.h"
#include "support/Driver.h"

#include <chrono>
#include <vector>

namespace veruvu::bench {

/// The app run by the driver, with every frame painted as the window paints it and timed: the stage's
/// step and the painting of what changed, at 1364 x 768.
class TimedStage {
public:
    TimedStage();

    testing::Driver& driver() { return *_driver; }
    /// Frame times in seconds, since the last take.
    std::vector<double> takeFrames() {
        _paintedSince = 0;
        return std::exchange(_frames, {});
    }
    /// Of the frames since the last take, how much of the screen each painted again, on average.
    double paintedShare() const;
    /// The last frame's time in seconds.
    double lastFrame() const { return _frames.empty() ? 0 : _frames.back(); }
    /// Device pixels painted by the last frame.
    std::int64_t lastPainted() const { return _lastPainted; }
    /// Called after each frame, once painted.
    void afterEachFrame(std::function<void()> then) { _afterFrame = std::move(then); }

private:
    void frame(const std::function<void()>& step);

    FrameCanvas _canvas;
    std::vector<double> _frames;
    std::int64_t _lastPainted = 0;
    double _paintedSince = 0;
    std::function<void()> _afterFrame;
    std::unique_ptr<testing::Driver> _driver;
};

/// Seconds since `from` on the steady clock.
inline double secondsSince(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

} // namespace veruvu::bench
