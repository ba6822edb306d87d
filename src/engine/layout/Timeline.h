#pragma once

#include "engine/action/Action.h"
#include "engine/storage/Xml.h"

namespace veruvu {

/// Key-frame animation of the named nodes of a layout, at 60 frames a second.
class Timeline {
public:
    static constexpr double kFramesPerSecond = 60;

    /// Reads a <Timeline> element; throws for a malformed one.
    explicit Timeline(const XmlElement& element);

    double frames() const { return _frames; }
    /// How often a second the nodes move on, when fewer than the frame rate are enough: a slow, soft
    /// change shows no difference from one frame to the next, and a frame that changes nothing is not run.
    std::optional<double> stepsPerSecond() const { return _stepsPerSecond; }
    /// Puts the nodes below `root` into their state at a frame. Offsets move on from the frame `former`.
    void apply(Node& root, double frame, std::optional<double> former) const;
    /// The frame up to which nothing changes from `frame` on, and no event falls: `frame` itself while
    /// something moves, the end when all stays.
    double stillUntil(double frame) const;
    /// The names of the events after one frame, up to and including another.
    std::vector<std::string> eventsBetween(double after, double upTo) const;

private:
    enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Opacity, Visible };

    struct Track {
        std::string node;
        Property property;
        Easing easing;
        /// Frame to value.
        std::map<double, double> keys;

        double valueAt(double frame) const;
    };

    double _frames = 0;
    std::optional<double> _stepsPerSecond;
    std::vector<Track> _tracks;
    std::multimap<double, std::string> _events;
};

} // namespace veruvu
