/*
 * Lays a text out in a block and keeps the label's size in step with it. Setters that affect the
 * layout end in refresh, which builds the block and sets the size. When the size of a wrapping
 * label changes, onSizeChanged wraps the text again, but only if the width is new. Drawing scales
 * a text that is too wide down to its box.
 */
#include "engine/widget/Label.h"

namespace veruvu {

namespace {

double offsetFor(Align align, double room) {
    return align == Align::Start ? 0 : align == Align::End ? room : room / 2;
}

} // namespace

void drawText(Canvas& canvas, const TextBlockPtr& text, const Rect& box, Align horizontal, Align vertical,
              Color tint) {
    if (!text || text->naturalSize().empty())
        return;
    const Size natural = text->naturalSize();
    // Only the width limits the scale: a 200 by 40 text in a box 100 wide is drawn 100 by 20, but
    // one that is too high sticks out.
    const double factor = std::min(box.width / natural.width, 1.0);
    const Size shown{natural.width * factor, natural.height * factor};
    canvas.draw(text,
                {box.x + offsetFor(horizontal, box.width - shown.width),
                 box.top() - shown.height - offsetFor(vertical, box.height - shown.height), shown.width,
                 shown.height},
                tint);
}

Label::Label(std::string text, TextStyle style) : _text(std::move(text)), _style(std::move(style)) {
    refresh();
}

void Label::setText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    refresh();
}

void Label::setStyle(TextStyle style) {
    _style = std::move(style);
    refresh();
}

void Label::setTextColor(Color color) {
    _style.color = {color};
    refresh();
}

void Label::setWrapping(double width, std::optional<double> height) {
    // Stored before setSize, so that onSizeChanged finds the width unchanged and does not lay the
    // text out an extra time.
    _wrapWidth = width;
    _fixedHeight = height.has_value();
    setSize({width, height.value_or(size().height)});
    refresh();
}

void Label::setMaxWidth(double width) {
    _maxWidth = width;
    refresh();
}

void Label::onSizeChanged() {
    if (!_wrapWidth || *_wrapWidth == size().width)
        return;
    _wrapWidth = size().width;
    refresh();
}

void Label::refresh() {
    // From the constructor this lays out the plain text, which is right: a kind with its own spans starts
    // empty. NOLINTNEXTLINE(clang-analyzer-optin.cplusplus.VirtualCall)
    _block = TextBlock::make(spans(), _style, _wrapWidth.value_or(0));
    const Size text = textSize();
    setSize({_wrapWidth.value_or(std::min(text.width, _maxWidth.value_or(text.width))),
             _fixedHeight ? size().height : text.height});
}

void Label::draw(Canvas& canvas) const {
    Widget::draw(canvas);
    drawText(canvas, _block, bounds(), _style.align, _verticalAlign);
}

} // namespace veruvu
