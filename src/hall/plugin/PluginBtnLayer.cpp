/*
 * Builds a button from its traits record and its layout, and runs the fixed course of a tap:
 * sound, analytics, open, afterOpen and, last, the event that closes the overflow popup.
 * Subclasses replace open and afterOpen and feed the badge.
 */
#include "hall/plugin/PluginBtnLayer.h"

#include "engine/layout/Layout.h"
#include "engine/storage/Preferences.h"
#include "engine/widget/Widgets.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/plugin/PluginSwitches.h"

namespace veruvu {

namespace plugin {

bool isFirstRechargeOffered() {
    return hasSwitchOption(HallConstants::SWITCH_OPT_FIRST_RECHARGE) &&
           !thePreferences->getBool(kFirstRechargeUsed);
}

} // namespace plugin

void PluginBtnLayer::onCreate() {
    setName(std::string(_traits.name) + "BtnLayer");
    auto& ui = loadLayout(_traits.layout);
    setSize(ui.size());
    ui.setPosition({ui.size().width / 2, ui.size().height / 2});
    _btn = &ui.find<Button>("btn");
    _btn->setName(std::string(_traits.name) + "_btn");
    _btn->onTap([this] { tapped(); });
    // The picture and the badge are optional and may be null. A node named img that is no
    // ImageView also counts as missing, and the picture then goes onto the button itself.
    _img = dynamic_cast<ImageView*>(ui.seek("img"));
    _badge = ui.seek("tip_flag_img");
    _count = _badge ? &_badge->find<Label>("tip_count") : nullptr;
    playAnimation();
    if (_traits.picture.empty())
        return;
    if (_img)
        _img->loadTexture(_traits.picture);
    else
        _btn->loadTextureNormal(_traits.picture);
}

bool PluginBtnLayer::isShowBtn() {
    if (!_traits.shows || _traits.shows())
        return true;
    theHallEventMgr->removeUiHandler(*this);
    return false;
}

void PluginBtnLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void PluginBtnLayer::open() {
    if (_traits.open)
        _traits.open();
}

void PluginBtnLayer::tapped() {
    if (_traits.sound == ClickSound::First)
        theAudioMgr->playClick();
    if (!_traits.analyticsEvent.empty())
        theAnalyticsMgr->LogEvent(_traits.analyticsEvent, _traits.analyticsLabel);
    if (_traits.sound == ClickSound::AfterAnalytics)
        theAudioMgr->playClick();
    open();
    afterOpen();
    // This must stay last: the popup that may hold this button removes itself on the event, so no
    // member should be used afterwards.
    if (_traits.closesPopup)
        theHallEventMgr->sendUiHandler(HallEventType::EVENT_MORE_BOTTOM_BTN_CLICK);
}

void PluginBtnLayer::playAnimation() {
    if (auto* animation = dynamic_cast<Layout*>(seek("btn_ani")))
        animation->play(true, _traits.animationSpeed);
}

void PluginBtnLayer::showBadge(bool shown, std::optional<int> count) {
    if (!_badge)
        return;
    _badge->setVisible(shown);
    // A missing count, 0 or a negative one hides the number and leaves the bare dot. _count is set
    // whenever _badge is, so the one null test above covers both.
    const bool counted = count && *count > 0;
    _count->setVisible(counted);
    if (counted)
        _count->setNumber(*count);
}

} // namespace veruvu
