#pragma once

#include "engine/graphics/TextBlock.h"
#include "engine/scene/Placement.h"
#include "engine/storage/Xml.h"

#include <set>

namespace veruvu {

/// Typed access to the attributes of a layout element. A malformed value throws.
class Attributes {
public:
    explicit Attributes(XmlElement::Attributes own) : _values(std::move(own)) {}

    /// Fills in what the element does not say itself, as from a style. Defaults may stay unread.
    void addDefaults(const XmlElement::Attributes& defaults);
    /// Throws for an attribute that nothing has asked for: most likely a typing mistake.
    void requireAllRead() const;

    bool has(std::string_view key) const { return _values.contains(key); }
    std::optional<std::string> text(std::string_view key);
    std::optional<double> number(std::string_view key);
    /// A whole number that an int holds.
    std::optional<int> whole(std::string_view key);
    std::optional<bool> flag(std::string_view key);
    /// "x y", or one number for both.
    std::optional<Vec2> pair(std::string_view key);
    /// "all", "vertical horizontal" or "top right bottom left".
    std::optional<Insets> insets(std::string_view key);
    /// "40", "50%" or "50%-40".
    std::optional<Length> length(std::string_view key);
    /// "#rrggbb" or "#rrggbbaa".
    std::optional<Color> color(std::string_view key);
    /// One colour or more.
    std::optional<Gradient> gradient(std::string_view key);
    /// "left" or "top", "centre", "right" or "bottom".
    std::optional<Align> align(std::string_view key);
    /// The position of the value among `choices`.
    std::optional<int> choice(std::string_view key, std::initializer_list<std::string_view> choices);

    Placement placement();
    TextStyle textStyle();
    /// From fill, radial, radius, stroke, strokeWidth, inset and shadow.
    Shape shape();

private:
    std::vector<double> numbers(std::string_view key);

    XmlElement::Attributes _values;
    std::set<std::string, std::less<>> _read;
};

} // namespace veruvu
