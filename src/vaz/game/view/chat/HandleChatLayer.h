#pragma once

#include "host/RoomRecords.h"
#include "vaz/core/ui/LayoutLayerBase.h"

#include <array>

namespace veruvu {
class ImageView;
class Label;
} // namespace veruvu

namespace veruvu::vaz {

/// Shows every chat line that reaches the table at its sender's seat: a text as a bubble, an emoji as a
/// picture, each for a few seconds. It plays the common phrases' voices, queues voice messages and keeps
/// the chat history. One lies over every kind of table.
class HandleChatLayer final : public LayoutLayerBase {
public:
    static constexpr double kShowSeconds = 3;
    static constexpr std::string_view kLayout = "vaz/views/chat/HandleChatLayer";

    static std::shared_ptr<HandleChatLayer> create() { return make<HandleChatLayer>(); }

    void onUserChat(const RoomUser& sender, const std::string& text);

private:
    struct Seat {
        Node* msg = nullptr;
        ImageView* msgBg = nullptr;
        Label* content = nullptr;
        /// The widest the layout lets a line be.
        double longestLine = 0;
        Node* emoji = nullptr;
        ImageView* emojiImage = nullptr;
    };

    void onInit() override;
    void onMemberAsigned() override;
    void registEvent() override;

    void onScreenResized() override;

    void showText(int view, const std::string& text);
    /// The bubble as wide as its line, which it keeps short of the way that the seat's bubble may run.
    void fitBubble(int view);
    void showEmoji(int view, int number);
    /// The seat of a chair at this table; null for no chair.
    Seat* seatOf(int chair);
    void playPhraseVoice(const RoomUser& sender, const std::string& text) const;

    std::array<Seat, 6> _seats;
};

} // namespace veruvu::vaz
