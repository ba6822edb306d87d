/*
 * Offers a guest the way to the account upgrade. The OK button opens the upgrade dialog and closes
 * this one; the close button and a tap outside the panel only close it.
 */
#include "hall/ui/account/GuestGuideLayer.h"

#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/ui/account/UpGradeAccountLayer.h"

namespace veruvu {

void GuestGuideLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Button>("ok_btn").onTap([this] {
        // Added to the running scene, not to this layer, so it stays when this layer goes.
        addToRunningScene(make<UpGradeAccountLayer>());
        onClose();
    });
}

void GuestGuideLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location))
        onClose();
}

void GuestGuideLayer::onClose() {
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_panel);
}

} // namespace veruvu
