/*
 * Parses the string attributes of one layout element into numbers, lengths, colours and whole
 * style structures. Every getter ends up in text(), which records the key as read, and
 * requireAllRead later compares that record with what the element holds. It therefore has to be
 * called after all the getters that matter. An absent attribute gives an empty optional, which the
 * structure builders replace by a default, while a malformed one throws with its key and the
 * offending text.
 */
#include "engine/layout/Attributes.h"

#include "base/Text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace veruvu {

namespace {

[[noreturn]] void reject(std::string_view key, std::string_view value) {
    throw std::runtime_error(fmt::format("{} cannot be \"{}\"", key, value));
}

// The comparison yields 0 or 1 as the offset, so one leading plus is dropped; this lets "50%+40"
// work as well as "50%-40".
double toNumber(std::string_view key, std::string_view word) {
    if (const auto number = parseNumber(word.substr(word.starts_with('+'))))
        return *number;
    reject(key, word);
}

Color toColor(std::string_view key, std::string_view word) {
    std::uint32_t value = 0;
    const char* end = word.data() + word.size();
    // Parsing has to stop exactly at the end, which turns down "#12345g". Eight digits just fill
    // the 32 bits, with alpha in the lowest byte: "#ff800080" splits into 0xff8000 and 0x80.
    if (!word.starts_with('#') || (word.size() != 7 && word.size() != 9) ||
        std::from_chars(word.data() + 1, end, value, 16).ptr != end)
        reject(key, word);
    return word.size() == 7 ? Color::rgb(value) : Color::rgb(value >> 8, value & 0xff);
}

} // namespace

void Attributes::addDefaults(const XmlElement::Attributes& defaults) {
    // Insertion leaves existing keys alone, so the element's own values win, and so do defaults
    // added earlier. Only keys that were really added count as read; an own attribute must still
    // be asked for.
    for (const auto& entry : defaults)
        if (_values.insert(entry).second)
            _read.insert(entry.first);
}

void Attributes::requireAllRead() const {
    for (const auto& [key, value] : _values)
        if (!_read.contains(key))
            throw std::runtime_error(fmt::format("the attribute {} has no meaning here", key));
}

std::optional<std::string> Attributes::text(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end())
        return std::nullopt;
    _read.insert(found->first);
    // A backslash followed by the letter n in the file becomes a real line break.
    return replaceAll(found->second, "\\n", "\n");
}

std::vector<double> Attributes::numbers(std::string_view key) {
    std::vector<double> values;
    for (const auto& word : splitWords(text(key).value_or("")))
        values.push_back(toNumber(key, word));
    return values;
}

std::optional<double> Attributes::number(std::string_view key) {
    return has(key) ? std::optional(toNumber(key, *text(key))) : std::nullopt;
}

std::optional<int> Attributes::whole(std::string_view key) {
    const auto value = number(key);
    if (!value)
        return std::nullopt;
    // Written as a negated range test so that NaN fails it too. The range is settled before the
    // cast below, which would be undefined for a value that an int cannot hold; "2.5" is then
    // turned down by the truncation test.
    if (!(*value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max()) ||
        std::trunc(*value) != *value)
        reject(key, *text(key));
    return static_cast<int>(*value);
}

std::optional<bool> Attributes::flag(std::string_view key) {
    // The test for presence keeps a missing flag unset; comparing an empty choice with 1 would
    // make it false.
    return has(key) ? std::optional(choice(key, {"false", "true"}) == 1) : std::nullopt;
}

std::optional<Vec2> Attributes::pair(std::string_view key) {
    const auto values = numbers(key);
    return values.empty() ? std::nullopt : std::optional(Vec2{values.front(), values.back()});
}

std::optional<Insets> Attributes::insets(std::string_view key) {
    const auto values = numbers(key);
    // Wraps round the list, so "10 20" gives 10, 20, 10, 20 and a single number serves all four
    // sides. It must not be called on an empty list, where it would divide by zero.
    const auto at = [&](std::size_t side) { return values[side % values.size()]; };
    return values.empty() ? std::nullopt : std::optional(Insets{at(0), at(1), at(2), at(3)});
}

