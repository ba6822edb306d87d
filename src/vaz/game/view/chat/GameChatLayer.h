#pragma once

#include "vaz/core/ui/LayoutLayerBase.h"

namespace veruvu {
class Button;
class EditBox;
class ListView;
} // namespace veruvu

namespace veruvu::vaz {

/// The chat panel of the table: common phrases, short phrases, emoji and the history on four tabs, and a
/// line to type. A send closes it; what was sent shows when it comes back from the room.
class GameChatLayer final : public LayoutLayerBase {
public:
    static constexpr std::string_view kLayout = "vaz/views/chat/GameChatLayer";
    static constexpr double kCloseDelay = 0.01;
    static constexpr int kEmojiPerRow = 4;

    static std::shared_ptr<GameChatLayer> create() { return make<GameChatLayer>(); }

private:
    enum class Tab { Common, Short, Emoji };
    struct TabWidgets {
        Button* button = nullptr;
        Button* selected = nullptr;
        ListView* list = nullptr;
    };

    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;

    void fillPhrases(ListView& list, bool common);
    void fillEmoji();
    void selectTab(Tab tab);
    void showRecords();
    void sendAndClose(const std::string& line);
    void sendTyped();
    void close();
    void onEditing(bool began);

    TabWidgets _tabs[3];
    Button* _btn_records = nullptr;
    Button* _btn_send = nullptr;
    Button* _btn_close = nullptr;
    ListView* _recordList = nullptr;
    EditBox* _input = nullptr;
    Node* _node_center = nullptr;
    Node* _panel_touch = nullptr;
    bool _sent = false;
};

} // namespace veruvu::vaz
