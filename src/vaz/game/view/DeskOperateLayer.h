/*
 * Declares a final layout layer whose hooks are private overrides, so the base class drives them
 * through virtual calls and other code only creates the layer. The control pointers and the table
 * data pointer all start null, so nothing may go through one of them before it has been assigned.
 */
#pragma once

#include "vaz/core/ui/LayoutLayerBase.h"

namespace veruvu {
class Button;
class Widget;
} // namespace veruvu

namespace veruvu::vaz {

class GameDataCenter;

/// The desk controls: ready and change table, the menu with settings, trustee, rules, exit and
/// locations, and the chat button. It applies the rules for leaving the table.
class DeskOperateLayer final : public LayoutLayerBase {
public:
    static constexpr double kChangeTableDelay = 0.6;
    static constexpr double kPairOffset = 200;
    static constexpr double kBoxMenuHeight = 360;
    static constexpr double kMenuHeight = 300;
    static constexpr double kChangeTableAnimBelowCentre = 60;

    // Goes through `make`, so the caller receives shared ownership of the layer. The public
    // constructor alone gives an object that no shared pointer manages.
    static std::shared_ptr<DeskOperateLayer> create() { return make<DeskOperateLayer>(); }

    DeskOperateLayer();

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void registEvent() override;

    void waitReady();
    void inReady();
    void inStart();
    void changeTable();
    void relayoutButtons(bool both);
    void relayoutMenu();
    void showAllMenu();
    void hideAllMenu();
    void exitClicked();
    void exitBox();
    void exitGame();
    void exit();
    void exitForce();
    void setTrusteeEnabled(bool enabled);
    void showChangeTableAnim(bool on);

    GameDataCenter* _data = nullptr;
    // Plain pointers take no part in ownership: each is usable only while its node lives, and the
    // layer must not delete it.
    Widget* _button_ready = nullptr;
    Widget* _button_changetable = nullptr;
    Node* _img_restart_tip = nullptr;
    Button* _btn_menu = nullptr;
    Button* _btn_menu_2 = nullptr;
    Node* _node_menu = nullptr;
    Node* _img_menu_bg = nullptr;
    Button* _btn_setting = nullptr;
    Button* _btn_tuoguan = nullptr;
    Button* _btn_rule = nullptr;
    Button* _btn_exit = nullptr;
    Button* _btn_gps = nullptr;
    Button* _btn_chat = nullptr;
    Widget* _panel_touch = nullptr;
    double _gpsY = 0;
    double _exitY = 0;
    Layout* _changeTableAnim = nullptr;
};

} // namespace veruvu::vaz
