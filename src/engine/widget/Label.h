#pragma once

#include "engine/graphics/TextBlock.h"
#include "engine/widget/Widget.h"

namespace veruvu {

/// Draws a text at its own size inside a box; one that is too wide is scaled down.
void drawText(Canvas& canvas, const TextBlockPtr& text, const Rect& box, Align horizontal = Align::Centre,
              Align vertical = Align::Centre, Color tint = kWhite);

/// A plain text. It takes the size of the text, unless it is given a box to wrap in.
class Label : public Widget {
public:
    explicit Label(std::string text = {}, TextStyle style = {});

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    void setNumber(std::int64_t number) { setText(std::to_string(number)); }
    const TextStyle& style() const { return _style; }
    void setStyle(TextStyle style);
    void setTextColor(Color color);

    /// Keeps the width and wraps the text in it. Without a height, the label is as high as its lines.
    void setWrapping(double width, std::optional<double> height = {});
    /// Where the lines stand in a box of fixed height.
    void setVerticalAlign(Align align) { _verticalAlign = align; }
    /// A text that does not wrap is scaled down to stay within this width.
    void setMaxWidth(double width);
    std::optional<double> maxWidth() const { return _maxWidth; }

    /// The size of the lines alone.
    Size textSize() const { return _block->naturalSize(); }
    std::string shownText() const override { return _text; }

protected:
    virtual std::vector<TextSpan> spans() const { return {{_text}}; }
    const TextBlock& block() const { return *_block; }

    void draw(Canvas& canvas) const override;
    void onSizeChanged() override;
    NodePtr copy() const override { return std::make_shared<Label>(*this); }

private:
    void refresh();

    std::string _text;
    TextStyle _style;
    TextBlockPtr _block;
    std::optional<double> _wrapWidth;
    std::optional<double> _maxWidth;
    bool _fixedHeight = false;
    Align _verticalAlign = Align::Centre;
};

} // namespace veruvu
