#include "engine/layout/Layout.h"

#include "base/Log.h"
#include "engine/core/Beat.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"

namespace veruvu {

namespace {

constexpr int kTimelineTag = 0x71e1;
constexpr double kBeforeFirstFrame = -1;

/// One round of a timeline, which asks for no frames while nothing on it changes, as in the pause of a
/// glint that runs now and then.
class Round final : public ActionBase {
public:
    Round(double seconds, std::shared_ptr<const Timeline> timeline, std::function<void(double)> show)
        : _seconds(seconds), _timeline(std::move(timeline)), _show(std::move(show)) {}

    void start(ActionRun&) override { _elapsed = 0; }

    std::optional<double> step(ActionRun&, double seconds) override {
        constexpr double kRoundingSlack = 1e-7;
        _elapsed += seconds;
        const bool finished = _elapsed >= _seconds - kRoundingSlack;
        _show(finished ? 1 : _elapsed / _seconds);
        return finished ? std::optional(std::max(_elapsed - _seconds, 0.0)) : std::nullopt;
    }

    double duration() const override { return _seconds; }

    double idleTime() const override {
        const double frames = _timeline->frames();
        const double frame = std::min(_elapsed / _seconds, 1.0) * frames;
        return frames > 0 ? (_timeline->stillUntil(frame) - frame) / frames * _seconds : 0;
    }

private:
    double _seconds;
    std::shared_ptr<const Timeline> _timeline;
    std::function<void(double)> _show;
    double _elapsed = 0;
};

} // namespace

Layout& Node::loadLayout(std::string_view path) {
    return addChild(Layout::load(path));
}

std::shared_ptr<Layout> Layout::load(std::string_view path) {
    return theLayoutLoader->load(path);
}

void Layout::setTimeline(std::shared_ptr<const Timeline> timeline) {
    _timeline = std::move(timeline);
    showFrame(0);
}

void Layout::play(bool loop, double speed) {
    stop();
    if (!_timeline)
        return;
    if (!(speed > 0) || !std::isfinite(speed)) {
        logError("{} cannot play at speed {}", _path, speed);
        return;
    }
    // Shared, so that a stepped round and every round of a loop report on from the same frame.
    const auto show =
        std::make_shared<std::function<void(double)>>([this, reported = kBeforeFirstFrame](double t) mutable {
            const double frame = t * _timeline->frames();
            // A loop that starts again reports its early events again.
            if (frame < reported)
                reported = kBeforeFirstFrame;
            showFrame(frame);
            for (const auto& name : _timeline->eventsBetween(std::exchange(reported, frame), frame))
                if (const auto handler = _onFrameEvent)
                    handler(name);
        });
    const double seconds = timelineDuration() / speed;
    Action round = std::make_shared<Round>(seconds, _timeline, [show](double t) { (*show)(t); });
    double beat = 0;
    if (const auto steps = _timeline->stepsPerSecond()) {
        // Waits between steps, so that the frames in between are not run at all.
        const int count = std::max(static_cast<int>(std::ceil(seconds * *steps)), 1);
        const auto step = std::make_shared<int>(0);
        round = act::sequence(
            {act::call([show, step] {
                 *step = 0;
                 (*show)(0);
             }),
             act::repeat(act::sequence({act::delay(seconds / count), act::call([show, step, count] {
                                            (*show)(static_cast<double>(++*step) / count);
                                        })}),
                         count)});
        beat = untilBeat(seconds / count);
    }
    // A loop only adorns; a single round may have events to report, and ends. A stepped loop starts on a
    // beat of its pace.
    if (loop)
        runWhileSeen(beat > 0 ? act::sequence({act::delay(beat), act::forever(round)}) : act::forever(round),
                     kTimelineTag);
    else
        runAction(round, kTimelineTag);
}

void Layout::stop() {
    stopActionByTag(kTimelineTag);
    showFrame(0);
}

bool Layout::isPlaying() const {
    return hasAction(kTimelineTag);
}

double Layout::timelineDuration() const {
    return _timeline ? _timeline->frames() / Timeline::kFramesPerSecond : 0;
}

void Layout::showFrame(double frame) {
    if (_timeline)
        _timeline->apply(*this, frame, std::exchange(_frame, frame));
}

} // namespace veruvu
