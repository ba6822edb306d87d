#pragma once

#include "engine/graphics/TextBlock.h"
#include "engine/widget/Widget.h"

namespace veruvu {

/// A background and a title that answer a press. The widget's background is the normal look; where no
/// other is given, the pressed look is that one darkened and the disabled look is that one in grey.
class Button : public Widget {
public:
    Button() { setTouchEnabled(true); }

    /// A button that has no size yet takes the picture's.
    void loadTextureNormal(std::string_view path);
    void useNaturalSize();
    void setPressedLook(DrawablePtr look) { _pressedLook = std::move(look); }
    void setDisabledLook(DrawablePtr look) { _disabledLook = std::move(look); }

    const std::string& title() const { return _title; }
    void setTitle(std::string_view title);
    void setTitleStyle(TextStyle style);
    /// The title's colour while the button is disabled.
    void setDisabledColor(Color color);
    void setTitlePadding(Insets padding) { _padding = padding; }

    /// A selected button, such as the current tab, shows its selected look whether or not it is enabled.
    bool isSelected() const { return _selected; }
    void setSelected(bool selected) { _selected = selected; }
    void setSelectedLook(DrawablePtr look) { _selectedLook = std::move(look); }
    void setSelectedColor(Color color);

    std::string shownText() const override { return _title; }

protected:
    void draw(Canvas& canvas) const override;
    /// The children sink with a press.
    Vec2 contentOffset() const override { return {0, isPressed() ? -2.0 : 0.0}; }
    NodePtr copy() const override { return std::make_shared<Button>(*this); }

private:
    const TextBlockPtr& titleIn(std::optional<Color> color) const;

    DrawablePtr _pressedLook;
    DrawablePtr _disabledLook;
    DrawablePtr _selectedLook;
    std::string _title;
    TextStyle _style;
    std::optional<Color> _disabledColor;
    std::optional<Color> _selectedColor;
    Insets _padding;
    bool _selected = false;
    /// The title as it was last drawn, and in which colour.
    mutable std::pair<TextBlockPtr, std::optional<Color>> _drawnTitle;
};

/// A button that switches between selected and not. Setting it from code fires no event.
class CheckBox final : public Button {
public:
    void onChange(std::function<void(bool selected)> handler) { _onChange = std::move(handler); }
    bool isWired() const override { return _onChange || Button::isWired(); }

private:
    void tapped(const Touch&) override;
    NodePtr copy() const override { return std::make_shared<CheckBox>(*this); }

    std::function<void(bool)> _onChange;
};

} // namespace veruvu
