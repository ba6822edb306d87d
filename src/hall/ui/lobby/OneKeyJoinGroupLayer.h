#pragma once

#include "hall/common/DialogBase.h"

namespace veruvu {

/// Brings the player to the centre's community: joins its group in the QQ chat app, or copies its WeChat
/// public account to follow it. The dialog stays open after either.
class OneKeyJoinGroupLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/onkey_join_group";

private:
    void onCreate() override;
    void onEnter() override { showEnterAnimation(*_panel); }
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void joinGroup();
    void copyPublicAccount();

    Node* _panel = nullptr;
};

} // namespace veruvu
