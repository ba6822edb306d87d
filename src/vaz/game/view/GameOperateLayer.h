#pragma once

#include "vaz/core/ui/LayoutLayerBase.h"

namespace veruvu {
class Button;
}

namespace veruvu::vaz {

class GameDataCenter;

/// The buttons of the local player's turn: hint, pass and play (or no-card when nothing beats the
/// trick), and show or keep hidden while the black five is decided. It keeps no game state: each
/// event reads the client afresh.
class GameOperateLayer final : public LayoutLayerBase {
public:
    static std::shared_ptr<GameOperateLayer> create() { return make<GameOperateLayer>(); }

    GameOperateLayer();

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override { hideAll(); }
    void registEvent() override;

    void hideAll();
    void inShowBlackOperate();
    void inOutCardOperate();
    void onFrameInit();

    GameDataCenter* _data = nullptr;
    Button* _btn_tip = nullptr;
    Button* _btn_pass = nullptr;
    Button* _btn_outcard = nullptr;
    Button* _btn_no_card = nullptr;
    Button* _btn_show_black = nullptr;
    Button* _btn_hide_black = nullptr;
};

} // namespace veruvu::vaz
