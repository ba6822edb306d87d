/*
 * Draws a button from its state at the moment of drawing: the state picks a look, a tint and a
 * title colour, with the background standing in where the state has no look. The title is laid out
 * when first drawn and kept until its text, style or colour changes. A check box builds on this by
 * flipping its selection on a tap.
 */
#include "engine/widget/Button.h"

#include "engine/graphics/Textures.h"
#include "engine/widget/Label.h"

namespace veruvu {

namespace {

constexpr Color kPressedTint = Color::rgb(0xcfcfcf);
constexpr Color kHoverTint = Color::rgb(0xf0f0f0);

} // namespace

void Button::loadTextureNormal(std::string_view path) {
    if (auto image = theTextures->get(path))
        setBackground(std::move(image));
    // A size given before the picture is loaded stays.
    if (size().empty())
        useNaturalSize();
}

void Button::useNaturalSize() {
    if (background() && !background()->naturalSize().empty())
        setSize(background()->naturalSize());
}

void Button::setTitle(std::string_view title) {
    _title = title;
    _drawnTitle = {};
}

void Button::setTitleStyle(TextStyle style) {
    _style = std::move(style);
    _drawnTitle = {};
}

// The kept title needs no reset here, since titleIn compares the colour it was made for.
void Button::setDisabledColor(Color color) {
    _disabledColor = color;
}

void Button::setSelectedColor(Color color) {
    _selectedColor = color;
}

// No colour means that of the style. One title is kept at a time, so going from normal to selected
// lays it out anew if the colours differ, while further draws in the same state reuse it.
const TextBlockPtr& Button::titleIn(std::optional<Color> color) const {
    if (!_drawnTitle.first || _drawnTitle.second != color) {
        TextStyle style = _style;
        if (color)
            style.color = {*color};
        _drawnTitle = {TextBlock::make(_title, style), color};
    }
    return _drawnTitle.first;
}

void Button::draw(Canvas& canvas) const {
    // Being selected outranks being disabled, for the look and the title colour alike.
    const bool looksDisabled = !isEnabled() && !_selected;
    const DrawablePtr stateLook = _selected       ? _selectedLook
                                  : looksDisabled ? _disabledLook
                                  : isPressed()   ? _pressedLook
                                                  : nullptr;
    // The darker tint shows a press only where no pressed look does; a selected button held down
    // is darkened too, unless both looks are the same drawable.
    const bool hasPressedLook = stateLook && stateLook == _pressedLook;
    const Color tint = isPressed() && !hasPressedLook ? kPressedTint
                       : isHovered() && isEnabled()   ? kHoverTint
                                                      : kWhite;

    // Shifts the background and the title together.
    Canvas sunk = canvas.transformed(Transform::translation(contentOffset()));
    sunk.draw(stateLook ? stateLook : background(), bounds(), tint, looksDisabled && !stateLook);
    if (_title.empty())
        return;
    const Rect box{_padding.left, _padding.bottom, size().width - _padding.left - _padding.right,
                   size().height - _padding.bottom - _padding.top};
    drawText(sunk,
             titleIn(_selected       ? _selectedColor
                     : looksDisabled ? _disabledColor
                                     : std::nullopt),
             box, _style.align);
}

void CheckBox::tapped(const Touch&) {
    setSelected(!isSelected());
    // The state changes first, so the handler sees the new one; it is called through a copy, which
    // lasts even if the call replaces _onChange.
    if (const auto handler = _onChange)
        handler(isSelected());
}

} // namespace veruvu
