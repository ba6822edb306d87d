#pragma once

#include "engine/graphics/TextBlock.h"
#include "engine/input/Input.h"
#include "engine/widget/Widget.h"

namespace veruvu {

enum class EditEvent { Began, Changed, Ended, Return };

/// A single line of text to type in. Return reports `Ended` and then `Return`.
class EditBox final : public Widget, public TextInput {
public:
    EditBox();

    std::string text() const { return slice(0, _characters.size()); }
    /// Fires no event.
    void setText(std::string_view text);
    void setPlaceholder(std::string text, Color color);
    void setPlaceholder(std::string text) { setPlaceholder(std::move(text), _placeholderColor); }
    void setStyle(TextStyle style);
    void setPadding(Insets padding) { _padding = padding; }
    /// In characters; 0 is no limit.
    void setMaxLength(int length) { _maxLength = length; }
    /// Shows dots, and lets nothing be copied.
    void setMasked(bool masked);
    /// Lets the player type digits only.
    void setNumeric(bool numeric) { _numeric = numeric; }

    bool isEditing() const { return _editing; }
    /// Adds a listener; a box may have several.
    void onEdit(std::function<void(EditEvent)> listener) { _listeners.push_back(std::move(listener)); }
    std::string shownText() const override { return displayed(_characters.size()); }

    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    void pressKey(EditKey key, bool selecting) override;
    Rect caretBox() const override { return toWorld()(caretRect()); }
    bool wantsInputMethod() const override { return !_masked && !_numeric; }
    void onFocusChanged(bool focused) override;

private:
    void draw(Canvas& canvas) const override;
    TouchClaim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onExit() override;
    NodePtr copy() const override { return std::make_shared<EditBox>(*this); }

    std::string slice(std::size_t begin, std::size_t end) const;
    std::string displayed(std::size_t count) const;
    Rect field() const;
    Rect caretRect() const;
    double textLeft() const;
    double xOf(std::size_t index) const;
    std::size_t indexAt(Vec2 worldPoint) const;
    void moveCaret(std::size_t index, bool selecting);
    void replaceSelection(std::string_view text, bool digitsOnly);
    void refresh();
    void notify(EditEvent event) const;

    std::vector<std::string> _characters;
    /// The selection lies between the mark and the caret.
    std::size_t _caret = 0;
    std::size_t _mark = 0;
    std::string _composition;
    std::string _placeholder;
    Color _placeholderColor = Color::rgb(0x999999);
    TextStyle _style{.align = Align::Start};
    Insets _padding;
    TextBlockPtr _block;
    TextBlockPtr _placeholderBlock;
    double _scroll = 0;
    int _maxLength = 0;
    bool _masked = false;
    bool _numeric = false;
    bool _editing = false;
    bool _caretLit = false;
    std::vector<std::function<void(EditEvent)>> _listeners;
};

} // namespace veruvu
