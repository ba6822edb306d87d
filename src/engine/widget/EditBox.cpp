/*
 * Edits one line of text as a list of characters, with a selection between mark and caret. Edits
 * and caret moves go through replaceSelection and moveCaret, which end in refresh: it lays the
 * text out again, scrolls to the caret and restarts the blinking. Text still being composed stands
 * apart from the characters and is only spliced into the layout. Drawing and hit testing read that
 * layout, so it has to be up to date before either runs.
 */
#include "engine/widget/EditBox.h"

#include "base/Text.h"
#include "engine/core/Shell.h"
#include "engine/scene/Director.h"
#include "engine/widget/Label.h"

namespace veruvu {

namespace {

constexpr int kBlinkTag = 0xed17;
constexpr double kBlinkSeconds = 0.53;
constexpr double kCaretWidth = 2;
constexpr Color kSelection = Color::rgb(0xf0a020, 110);

} // namespace

EditBox::EditBox() {
    setTouchEnabled(true);
    refresh();
}

void EditBox::setText(std::string_view text) {
    // Selecting everything first makes the new text replace the old. Digits are not enforced here,
    // but the length limit is.
    _mark = 0;
    _caret = _characters.size();
    replaceSelection(text, false);
}

void EditBox::setPlaceholder(std::string text, Color color) {
    _placeholder = std::move(text);
    _placeholderColor = color;
    _placeholderBlock = TextBlock::make({{_placeholder, color}}, _style);
}

void EditBox::setStyle(TextStyle style) {
    _style = std::move(style);
    setPlaceholder(_placeholder);
    refresh();
}

void EditBox::setMasked(bool masked) {
    _masked = masked;
    refresh();
}

void EditBox::insertText(std::string_view typed) {
    const auto former = text();
    _composition.clear();
    replaceSelection(typed, _numeric);
    // Backspace at the start or a refused character changes nothing and so reports nothing.
    if (text() != former)
        notify(EditEvent::Changed);
}

void EditBox::setComposition(std::string_view text) {
    // Composing over a selection deletes it first, as typing would.
    if (!text.empty() && _mark != _caret)
        insertText({});
    _composition = text;
    refresh();
}

void EditBox::pressKey(EditKey key, bool selecting) {
    const auto [first, last] = std::minmax({_mark, _caret});
    // The caret is unsigned, so stepping left from 0 must not wrap round. Stepping right may
    // overshoot, since moveCaret limits it.
    const std::size_t before = _caret > 0 ? _caret - 1 : 0;
    const bool collapses = first != last && !selecting;
    switch (key) {
    case EditKey::Left:
        return moveCaret(collapses ? first : before, selecting);
    case EditKey::Right:
        return moveCaret(collapses ? last : _caret + 1, selecting);
    case EditKey::Home:
        return moveCaret(0, selecting);
    case EditKey::End:
        return moveCaret(_characters.size(), selecting);
    case EditKey::SelectAll:
        _mark = 0;
        return moveCaret(_characters.size(), true);
    case EditKey::Backspace:
    case EditKey::Delete:
        if (first == last)
            moveCaret(key == EditKey::Delete ? _caret + 1 : before, true);
        return insertText({});
    case EditKey::Copy:
    case EditKey::Cut:
        if (_masked || first == last)
            return;
        theShell->setClipboardText(slice(first, last));
        if (key == EditKey::Cut)
            insertText({});
        return;
    case EditKey::Paste:
        return insertText(theShell->clipboardText());
    case EditKey::Tab:
        return theDirector->input().focusNext();
    case EditKey::Return:
        theDirector->input().setFocus(nullptr);
        return notify(EditEvent::Return);
    }
}

void EditBox::onFocusChanged(bool focused) {
    // Set before moveCaret, because refresh scrolls and blinks only while editing.
    _editing = focused;
    _composition.clear();
    moveCaret(_characters.size(), false);
    notify(focused ? EditEvent::Began : EditEvent::Ended);
}

TouchClaim EditBox::onTouchBegan(const Touch& touch) {
    if (isEnabled()) {
        // The index is taken before the focus: gaining focus moves the caret to the end and may
        // scroll the text under the finger.
        const auto index = indexAt(touch.location);
        theDirector->input().setFocus(this);
        moveCaret(index, false);
    }
    return Widget::onTouchBegan(touch);
}

void EditBox::onTouchMoved(const Touch& touch) {
    if (_editing)
        moveCaret(indexAt(touch.location), true);
}

void EditBox::onExit() {
    if (_editing)
        theDirector->input().setFocus(nullptr);
}

std::string EditBox::slice(std::size_t begin, std::size_t end) const {
    std::string text;
    for (auto at = begin; at < end; ++at)
        text += _characters[at];
    return text;
}

std::string EditBox::displayed(std::size_t count) const {
    return _masked ? join(std::vector<std::string>(count, "•"), "") : slice(0, count);
}

Rect EditBox::field() const {
    return {_padding.left, 0, size().width - _padding.left - _padding.right, size().height};
}

double EditBox::textLeft() const {
    // Text wider than the field leaves no room, and then only the scroll places it. With 100 to
    // spare, End starts at 100 and Centre at 50.
    const double room = std::max(field().width - kCaretWidth - _block->naturalSize().width, 0.0);
    return field().x - _scroll +
           (_style.align == Align::Start ? 0
            : _style.align == Align::End ? room
                                         : room / 2);
}

double EditBox::xOf(std::size_t index) const {
    // Offsets count bytes of the shown text. With "ab", the caret at 1 and "xy" being composed,
    // index 1 lies at byte 3, after the composition, and index 0 at byte 0.
    return _block->xOfOffset(displayed(index).size() + (index >= _caret ? _composition.size() : 0));
}

Rect EditBox::caretRect() const {
    const double height = _style.fontSize * 1.2;
    return {textLeft() + xOf(_caret), (size().height - height) / 2, kCaretWidth, height};
}

std::size_t EditBox::indexAt(Vec2 worldPoint) const {
    const double x = convertToNode(worldPoint).x - textLeft();
    std::size_t index = 0;
    // A point goes to the nearer edge of a character: past its middle, the caret lands behind it.
    while (index < _characters.size() && x > (xOf(index) + xOf(index + 1)) / 2)
        ++index;
    return index;
}

void EditBox::moveCaret(std::size_t index, bool selecting) {
    _caret = std::min(index, _characters.size());
    if (!selecting)
        _mark = _caret;
    refresh();
}

void EditBox::replaceSelection(std::string_view text, bool digitsOnly) {
    const auto [first, last] = std::minmax({_mark, _caret});
    auto at = _characters.erase(_characters.begin() + first, _characters.begin() + last);
    for (const auto character : characters(text)) {
        // The limit counts the characters that stay: with a limit of 5, pasting "xyz" after "abcd"
        // gives "abcdx".
        if (_maxLength > 0 && std::ssize(_characters) >= _maxLength)
            break;
        // The cast matters where char is signed: the bytes of non-ASCII characters would be
        // negative there and pass for control characters.
        const bool isControl = static_cast<unsigned char>(character.front()) < ' ' || character == "\x7f";
        if (!isControl && (!digitsOnly || isDigits(character)))
            at = std::next(_characters.emplace(at, character));
    }
    moveCaret(at - _characters.begin(), false);
}

void EditBox::refresh() {
    TextStyle style = _style;
    style.align = Align::Start;
    _block = TextBlock::make(shownText().insert(displayed(_caret).size(), _composition), style);

    const double view = std::max(field().width - kCaretWidth, 0.0);
    const double caret = xOf(_caret);
    // The inner clamp keeps the caret in view, the outer one leaves no gap at the ends. With a
    // view of 100, a text of 150 and the caret at 130, a scroll of 0 becomes 30.
    _scroll = _editing ? std::clamp(std::clamp(_scroll, caret - view, caret), 0.0,
                                    std::max(_block->naturalSize().width - view, 0.0))
                       : 0;

    // Starting over keeps the caret lit right after each move.
    stopActionByTag(kBlinkTag);
    _caretLit = _editing;
    if (_editing)
        runAction(act::every(kBlinkSeconds, [this] { _caretLit = !_caretLit; }), kBlinkTag);
}

void EditBox::notify(EditEvent event) const {
    // The loop runs over a copy, so a listener may add another.
    for (const auto& listener : std::vector(_listeners))
        listener(event);
}

void EditBox::draw(Canvas& canvas) const {
    Widget::draw(canvas);
    Canvas inside = canvas.clipped(field());
    const Rect caret = caretRect();
    const auto [first, last] = std::minmax({_mark, _caret});
    inside.fill({textLeft() + xOf(first), caret.y, xOf(last) - xOf(first), caret.height}, kSelection);
    if (_characters.empty() && _composition.empty())
        drawText(inside, _placeholderBlock, field(), _style.align);
    else
        drawText(inside, _block, {textLeft(), 0, _block->naturalSize().width, size().height});

    // The width of the composed text, which gets an underline; it is 0 when nothing is composed.
    const double composing = caret.x - textLeft() - _block->xOfOffset(displayed(_caret).size());
    inside.fill({caret.x - composing, caret.y, composing, kCaretWidth}, _style.color.front());
    if (_caretLit)
        inside.fill(caret, _style.color.front());
}

} // namespace veruvu
