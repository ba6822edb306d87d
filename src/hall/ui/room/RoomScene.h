#pragma once

#include "engine/scene/Layer.h"
#include "host/Records.h"

namespace veruvu {

class Button;
class ScrollView;

/// The rooms of one game, a layer over the main hall: a grid of rooms of rising stakes, a fast start, the
/// private-table room, and a back button that slides the hall's game page back in.
class RoomScene final : public Layer {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/room_layer";

    /// Lists the game's rooms; called before the list is added to the hall.
    void setGameTreeNodeInfo(int gameId, const GameTreeNode& game);
    /// In only-game mode the list is the hall itself.
    void hideBackButton();

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onKeyBack(KeyEvent& event) override;

    void addRoomButton(const GameTreeNode& child, const RoomInfo& room);
    void onGameRoomBtnClickEvent(const GameTreeNode& node);
    void onGameBoxBtnClickEvent();
    void onQuickStartBtnClickEvent();
    void onBackBtnClickEvent();
    /// False when a download must come first; the download's progress then opens.
    bool passesUpdateGate();
    /// False when the player lacks the room's minimum and is offered relief money or a recharge instead.
    bool passesReliefGate(const RoomInfo& room);

    std::optional<int> _gameId;
    const GameTreeNode* _gameNode = nullptr;
    /// The room whose entry waits for the host's room list.
    const GameTreeNode* _roomNode = nullptr;
    std::shared_ptr<Node> _roomTemplate;
    Node* _ui = nullptr;
    Button* _backBtn = nullptr;
    ScrollView* _rooms = nullptr;
    bool _closing = false;
};

} // namespace veruvu
