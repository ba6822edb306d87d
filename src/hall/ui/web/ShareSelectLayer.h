#pragma once

#include "hall/common/DialogBase.h"
#include "host/Phone.h"

namespace veruvu {

/// Chooses where to share: with a chat friend or on the moments page. Each button shares what its opener
/// set for it, and its result goes to the opener.
class ShareSelectLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/share_layer";

    void setWechatShareInfo(ShareInfo info, PluginCallback done);
    void setWCMomentsShareInfo(ShareInfo info, PluginCallback done);

private:
    struct Choice {
        std::optional<ShareInfo> info;
        PluginCallback done;
    };

    void onCreate() override;
    void onEnter() override { showEnterAnimation(*_panel); }
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void share(const Choice& choice);

    Node* _panel = nullptr;
    Choice _friend;
    Choice _moments;
};

/// Fills the web view's slot and registers the guide for the daily pop-ups.
void registerWebScreens();

} // namespace veruvu
