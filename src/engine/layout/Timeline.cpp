/*
 * Reads key-frame tracks and events from XML and works out the state of the nodes at a given
 * frame. Tracks keep their keys sorted by frame, and every lookup starts from the first key after
 * the frame asked for. The object is not changed after construction: the player remembers the
 * current frame and passes the former one in, as horizontal and vertical offsets are applied as
 * differences.
 */
#include "engine/layout/Timeline.h"

#include "base/Text.h"
#include "engine/layout/Attributes.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace veruvu {

namespace {

// In the order of the `ease` words in the constructor, which index this array: cubicOut is word 2
// and entry 2.
constexpr std::array<Easing, 7> kEasings{ease::linear,     ease::cubicIn,       ease::cubicOut,
                                         ease::cubicInOut, ease::exponentialIn, ease::exponentialOut,
                                         ease::sineInOut};

std::map<double, double> parseKeys(std::string_view text) {
    std::map<double, double> keys;
    for (const auto& key : splitWords(text)) {
        const auto parts = split(key, ":");
        // "0:0 30:255" gives 0 at frame 0 and 255 at frame 30. Keys may come in any order; of two
        // for the same frame the later one counts. Text that is no number throws.
        keys[parseNumber(parts.front()).value()] = parseNumber(parts.back()).value();
    }
    // `valueAt` relies on there being at least one key.
    if (keys.empty())
        throw std::runtime_error("a track has no keys");
    return keys;
}

} // namespace

Timeline::Timeline(const XmlElement& element) {
    Attributes own(element.attributes);
    _frames = own.number("frames").value();
    _stepsPerSecond = own.number("steps");
    // Written as a negation so that a NaN, which fails both comparisons, is refused too.
    if (_stepsPerSecond && !(*_stepsPerSecond > 0 && *_stepsPerSecond <= kFramesPerSecond))
        throw std::runtime_error("a timeline's steps must be above 0 and at most 60 a second");
    for (const auto& child : element.children) {
        Attributes attributes(child.attributes);
        if (child.name == "Event") {
            _events.emplace(attributes.number("frame").value(), attributes.text("name").value());
        } else {
            const auto property = attributes.choice(
                "property", {"x", "y", "scale", "scaleX", "scaleY", "rotation", "opacity", "visible"});
            const auto easing = attributes.choice("ease", {"linear", "cubicIn", "cubicOut", "cubicInOut",
                                                           "exponentialIn", "exponentialOut", "sineInOut"});
            // The list of property words must keep the order of `Property`, as the position is
            // cast. Without `ease` the track is linear.
            _tracks.push_back({attributes.text("node").value(), static_cast<Property>(property.value()),
                               kEasings.at(easing.value_or(0)), parseKeys(attributes.text("keys").value())});
        }
        attributes.requireAllRead();
    }
}

double Timeline::Track::valueAt(double frame) const {
    // The first key strictly after the frame, so a frame that falls on a key takes that key's
    // value.
    const auto next = keys.upper_bound(frame);
    if (next == keys.begin())
        return next->second;
    const auto last = std::prev(next);
    if (next == keys.end() || property == Property::Visible)
        return last->second;
    // With keys 0:0 and 30:100, frame 15 is halfway, and a linear track gives 50. The divisor
    // cannot be 0, since the keys of a map differ.
    return std::lerp(last->second, next->second, easing((frame - last->first) / (next->first - last->first)));
}

void Timeline::apply(Node& root, double frame, std::optional<double> former) const {
    for (const auto& track : _tracks) {
        Node& node = root.find(track.node);
        const double value = track.valueAt(frame);
        // Going from 10 at the former frame to 16 moves the node by 6, which keeps its laid-out
        // position and other moves. `former` must be the frame last applied, or the offset drifts;
        // without one the whole value is added.
        const double change = value - (former ? track.valueAt(*former) : 0);
        switch (track.property) {
        case Property::X:
            node.setX(node.position().x + change);
            break;
        case Property::Y:
            node.setY(node.position().y + change);
            break;
        case Property::Scale:
            node.setScale(value);
            break;
        case Property::ScaleX:
            node.setScale(value, node.scale().y);
            break;
        case Property::ScaleY:
            node.setScale(node.scale().x, value);
            break;
        case Property::Rotation:
            node.setRotation(value);
            break;
        case Property::Opacity:
            node.setOpacity(static_cast<int>(std::clamp(value, 0.0, 255.0)));
            break;
        case Property::Visible:
            node.setVisible(value != 0);
            break;
        }
    }
}

double Timeline::stillUntil(double frame) const {
    double until = _frames;
    if (const auto event = _events.upper_bound(frame); event != _events.end())
        until = std::min(until, event->first);
    for (const auto& track : _tracks) {
        const auto next = track.keys.upper_bound(frame);
        if (next == track.keys.end())
            continue;
        // Before the first key its value holds; a visibility changes only at a key.
        const bool holds = next == track.keys.begin() || track.property == Property::Visible ||
                           std::prev(next)->second == next->second;
        if (!holds)
            return frame;
        until = std::min(until, next->first);
    }
    // With 120 frames and the keys 0:0, 30:0 and 60:1, frame 10 gives 30: the first two values are
    // equal, and motion starts at the second.
    return until;
}

std::vector<std::string> Timeline::eventsBetween(double after, double upTo) const {
    std::vector<std::string> names;
    // An event on `after` is left out and one on `upTo` is included, so adjoining spans report
    // each event once. Events on the same frame keep their order in the file.
    for (auto event = _events.upper_bound(after); event != _events.end() && event->first <= upTo; ++event)
        names.push_back(event->second);
    return names;
}

} // namespace veruvu
