/*
 * Shows the agreement page inside the dialog's frame when the app runs on a phone and a web view
 * opener is set; otherwise the layout's hint stays visible. Both buttons lead to onClose, which
 * announces the agreement through theHallEventMgr before the panel animates away.
 */
#include "hall/ui/login/AgreementLayer.h"

#include "engine/core/Shell.h"
#include "engine/widget/Widgets.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/AppShell.h"

namespace veruvu {

namespace {
constexpr std::string_view kLayout = "ui/ui_3/user_agreement_layer";
}

std::string AgreementLayer::pageUrl() {
    // The path brings its own leading slash, so the setting is joined to it unchanged.
    return theHostConfig->GetSetting(kHostSetting) + std::string(kPagePath);
}

void AgreementLayer::onCreate() {
    setName("AgreementLayer");
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    for (std::string_view name : {"close_btn", "confirm_btn"})
        _panel->find<Button>(name).onTap([this] { onClose(); });
    auto& frame = ui.find("web_panel");
    const auto& opener = theScreenOpeners->webView;
    if (theShell->isPhone() && opener)
        if (auto view = opener(pageUrl(), frame.size())) {
            // Anchored at its middle, the view is centred in the frame: a frame of 400 by 300 puts
            // it at (200, 150).
            view->setAnchor({0.5, 0.5});
            view->setPosition({frame.size().width / 2, frame.size().height / 2});
            frame.addChild(view);
            frame.find("agreement_hint").setVisible(false);
        }
}

void AgreementLayer::onEnter() {
    showEnterAnimation(*_panel);
}

void AgreementLayer::onClose() {
    // A second tap during the closing animation must not send the agreed event again.
    if (isClosing())
        return;
    theAudioMgr->playClick();
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_USER_AGREED_AGREEMENT);
    runCloseAnimationAndRemove(*_panel);
}

} // namespace veruvu
