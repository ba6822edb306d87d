#pragma once

#include "engine/graphics/Drawable.h"

#include <string>
#include <string_view>

namespace veruvu {

enum class Align { Start, Centre, End };

/// How a text looks.
struct TextStyle {
    double fontSize = 24;
    bool bold = false;
    bool serif = false;
    Gradient color{kWhite};
    Color outline = kTransparent;
    double outlineWidth = 0;
    bool underline = false;
    /// The distance between lines; 0 takes it from the font size.
    double lineHeight = 0;
    Align align = Align::Centre;

    bool operator==(const TextStyle&) const = default;
};

/// A run of text that may differ from the block's style.
struct TextSpan {
    std::string text;
    std::optional<Color> color;
    std::optional<double> fontSize;
    bool bold = false;
    /// Where a tap on the run leads; a link is underlined.
    std::string link;
};

/// A text that has been measured and broken into lines.
class TextBlock : public Drawable {
public:
    /// More characters than any screen shows, even scrolled for a while; a longer text is laid out that
    /// far, and ends in an ellipsis.
    static constexpr std::size_t kMostCharacters = 8192;
    /// Letters larger than any screen could show; a larger size is laid out at this one.
    static constexpr double kLargestFontSize = 1000;

    /// Lines wrap at `wrapWidth`, unless it is 0, and at every "\n".
    static std::shared_ptr<const TextBlock> make(std::vector<TextSpan> spans, const TextStyle& style,
                                                 double wrapWidth = 0);
    static std::shared_ptr<const TextBlock> make(std::string text, const TextStyle& style,
                                                 double wrapWidth = 0);

    /// The caret position before the character that starts at a byte offset.
    virtual double xOfOffset(std::size_t offset) const = 0;
    /// The link under a point, origin bottom left; empty where there is none.
    virtual std::string linkAt(Vec2 point) const = 0;
};

using TextBlockPtr = std::shared_ptr<const TextBlock>;

} // namespace veruvu
