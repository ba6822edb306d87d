#include "vaz/game/view/chat/HandleChatLayer.h"

#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"
#include "vaz/core/control/EventDefine.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/core/module/VoiceModule.h"
#include "vaz/game/module/GameSound.h"
#include "vaz/game/view/TableAccess.h"
#include "vaz/game/view/chat/ChatConfig.h"

#include <fmt/core.h>

#include <limits>

namespace veruvu::vaz {

namespace {

/// Room for the bubble's tail and rounded ends around its text.
constexpr double kBubblePadding = 50;
/// Between two bubbles that meet, and between a bubble and a seat's frame.
constexpr double kBubbleGap = 8;
constexpr int kHideTag = 71;

/// How far a seat's bubble may run, by view seat from 1: two seats that face each other at one height
/// meet in the middle of the screen; the bottom and top ones stop short of the right-hand seat's frame.
constexpr Length kBubbleEnds[] = {{1, -159}, {0.5, 0}, {0.5, 0}, {1, -159}, {0.5, 0}, {0.5, 0}};

} // namespace

void HandleChatLayer::onInit() {
    LayoutLayerBase::onInit();
    setResourceFilename(std::string(kLayout));
}

void HandleChatLayer::onMemberAsigned() {
    for (int view = 1; view <= std::ssize(_seats); ++view) {
        auto& seat = _seats[view - 1];
        seat.msg = &m_rootNode->find(fmt::format("node_msg_{}", view));
        seat.msgBg = &seat.msg->find<ImageView>("img_msg_bg");
        seat.content = &seat.msg->find<Label>("text_content");
        seat.longestLine = seat.content->maxWidth().value_or(std::numeric_limits<double>::infinity());
        seat.emoji = &m_rootNode->find(fmt::format("node_emoji_{}", view));
        seat.emojiImage = &seat.emoji->find<ImageView>("img_emoji");
        seat.msg->setVisible(false);
        seat.emoji->setVisible(false);
    }
}

void HandleChatLayer::registEvent() {
    EventModule::addEvent(EventDefine::E_USER_CHAT, this, &HandleChatLayer::onUserChat);
}

void HandleChatLayer::onUserChat(const RoomUser& sender, const std::string& text) {
    if (text.empty())
        return;
    if (const auto url = VoiceModule::checkVoice(text)) {
        if (auto voice = std::dynamic_pointer_cast<VoiceModule>(registModule("core.module.VoiceModule")))
            voice->pushVoice(sender.GetChairId(), *url);
        return;
    }
    if (text.starts_with(ChatConfig::CommandEmoji)) {
        // The number names a picture: anything but 1 to 30 in plain digits is dropped here.
        const auto number = ChatConfig::emojiNumberOf(text);
        if (!number)
            return logWarning("a chat emoji that is not a number from 1 to {} was dropped",
                              ChatConfig::kEmojiCount);
        if (auto* seat = seatOf(sender.GetChairId()))
            showEmoji(static_cast<int>(seat - _seats.data()) + 1, *number);
        return;
    }
    if (auto* config = ChatConfig::find())
        config->recordsStr.push_back(sender.GetNickName() + "：" + text);
    playPhraseVoice(sender, text);
    if (auto* seat = seatOf(sender.GetChairId()))
        showText(static_cast<int>(seat - _seats.data()) + 1, text);
}

HandleChatLayer::Seat* HandleChatLayer::seatOf(int chair) {
    auto* data = tableData();
    if (!data)
        return nullptr;
    const int view = data->chairToView(chair);
    if (view < 1 || view > std::ssize(_seats))
        return nullptr;
    return &_seats[view - 1];
}

void HandleChatLayer::playPhraseVoice(const RoomUser& sender, const std::string& text) const {
    auto* sound = GameSound::find();
    if (!sound)
        return;
    for (const auto& phrase : ChatConfig::CommonStr)
        if (phrase.text == text)
            sound->playChatEffect(phrase.id, sender.GetGender());
}

void HandleChatLayer::showText(int view, const std::string& text) {
    auto& seat = _seats[view - 1];
    seat.emoji->stopAllActions();
    seat.emoji->setVisible(false);
    seat.msg->stopAllActions();
    seat.msg->setVisible(true);
    seat.content->setText(text);
    seat.content->setVisible(true);
    fitBubble(view);
    seat.msg->runAction(act::sequence({act::delay(kShowSeconds), act::hide()}), kHideTag);
}

void HandleChatLayer::fitBubble(int view) {
    auto& seat = _seats[view - 1];
    // A line too long for the way to the bubble's end is drawn smaller, the bubble keeps its height.
    const double from = seat.msg->convertToWorld({}).x;
    const double end = kBubbleEnds[view - 1].of(theDirector->screenSize().width);
    seat.content->setMaxWidth(
        std::min(seat.longestLine, std::abs(end - from) - kBubbleGap / 2 - kBubblePadding));
    seat.msgBg->setSize({seat.content->size().width + kBubblePadding, seat.msgBg->size().height});
}

void HandleChatLayer::onScreenResized() {
    LayoutLayerBase::onScreenResized();
    for (int view = 1; view <= std::ssize(_seats); ++view)
        if (_seats[view - 1].msg && _seats[view - 1].msg->isVisible())
            fitBubble(view);
}

void HandleChatLayer::showEmoji(int view, int number) {
    auto& seat = _seats[view - 1];
    seat.msg->stopAllActions();
    seat.msg->setVisible(false);
    seat.emoji->stopAllActions();
    seat.emoji->setVisible(true);
    seat.emojiImage->loadTexture(ChatConfig::getEmojiFrameName(number));
    seat.emoji->runAction(act::sequence({act::delay(kShowSeconds), act::hide()}), kHideTag);
}

} // namespace veruvu::vaz
