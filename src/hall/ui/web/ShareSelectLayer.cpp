/*
 * Offers two share targets, each with the content and callback its setter stored; a tap passes
 * them to theAppShare and leaves the dialog open.
 */
#include "hall/ui/web/ShareSelectLayer.h"

#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/core/AppShare.h"
#include "hall/mgrs/AudioMgr.h"

namespace veruvu {

void ShareSelectLayer::setWechatShareInfo(ShareInfo info, PluginCallback done) {
    _friend = {std::move(info), std::move(done)};
}

void ShareSelectLayer::setWCMomentsShareInfo(ShareInfo info, PluginCallback done) {
    _moments = {std::move(info), std::move(done)};
}

void ShareSelectLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Button>("wechat_btn").onTap([this] { share(_friend); });
    ui.find<Button>("wechat_moments_btn").onTap([this] { share(_moments); });
}

void ShareSelectLayer::share(const Choice& choice) {
    theAudioMgr->playClick();
    // A target whose setter was not called has no info, and its button only clicks.
    if (choice.info)
        theAppShare->share(choice.info, choice.done);
}

// A touch that ends outside the panel closes the dialog. onClose plays the click itself, so its
// callers do not.
void ShareSelectLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location))
        onClose();
}

void ShareSelectLayer::onClose() {
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_panel);
}

} // namespace veruvu
