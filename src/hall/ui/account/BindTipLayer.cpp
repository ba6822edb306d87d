/*
 * Takes a prize from confirmation to success. The panels start hidden, and the caller picks one
 * through `showConfirmPanel` or `showSuccessPanel` once the layout is loaded. `submit` sends the
 * exchange and puts up a waiting layer; the answer arrives as an event at `onExchange`, which
 * takes the waiting layer off and then shows success, removes the dialog or leaves it for another
 * try. The event handlers last from `onEnter` until the dialog closes or exits.
 */
#include "hall/ui/account/BindTipLayer.h"

#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/account/BindMobileLayer.h"

namespace veruvu {

void BindTipLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bind_tip_img");
    ui.find("close_btn").setZOrder(kCloseZOrder);
    for (std::string_view name : {"tip_panel", "confirm_panel", "success_panel"})
        ui.find(name).setVisible(false);
    auto& confirm = ui.find("confirm_panel");
    auto& success = ui.find("success_panel");
    // Without both a name and an id the labels keep the layout's text. A missing amount is shown
    // as 0.
    if (!_detail.PrizeName.empty() && _prizeId) {
        confirm.find<Label>("name_text").setText(_detail.PrizeName);
        confirm.find<Label>("number_text").setText(std::to_string(_detail.PrizeNum.value_or(0)));
        confirm.find("phone_text").setVisible(false);
        success.find<Label>("name_text").setText(_detail.PrizeName);
    }
    confirm.find<Button>("submit_btn").onTap([this] { submit(); });
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    success.find<Button>("finish_btn").onTap([this] { onClose(); });
    ui.find<Widget>("record_text").onTap([this] {
        if (const auto& open = theScreenOpeners->exchangeRecordLayer)
            if (auto records = open(); records && parent())
                parent()->addChild(records);
        // Removal comes last, because `parent()` has to give the node that receives the record
        // screen. The dialog goes even when no record screen could be opened.
        removeFromParent();
    });
    ui.find<Button>("bind_btn").onTap([this] {
        theAudioMgr->playClick();
        removeFromParent();
        // Uses no member, since the dialog may no longer exist after its removal. The new dialog
        // therefore goes to the running scene, not to this one's parent.
        addToRunningScene(make<BindMobileLayer>());
    });
}

void BindTipLayer::setTitle(std::string_view picture) {
    auto& title = find<ImageView>("title_img");
    title.loadTexture(picture);
    title.setSizing(ImageView::Sizing::Natural);
}

void BindTipLayer::showConfirmPanel() {
    setTitle("images/Exchange/confirm_title.png");
    auto& phone = find<Label>("phone_text");
    // Blank while no number is known; `onBoundMobile` fills it in when the answer brings one.
    phone.setText(theHallDataMgr->mobilePhone.value_or(""));
    phone.setVisible(true);
    find("confirm_panel").setVisible(true);
}

void BindTipLayer::showSuccessPanel() {
    setTitle("images/Exchange/exhcange_title.png");
    find("success_panel").setVisible(true);
}

void BindTipLayer::onEnter() {
    using namespace HallEventType;
    theHallEventMgr->registerUiHandler(
        EVENT_GET_BIND_MOBILE, *this,
        [this](const ApiAnswer<BoundMobileAnswer>& answer) { onBoundMobile(answer); });
    theHallEventMgr->registerUiHandler(EVENT_PRIZE_ECHANGE, *this,
                                       [this](const ApiAnswer<Envelope>& answer) { onExchange(answer); });
    showEnterAnimation(*_panel);
}

void BindTipLayer::onExit() {
    // Also covers the ways out that skip `onClose`, such as the record and bind buttons.
    theHallEventMgr->removeUiHandler(*this);
}

void BindTipLayer::onBoundMobile(const ApiAnswer<BoundMobileAnswer>& answer) {
    if (!answer.ok || !answer.data || !answer.data->IsSuccess) {
        // Without a confirmed bound number the prize cannot be submitted from this dialog.
        find<Button>("submit_btn").setEnabled(false);
        return;
    }
    auto& known = theHallDataMgr->mobilePhone;
    // A number already known is kept, so one just stored by `BindMobileLayer` is not replaced by
    // this answer.
    if (!known)
        known = answer.data->MobileNum;
    auto& phone = find<Label>("phone_text");
    phone.setText(known.value_or(""));
    phone.setVisible(true);
}

void BindTipLayer::submit() {
    theAudioMgr->playClick();
    if (!_prizeId)
        return;
    theGameClientLibUtil->showWaitingLayer(*_panel, true);
    theVqApiRequest->requestPrizeExchange(*_prizeId);
}

void BindTipLayer::onExchange(const ApiAnswer<Envelope>& answer) {
    theGameClientLibUtil->showWaitingLayer(*_panel, false);
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_EXCHANGE_PRIZE_SUCCEED);
    // When the request itself failed, the confirm panel stays and the player can submit again.
    if (!answer.ok)
        return;
    // A refusal by the server removes the dialog at once, without the closing animation.
    if (!answer.succeeded())
        return removeFromParent();
    find("confirm_panel").setVisible(false);
    showSuccessPanel();
}

void BindTipLayer::onClose() {
    theAudioMgr->playClick();
    // Done before the animation, so an answer that arrives while the dialog is closing no longer
    // changes its panels.
    theHallEventMgr->removeUiHandler(*this);
    theGameClientLibUtil->showWaitingLayer(*_panel, false);
    runCloseAnimationAndRemove(*_panel);
}

} // namespace veruvu
