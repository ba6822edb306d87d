/*
 * Lets the user type a nickname or draw a random one, and sends it to the plaza. The tip label
 * carries both the local check made when editing ends and the refusals that come back, so the
 * dialog stays open until a change succeeds. Random names and rename results arrive as events,
 * which are heard only between onEnter and onExit.
 */
#include "hall/ui/account/RenameLayer.h"

#include "engine/core/Shell.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/AppShell.h"
#include "host/Phone.h"
#include "host/Plaza.h"
#include "host/Popups.h"

namespace veruvu {

namespace {

constexpr std::string_view kScreen = "rename_layer";
constexpr double kIosLift = 75;

} // namespace

void RenameLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    _name = &ui.find<EditBox>("nickname_textfield");
    _tip = &ui.find<Label>("tip_text");
    _sure = &ui.find<Button>("sure_btn");
    _dice = &ui.find<Button>("dice_btn");
    // Kept from the layout so that checkName can put it back once a fault is corrected.
    _defaultTip = _tip->text();
    _guard.watch(*_name);
    liftWhileEditing(*_name, *_panel, kIosLift);
    _name->onEdit([this](EditEvent event) {
        if (event == EditEvent::Ended)
            checkName();
    });
    _dice->onTap([this] { drawRandomName(); });
    _sure->onTap([this] { send(); });
    ui.find<Button>("cacel_btn").onTap([this] { runCloseAnimationAndRemove(*_panel); });
}

void RenameLayer::onEnter() {
    using namespace HallEventType;
    // Both handlers capture this; onExit removes them together.
    theHallEventMgr->registerUiHandler(EVENT_MODIFY_NICKNAME, *this,
                                       [this](int result) { onModifyNickname(result); });
    theHallEventMgr->registerUiHandler(
        EVENT_RANDOM_NICK_NAME, *this,
        [this](const ApiAnswer<std::string>& answer) { onRandomName(answer); });
    showEnterAnimation(*_panel);
}

void RenameLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void RenameLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location) && _guard.allowsClose())
        onClose();
}

void RenameLayer::onClose() {
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_panel);
}

void RenameLayer::checkName() {
    const auto fault = nicknameFault(_name->text());
    _tip->setText(fault.value_or(_defaultTip));
    // A faulty name locks the sure button until an edit ends with a good one.
    _sure->setEnabled(!fault);
}

void RenameLayer::drawRandomName() {
    _dice->setEnabled(false);
    // Sending is locked too, so the old text cannot go out while a new name is on its way.
    // onRandomName unlocks both buttons.
    _sure->setEnabled(false);
    theVqApiRequest->requestRandomNickName();
}

void RenameLayer::onRandomName(const ApiAnswer<std::string>& answer) {
    // Unlocked before the answer is looked at, so a failed draw can be repeated. A failed or empty
    // answer leaves the typed name alone.
    _dice->setEnabled(true);
    _sure->setEnabled(true);
    if (answer.ok && answer.data && !answer.data->empty())
        _name->setText(*answer.data);
    else
        ToastLayer::show(ClientString::STRING_CONNECT_FAILED);
}

void RenameLayer::send() {
    // Accounts of this kind are turned away with a message box before the name is even read.
    if (isChatPlatformAccount())
        return theMessageBoxLayer->show(ClientString::STRING_GUEST_CANT_BUY_PROP_TIP);
    const auto name = _name->text();
    // Only emptiness is tested here; the fuller check ran when editing ended, and the plaza has
    // its own refusals below.
    if (name.empty())
        return _tip->setText(ClientString::STRING_INPUT_NICKNAME);
    thePlazaSession->SendModifyNickname(name);
}

void RenameLayer::onModifyNickname(int result) {
    using namespace ServiceString::UserDefine;
    switch (result) {
    case MODIFY_NICKNAME_ERR_SUCCESS:
        theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_RENAME_SUCCESS, kScreen);
        removeFromParent();
        return ToastLayer::show(ClientString::MODIFY_NICKNAME_ERR_SUCCESS);
    case MODIFY_NICKNAME_ERR_NO_ITEM:
        _tip->setText(ClientString::MODIFY_NICKNAME_ERR_NO_ITEM);
        // Offers the way to a rename card. The callback captures nothing of the dialog, so it
        // works even if the dialog has gone by then.
        return theMessageBoxLayer->confirm(ClientString::STRING_GET_NICKNAME_CARD, [] {
            if (const auto& open = theScreenOpeners->propDetailsLayer)
                addToRunningScene(open(HallConstants::ITEM_RENAME_CARD));
        });
    case MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR:
        return _tip->setText(ClientString::MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR);
    case MODIFY_NICKNAME_ERR_TOO_LONG:
        return _tip->setText(ClientString::MODIFY_NICKNAME_ERR_TOO_LONG);
    case MODIFY_NICKNAME_ERR_EXIST:
        return _tip->setText(ClientString::MODIFY_NICKNAME_ERR_EXIST);
    case MODIFY_NICKNAME_ERR_FAILED:
        return _tip->setText(ClientString::MODIFY_NICKNAME_ERR_FAILED);
    // An unlisted code changes nothing on screen.
    default:
        return;
    }
}

} // namespace veruvu
