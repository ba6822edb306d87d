/*
 * Cuts a picture into glyphs from left to right and draws a text by each character's distance from
 * the first one.
 */
#include "engine/widget/AtlasLabel.h"

#include "engine/graphics/Textures.h"

namespace veruvu {

void AtlasLabel::setAtlas(std::string_view path, Size cell, char firstCharacter) {
    _cell = cell;
    _first = firstCharacter;
    _glyphs.clear();
    const auto atlas = theTextures->get(path);
    // A cell of no width would never move x on, so an empty one yields no glyphs.
    for (double x = 0; atlas && !cell.empty() && x < atlas->naturalSize().width; x += cell.width)
        _glyphs.push_back(atlas->cut({x, 0, cell.width, cell.height}));
    // The width depends on the new cell, so the size is worked out again.
    setText(std::string(_text));
}

void AtlasLabel::setText(std::string_view text) {
    _text = text;
    setSize({_cell.width * static_cast<double>(_text.size()), _cell.height});
}

void AtlasLabel::draw(Canvas& canvas) const {
    Rect box = Rect::of(_cell);
    for (const char character : _text) {
        // With '0' as the first character, '7' takes index 7, the eighth cell.
        if (const int index = character - _first; index >= 0 && index < std::ssize(_glyphs))
            canvas.draw(_glyphs[index], box);
        box.x += _cell.width;
    }
}

} // namespace veruvu
