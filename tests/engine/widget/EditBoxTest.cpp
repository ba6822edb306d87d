/*
 * Drives an edit box through touches, editing keys, typed text and input method compositions.
 * After each step the tests compare its text, the shown text, the clipboard or the keyboard focus.
 * The fixture turns the box's events into words in a journal, so a test can compare their whole
 * order at once; it clears the journal between scenarios.
 */
#include "engine/widget/EditBox.h"

#include "engine/Stage.h"

namespace veruvu::testing {

namespace {

std::string nameOf(EditEvent event) {
    switch (event) {
    case EditEvent::Began:
        return "began";
    case EditEvent::Changed:
        return "changed";
    case EditEvent::Ended:
        return "ended";
    case EditEvent::Return:
        return "return";
    }
    // Reached by a value outside the enumerators alone. Without a default case, compilers can warn
    // when an event is added and not named here.
    return "?";
}

} // namespace

class EditBoxes : public Stage {
protected:
    EditBoxes() : box(scene().add<EditBox>()) {
        box.setAnchor({0, 0});
        box.setPosition({100, 100});
        box.setSize({300, 50});
        box.onEdit([this](EditEvent event) { journal.push_back(nameOf(event)); });
    }

    // The middle of the box: 100 + 300 / 2 and 100 + 50 / 2.
    void focus() { tap({250, 125}); }
    void keys(std::initializer_list<EditKey> pressed, bool selecting = false) {
        for (const EditKey key : pressed)
            box.pressKey(key, selecting);
    }

    // Belongs to the scene; the test that takes the box out of its parent does not touch it again.
    EditBox& box;
};

TEST_F(EditBoxes, EditsAtTheCaretAndOverTheSelection) {
    focus();
    ASSERT_EQ(input().focus(), &box);
    box.insertText("你好世界");
    // Moves the caret from the end to between "你好" and "世界", where the comma goes in.
    keys({EditKey::Left, EditKey::Left});
    box.insertText("，");
    EXPECT_EQ(box.text(), "你好，世界");
    keys({EditKey::Home});
    // From the start, two steps with selecting on cover "你好", which the cut moves to the
    // clipboard.
    keys({EditKey::Right, EditKey::Right}, true);
    box.pressKey(EditKey::Cut, false);
    EXPECT_EQ(shell.clipboard, "你好");
    EXPECT_EQ(box.text(), "，世界");
    keys({EditKey::End});
    box.pressKey(EditKey::Paste, false);
    // After the paste the text is "，世界你好". Backspace takes the last character, Delete the comma at
    // the front, leaving "世界你".
    keys({EditKey::Backspace, EditKey::Home, EditKey::Delete});
    EXPECT_EQ(box.text(), "世界你");
    keys({EditKey::SelectAll});
    box.insertText("a\tb\x7f");
    EXPECT_EQ(box.text(), "ab") << "control characters are dropped";
}

TEST_F(EditBoxes, CompositionShowsWithoutChangingTheTextUntilCommitted) {
    focus();
    box.insertText("ab");
    keys({EditKey::Left});
    box.setComposition("ni");
    EXPECT_EQ(box.text(), "ab");
    // The commit takes the place of the composition between "a" and "b"; none of the "ni" may stay
    // behind.
    box.insertText("你");
    EXPECT_EQ(box.text(), "a你b");
    keys({EditKey::SelectAll});
    box.setComposition("h");
    EXPECT_EQ(box.text(), "") << "composing replaces the selection";
    EXPECT_TRUE(box.wantsInputMethod());
}

TEST_F(EditBoxes, MaskedNumericAndLimitedModes) {
    struct Case {
        const char* what;
        std::function<void(EditBox&)> set;
        std::string typed;
        std::string text;
        std::string shown;
    };
    // The numeric case drops the full-width "３" along with letters and the space, as it is not an
    // ASCII digit. The limit counts characters, not bytes: the three that are kept take nine bytes
    // in UTF-8.
    const std::vector<Case> cases{
        {"masked", [](EditBox& b) { b.setMasked(true); }, "pw12", "pw12", "••••"},
        {"numeric", [](EditBox& b) { b.setNumeric(true); }, "1a2 ３b4", "124", "124"},
        {"limit in characters", [](EditBox& b) { b.setMaxLength(3); }, "中文输入法", "中文输", "中文输"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& other = scene().add<EditBox>();
        c.set(other);
        other.insertText(c.typed);
        EXPECT_EQ(other.text(), c.text);
        EXPECT_EQ(other.shownText(), c.shown);
    }

    box.setMasked(true);
    box.setText("secret");
    shell.clipboard = "kept";
    // Copy and cut are both tried with everything selected, so an unchanged clipboard shows that
    // neither wrote to it.
    keys({EditKey::SelectAll, EditKey::Copy, EditKey::Cut});
    EXPECT_EQ(shell.clipboard, "kept") << "a masked text cannot be copied";
    EXPECT_FALSE(box.wantsInputMethod());

    box.setMasked(false);
    box.setMaxLength(4);
    box.setText("");
    shell.clipboard = "123456";
    // A paste is held to the limit as typing is: the first four of six characters go in.
    box.pressKey(EditKey::Paste, false);
    EXPECT_EQ(box.text(), "1234");
}

TEST_F(EditBoxes, ReportsBeganChangedEndedAndReturn) {
    // Setting the text by code must leave no entry, so the journal starts with "began".
    box.setText("from code");
    focus();
    box.insertText("x");
    box.pressKey(EditKey::Return, false);
    // Return closes the editing before it is reported, so "ended" comes first and the focus is
    // gone.
    EXPECT_EQ(journal, (std::vector<std::string>{"began", "changed", "ended", "return"}));
    EXPECT_EQ(input().focus(), nullptr);

    journal.clear();
    focus();
    input().backKey();
    // The back key has already ended the editing; this touch elsewhere must not report a second
    // "ended".
    tap({1000, 700});
    EXPECT_EQ(journal, (std::vector<std::string>{"began", "ended"})) << "back takes the keyboard away";

    journal.clear();
    focus();
    tap({1000, 700});
    EXPECT_EQ(journal, (std::vector<std::string>{"began", "ended"})) << "a touch elsewhere does too";

    journal.clear();
    focus();
    // Leaving the scene must end the editing as any loss of focus does, or the input would go on
    // pointing at a box that is gone.
    box.removeFromParent();
    EXPECT_EQ(journal, (std::vector<std::string>{"began", "ended"}));
    EXPECT_EQ(input().focus(), nullptr);
}

TEST_F(EditBoxes, TabMovesTheKeyboardToTheNextBox) {
    auto& second = scene().add<EditBox>();
    second.setAnchor({0, 0});
    second.setPosition({100, 20});
    second.setSize({300, 50});
    focus();
    box.pressKey(EditKey::Tab, false);
    EXPECT_EQ(input().focus(), &second);
    // With two boxes, the second Tab wraps round to the first.
    second.pressKey(EditKey::Tab, false);
    EXPECT_EQ(input().focus(), &box);
}

} // namespace veruvu::testing
