/*
 * Finds the panel's widgets, hangs taps on them and passes the chosen or typed line to the table
 * data. onMemberAsigned has to run before onLinkBtnCallBack and onNodeLoaded, because both
 * dereference the pointers it stores. A phrase or emoji row goes out through sendAndClose and
 * typed text through sendTyped, an emoji being a text line built by ChatConfig. Nothing sent is
 * added to the history here: showRecords reads it from ChatConfig, where HandleChatLayer appends
 * the lines that arrive.
 */
#include "vaz/game/view/chat/GameChatLayer.h"

#include "engine/core/Shell.h"
#include "engine/widget/Widgets.h"
#include "vaz/game/module/GameSound.h"
#include "vaz/game/view/TableAccess.h"
#include "vaz/game/view/chat/ChatConfig.h"

#include <fmt/core.h>

namespace veruvu::vaz {

namespace {

constexpr double kKeyboardSlideSeconds = 0.1;
// Rounds up so that a last, partly filled row still counts: 30 pictures at four per row give (30 +
// 3) / 4 = 8 rows.
constexpr int kEmojiRows =
    (ChatConfig::kEmojiCount + GameChatLayer::kEmojiPerRow - 1) / GameChatLayer::kEmojiPerRow;

// Without table data the line is silently dropped.
void send(std::string_view line) {
    if (auto* data = tableData())
        data->sendChat(line);
}

} // namespace

void GameChatLayer::onInit() {
    LayoutLayerBase::onInit();
    setResourceFilename(std::string(kLayout));
}

void GameChatLayer::onMemberAsigned() {
    auto& root = *m_rootNode;
    _node_center = &root.find("node_center");
    _panel_touch = &root.find("panel_touch");
    auto& centre = *_node_center;
    _btn_close = &centre.find<Button>("btn_close");
    // The order must match the Tab enum, whose values index _tabs. "chat" yields btn_chat,
    // btn_chat_1 and ListView_chat.
    constexpr std::string_view kNames[] = {"chat", "short", "emoji"};
    for (int tab = 0; tab < 3; ++tab) {
        const auto name = kNames[tab];
        _tabs[tab] = {&centre.find<Button>(fmt::format("btn_{}", name)),
                      &centre.find<Button>(fmt::format("btn_{}_1", name)),
                      &centre.find<ListView>(fmt::format("ListView_{}", name))};
    }
    _btn_records = &centre.find<Button>("btn_records");
    _btn_send = &centre.find<Button>("btn_send");
    _recordList = &centre.find<ListView>("ListView_records");
    _input = &centre.find<EditBox>("TextField_input");
    _input->setMaxLength(ChatConfig::kMaxInputLength);
    _input->setText("");
}

void GameChatLayer::onLinkBtnCallBack() {
    _btn_close->onTap([this] {
        GameSound::click();
        close();
    });
    // The reference cast throws std::bad_cast if the layout's panel_touch is not a Widget. The
    // panel closes when the touch ends, not when it starts.
    dynamic_cast<Widget&>(*_panel_touch).onTouch([this](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Ended)
            close();
    });
    for (const auto tab : {Tab::Common, Tab::Short, Tab::Emoji})
        _tabs[static_cast<int>(tab)].button->onTap([this, tab] {
            GameSound::click();
            selectTab(tab);
        });
    _btn_records->onTap([this] {
        GameSound::click();
        showRecords();
    });
    _btn_send->onTap([this] {
        GameSound::click();
        sendTyped();
    });
    // The panel comes back down however the editing ends: by the return key, or by a touch elsewhere that
    // takes the keyboard away, which would otherwise leave the close button above the screen.
    _input->onEdit([this](EditEvent event) {
        if (event == EditEvent::Began || event == EditEvent::Ended)
            onEditing(event == EditEvent::Began);
    });
}

void GameChatLayer::onNodeLoaded() {
    fillPhrases(*_tabs[0].list, true);
    fillPhrases(*_tabs[1].list, false);
    _recordList->setItemModel(_recordList->find("records_model"));
    _recordList->removeAllChildren();
    fillEmoji();
    selectTab(Tab::Common);
}

