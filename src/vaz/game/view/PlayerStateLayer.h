#pragma once

#include "vaz/core/ui/LayoutLayerBase.h"

#include <array>

namespace veruvu {
class Button;
class Label;
class ImageView;
struct RoomUser;
} // namespace veruvu

namespace veruvu::vaz {

class GameDataCenter;

/// The seats: for every occupied place the head, nickname, wealth or score, and the marks ready,
/// offline, owner, banker and banker's team. From the start of a hand until its result closes the
/// seats keep the hand's players; a tap on a head asks for that player's card.
class PlayerStateLayer final : public LayoutLayerBase {
public:
    static std::shared_ptr<PlayerStateLayer> create() { return make<PlayerStateLayer>(); }

    PlayerStateLayer();

private:
    struct Seat {
        Node* node = nullptr;
        Node* img_head = nullptr;
        Node* img_head_1 = nullptr;
        Button* button_head = nullptr;
        Node* img_offline = nullptr;
        Node* img_owner = nullptr;
        Node* img_banker = nullptr;
        Label* text_name = nullptr;
        Label* text_score = nullptr;
        ImageView* img_icon = nullptr;
        Node* sprite_ready = nullptr;
    };

    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override { resetView(); }
    void registEvent() override;

    void resetView();
    void updateUserInfo(int view);
    void updateAllUserInfo();
    void updateScore(int view, const RoomUser& user);
    void updateOwners();
    void onGameStart();
    void onUserUpdate(const RoomUser& user);
    /// The seat of a chair; null for no chair or a chair without a view.
    Seat* seatOfChair(int chair);
    void setBankerTeam(Seat& seat, bool on);
    void playBankerAnim(Seat& seat);

    GameDataCenter* _data = nullptr;
    std::array<Seat, 6> _seats;
    Layout* _file_node_play_record = nullptr;
    bool _inChangeSeat = false;
};

} // namespace veruvu::vaz
