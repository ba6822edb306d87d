#pragma once

#include "engine/widget/Widget.h"

namespace veruvu {

/// A number drawn from a picture that holds one row of equal cells, for consecutive characters.
class AtlasLabel final : public Widget {
public:
    void setAtlas(std::string_view path, Size cell, char firstCharacter);
    const std::string& text() const { return _text; }
    /// Characters that the atlas lacks leave a gap.
    void setText(std::string_view text);
    void setNumber(std::int64_t number) { setText(std::to_string(number)); }
    std::string shownText() const override { return _text; }

private:
    void draw(Canvas& canvas) const override;
    NodePtr copy() const override { return std::make_shared<AtlasLabel>(*this); }

    std::vector<DrawablePtr> _glyphs;
    Size _cell;
    char _first = '0';
    std::string _text;
};

} // namespace veruvu