void GameChatLayer::fillPhrases(ListView& list, bool common) {
    // The model row is looked up inside the list, so this must come before removeAllChildren
    // clears it out.
    list.setItemModel(list.find(common ? "chat_model" : "short_model"));
    list.removeAllChildren();
    const auto fill = [&](const auto& phrases) {
        for (const auto& phrase : phrases) {
            auto& item = list.pushBackDefaultItem();
            item.find<Label>("Text_str").setText(phrase.text);
            // The callback owns a copy of the text, so a later tap does not depend on the loop's
            // variable.
            item.onTap([this, text = std::string(phrase.text)] { sendAndClose(text); });
        }
    };
    if (common)
        fill(ChatConfig::CommonStr);
    else
        fill(ChatConfig::ShortStr);
    list.jumpToItem(0);
}

void GameChatLayer::fillEmoji() {
    auto& list = *_tabs[static_cast<int>(Tab::Emoji)].list;
    list.setItemModel(list.find("emoji_model"));
    list.removeAllChildren();
    for (int row = 1; row <= kEmojiRows; ++row) {
        auto& item = list.pushBackDefaultItem();
        for (int k = 1; k <= kEmojiPerRow; ++k) {
            auto& image = item.find<ImageView>(fmt::format("Image_{}", k));
            // Numbers run from 1 across the rows: row 3, image 2 is (3 - 1) * 4 + 2 = 10. Images
            // past the last number are hidden.
            const int number = (row - 1) * kEmojiPerRow + k;
            if (number > ChatConfig::kEmojiCount) {
                image.setVisible(false);
                continue;
            }
            image.setTag(number);
            image.loadTexture(ChatConfig::getEmojiFrameName(number));
            image.setTouchEnabled(true);
            image.onTap([this, number] { sendAndClose(ChatConfig::emojiLine(number)); });
        }
    }
    list.jumpToItem(0);
}

void GameChatLayer::selectTab(Tab tab) {
    for (int index = 0; index < 3; ++index) {
        const bool chosen = index == static_cast<int>(tab);
        _tabs[index].button->setVisible(!chosen);
        _tabs[index].selected->setVisible(chosen);
        _tabs[index].list->setVisible(chosen);
    }
    _recordList->setVisible(false);
}

void GameChatLayer::showRecords() {
    for (auto& widgets : _tabs)
        widgets.list->setVisible(false);
    _recordList->setVisible(true);
    _btn_records->setEnabled(false);
    const auto* config = ChatConfig::find();
    if (!config)
        return;
    const auto& lines = config->recordsStr;
    // Rows from an earlier call are reused and just the missing ones added: with 3 rows and 5
    // lines, two are pushed. The loop below then rewrites every text.
    while (_recordList->itemCount() < std::ssize(lines))
        _recordList->pushBackDefaultItem();
    for (int index = 0; index < std::ssize(lines); ++index)
        _recordList->item(index).find<Label>("Text_str").setText(lines[index]);
    _recordList->jumpToItem(std::ssize(lines) - 1);
}

void GameChatLayer::sendAndClose(const std::string& line) {
    // The layer stays up for kCloseDelay after a send, so another tap can still arrive; the flag
    // keeps it from sending a second line.
    if (_sent)
        return;
    _sent = true;
    GameSound::click();
    send(line);
    runAction(act::sequence({act::delay(kCloseDelay), act::removeSelf()}));
}

void GameChatLayer::sendTyped() {
    const auto text = _input->text();
    // An empty input sends nothing and leaves the panel open.
    if (text.empty())
        return;
    send(text);
    _input->setText("");
    close();
}

void GameChatLayer::close() {
    removeFromParent();
}

void GameChatLayer::onEditing(bool began) {
    if (!theShell || !theShell->is(Platform::Ios))
        return;
    const double lift = began ? theDirector->screenSize().height / 2 : 0;
    // A move still under way is stopped first, or it would compete with the new one when editing
    // begins and ends quickly. The target is absolute, so ending always aims at height 0.
    m_rootNode->stopAllActions();
    m_rootNode->runAction(act::moveTo(kKeyboardSlideSeconds, {0, lift}));
}

} // namespace veruvu::vaz
