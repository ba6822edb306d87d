#pragma once

#include "engine/widget/Widget.h"

namespace veruvu {

class Timeline;

/// The root of what a layout file builds. It plays the file's timeline, if there is one.
class Layout final : public Widget {
public:
    /// Builds the file "<path>.xml". Throws, naming the file, when it is missing or wrong.
    static std::shared_ptr<Layout> load(std::string_view path);

    explicit Layout(std::string_view path) : _path(path) {}

    /// Shows its frame 0.
    void setTimeline(std::shared_ptr<const Timeline> timeline);
    /// Plays from frame 0.
    void play(bool loop = false, double speed = 1);
    /// Stops and shows frame 0.
    void stop();
    bool isPlaying() const;
    /// In seconds, at speed 1.
    double timelineDuration() const;
    void onFrameEvent(std::function<void(const std::string& name)> handler) {
        _onFrameEvent = std::move(handler);
    }

private:
    std::string_view sourceName() const override { return _path; }
    NodePtr copy() const override { return std::make_shared<Layout>(*this); }
    void showFrame(double frame);

    std::string _path;
    std::shared_ptr<const Timeline> _timeline;
    std::optional<double> _frame;
    std::function<void(const std::string&)> _onFrameEvent;
};

} // namespace veruvu
