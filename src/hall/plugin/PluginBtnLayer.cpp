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
    setName(std::string(_spec.name) + "BtnLayer");
    auto& ui = loadLayout(_spec.layout);
    setSize(ui.size());
    ui.setPosition({ui.size().width / 2, ui.size().height / 2});
    _btn = &ui.find<Button>("btn");
    _btn->setName(std::string(_spec.name) + "_btn");
    _btn->onTap([this] { tapped(); });
    _img = dynamic_cast<ImageView*>(ui.seek("img"));
    _badge = ui.seek("tip_flag_img");
    _count = _badge ? &_badge->find<Label>("tip_count") : nullptr;
    playAnimation();
    if (_spec.picture.empty())
        return;
    if (_img)
        _img->loadTexture(_spec.picture);
    else
        _btn->loadTextureNormal(_spec.picture);
}

bool PluginBtnLayer::isShowBtn() {
    if (!_spec.shows || _spec.shows())
        return true;
    theHallEventMgr->removeUiHandler(*this);
    return false;
}

void PluginBtnLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void PluginBtnLayer::open() {
    if (_spec.open)
        _spec.open();
}

void PluginBtnLayer::tapped() {
    if (_spec.sound == ClickSound::First)
        theAudioMgr->playClick();
    if (!_spec.analyticsEvent.empty())
        theAnalyticsMgr->LogEvent(_spec.analyticsEvent, _spec.analyticsLabel);
    if (_spec.sound == ClickSound::AfterAnalytics)
        theAudioMgr->playClick();
    open();
    afterOpen();
    if (_spec.closesPopup)
        theHallEventMgr->sendUiHandler(HallEventType::EVENT_MORE_BOTTOM_BTN_CLICK);
}

void PluginBtnLayer::playAnimation() {
    if (auto* animation = dynamic_cast<Layout*>(seek("btn_ani")))
        animation->play(true, _spec.animationSpeed);
}

void PluginBtnLayer::showBadge(bool shown, std::optional<int> count) {
    if (!_badge)
        return;
    _badge->setVisible(shown);
    const bool counted = count && *count > 0;
    _count->setVisible(counted);
    if (counted)
        _count->setNumber(*count);
}

bool PluginBtnLayer::isBadgeShown() const {
    return _badge && _badge->isVisible();
}

} // namespace veruvu