std::optional<Length> Attributes::length(std::string_view key) {
    const auto value = text(key);
    if (!value)
        return std::nullopt;
    const auto parts = split(*value, "%");
    if (parts.size() == 1)
        return Length{0, toNumber(key, parts[0])};
    // The first part is a fraction and the second an offset: "50%-40" becomes 0.5 and -40, and
    // "50%" leaves an empty second part, which counts as 0.
    return Length{toNumber(key, parts[0]) / 100, parts[1].empty() ? 0 : toNumber(key, parts[1])};
}

std::optional<Color> Attributes::color(std::string_view key) {
    return has(key) ? std::optional(toColor(key, *text(key))) : std::nullopt;
}

std::optional<Gradient> Attributes::gradient(std::string_view key) {
    Gradient colors;
    for (const auto& word : splitWords(text(key).value_or("")))
        colors.push_back(toColor(key, word));
    return colors.empty() ? std::nullopt : std::optional(colors);
}

std::optional<Align> Attributes::align(std::string_view key) {
    const auto index = choice(key, {"left", "top", "centre", "center", "right", "bottom"});
    // The names stand in pairs of equal meaning, so halving the index gives 0, 1 or 2: "center" is
    // at 3 and gives 1. The order of the list has to match the values of Align.
    return index ? std::optional(static_cast<Align>(*index / 2)) : std::nullopt;
}

std::optional<int> Attributes::choice(std::string_view key, std::initializer_list<std::string_view> choices) {
    const auto value = text(key);
    if (!value)
        return std::nullopt;
    const auto found = std::ranges::find(choices, *value);
    if (found == choices.end())
        reject(key, *value);
    return found - choices.begin();
}

Placement Attributes::placement() {
    constexpr Length kMiddle{0.5};
    Placement placement{{length("left"), length("right"), length("x").value_or(kMiddle), length("w")},
                        {length("bottom"), length("top"), length("y").value_or(kMiddle), length("h")}};
    // The shorthands only fill gaps, so "w" wins over "size", and "left" over "margin": a margin
    // of 10 with left at 20 gives 20 before and 10 after.
    if (const auto size = pair("size")) {
        placement.horizontal.extent = placement.horizontal.extent.value_or(Length{0, size->x});
        placement.vertical.extent = placement.vertical.extent.value_or(Length{0, size->y});
    }
    if (const auto margin = insets("margin")) {
        const auto edge = [](std::optional<Length>& given, double fallback) {
            given = given.value_or(Length{0, fallback});
        };
        edge(placement.horizontal.before, margin->left);
        edge(placement.horizontal.after, margin->right);
        edge(placement.vertical.before, margin->bottom);
        edge(placement.vertical.after, margin->top);
    }
    return placement;
}

TextStyle Attributes::textStyle() {
    const TextStyle plain;
    return {.fontSize = number("fontSize").value_or(plain.fontSize),
            .bold = flag("bold").value_or(false),
            .serif = flag("serif").value_or(false),
            .color = gradient("color").value_or(plain.color),
            .outline = color("outline").value_or(kTransparent),
            .outlineWidth = number("outlineWidth").value_or(0),
            .underline = flag("underline").value_or(false),
            .lineHeight = number("lineHeight").value_or(0),
            .align = align("align").value_or(plain.align)};
}

Shape Attributes::shape() {
    constexpr double kUsualStrokeWidth = 2;
    return {.fill = gradient("fill").value_or(Gradient{}),
            .radial = flag("radial").value_or(false),
            .radius = number("radius").value_or(0),
            .stroke = color("stroke").value_or(kTransparent),
            .strokeWidth = number("strokeWidth").value_or(has("stroke") ? kUsualStrokeWidth : 0),
            .inset = insets("inset").value_or(Insets{}),
            .shadow = number("shadow").value_or(0)};
}

} // namespace veruvu
