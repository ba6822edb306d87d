#pragma once

#include "hall/common/DialogBase.h"

namespace veruvu {

/// Invites a guest to turn the guest account into a registered one.
class GuestGuideLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/guest_guide_layer";

private:
    void onCreate() override;
    void onEnter() override { showEnterAnimation(*_panel); }
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    Node* _panel = nullptr;
};

/// Fills the user centre's slots, and the others that the account screens answer.
void registerAccountScreens();

} // namespace veruvu
