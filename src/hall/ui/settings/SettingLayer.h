#pragma once

#include "hall/common/DialogBase.h"

#include <vector>

namespace veruvu {

class Button;

/// The game ids that the help page lists: the node data of the main hall's big game buttons, each followed
/// by "&" up to the fourth, which ends the list.
std::string helpPageGameList(const std::vector<int>& gameIds);

/// The hall's settings: the player's face and nickname, the music and sound-effect switches, switching
/// account, help and notice pages, customer service, the version dialog and the repair of the client.
class SettingLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/setting_layer";

private:
    /// One of the two sound rows: its buttons and the pictures that show its state.
    struct SwitchRow {
        Node* onImg = nullptr;
        Node* offImg = nullptr;
        Button* onBtn = nullptr;
        Button* offBtn = nullptr;

        void show(bool on) const;
    };

    void onCreate() override;
    void onEnter() override;
    void onClose() override;
    void onTouchEnded(const Touch& touch) override;

    SwitchRow bindSwitchRow(Node& row, const std::function<void(bool)>& changed);
    void applyVisibility();
    void initUserInfo();
    void musicChanged(bool on);
    void soundChanged(bool on);
    void onSwitchAccountBtnClick();
    void onHelpBtnClick();
    void onCheckVerBtnClick();
    void onOnlineServiceBtnClick();
    void openPage(std::string_view analyticsId, const std::string& url);
    void onRepairClientBtnClick();
    void addWebViewLayer(const std::string& url);

    Node* _panel = nullptr;
    SwitchRow _music;
    SwitchRow _sound;
    bool _closing = false;
};

} // namespace veruvu
