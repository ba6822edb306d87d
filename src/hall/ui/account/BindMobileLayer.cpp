/*
 * Binds a phone number in two requests: one has a code sent by SMS, the other submits the code
 * with the number. Of the first-request button, the repeat button and the countdown, one is
 * visible at a time. A successful binding goes to the static `onBound`, which records and
 * announces the number even if the dialog has gone. Leaving without a binding runs the closed
 * callback from `onExit`.
 */
#include "hall/ui/account/BindMobileLayer.h"

#include "base/Text.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/Popups.h"

namespace veruvu {

namespace {

constexpr std::string_view kExchangeTitle = "images/Exchange/confirm_exchange_title.png";
constexpr std::size_t kNumberLength = 11;
constexpr double kIosLift = 40;

} // namespace

void BindMobileLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    _number = &ui.find<EditBox>("mobile_num_textfield");
    _code = &ui.find<EditBox>("verify_code_textfield");
    _obtain = &ui.find<Button>("obtain_btn");
    _reobtain = &ui.find<Button>("reobtain_btn");
    _timer = &ui.find<Button>("timer_btn");
    // Stays disabled until an edit of the number ends with 11 characters in the box.
    _obtain->setEnabled(false);
    _reobtain->setVisible(false);
    _timer->setVisible(false);
    _timer->setEnabled(false);
    ui.find("tip_text").setVisible(false);
    _guard.watch(*_number);
    _guard.watch(*_code);
    liftWhileEditing(*_code, *_panel, kIosLift);
    _number->onEdit([this](EditEvent event) {
        if (event == EditEvent::Ended)
            enableCodeButtons();
    });
    _obtain->onTap([this] { askForCode(*_obtain); });
    _reobtain->onTap([this] { askForCode(*_reobtain); });
    ui.find<Button>("save_btn").onTap([this] { save(); });
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
}

void BindMobileLayer::showWithExchange() {
    find("tip_text").setVisible(true);
    auto& title = find<ImageView>("title");
    title.loadTexture(kExchangeTitle);
    title.setSizing(ImageView::Sizing::Natural);
    // `save` copies this flag when it sends the request, so the mode has to be set before then.
    _exchange = true;
}

void BindMobileLayer::onExit() {
    // The countdown's callbacks use this dialog's buttons, so it must not tick on after the dialog
    // has left.
    _countdown.stop();
    // The callback is taken out before it is called, so it runs at most once.
    if (auto closed = std::exchange(_closed, {}))
        closed();
}

void BindMobileLayer::onTouchEnded(const Touch& touch) {
    // The guard is asked only about taps outside the panel. Asked first, it would spend its
    // held-back tap on a touch inside.
    if (!_panel->containsWorldPoint(touch.location) && _guard.allowsClose())
        onClose();
}

void BindMobileLayer::onClose() {
    runCloseAnimationAndRemove(*_panel);
}

void BindMobileLayer::enableCodeButtons() {
    // Only the length counts here; `askForCode` checks the digits. While the countdown shows,
    // neither button is visible and nothing changes.
    if (characters(_number->text()).size() == kNumberLength) {
        if (_obtain->isVisible())
            _obtain->setEnabled(true);
        else if (_reobtain->isVisible())
            _reobtain->setEnabled(true);
    } else if (_reobtain->isVisible()) {
        _reobtain->setEnabled(false);
    }
}

void BindMobileLayer::askForCode(Button& tapped) {
    const auto number = _number->text();
    if (const auto fault = mobileNumberFault(number))
        return ToastLayer::show(*fault);
    tapped.setVisible(false);
    _timer->setVisible(true);
    // The wait starts with the request, not with its answer, so it also runs its full length when
    // sending fails.
    _countdown.start([this](const std::string& left) { _timer->setTitle(left); },
                     [this] {
                         _timer->setVisible(false);
                         _reobtain->setVisible(true);
                         // Enabled without a look at the number, because `askForCode` checks it
                         // again on each tap.
                         _reobtain->setEnabled(true);
                     });
    theWaitingLayer->show(true);
    // The callback captures nothing of the dialog, so the answer may come after it has closed.
    theVqApiRequest->requestSMS(number, [](const ApiAnswer<SmsSendAnswer>& answer) {
        theWaitingLayer->show(false);
        if (!answer.ok)
            return;
        if (!answer.data || !answer.data->IsSucceed)
            ToastLayer::show(
                messageOr(answer.data ? answer.data->Message : "", ClientString::STRING_FAILED_TO_GET_DATA));
    });
}

void BindMobileLayer::save() {
    const auto number = _number->text();
    if (const auto fault = mobileNumberFault(number))
        return ToastLayer::show(*fault);
    if (_code->text().empty())
        return ToastLayer::show(ClientString::STRING_ENTER_VERIFYCODE);
    theWaitingLayer->show(true);
    // The callback holds copies and a weak pointer, so it neither keeps the dialog alive nor needs
    // it. The number recorded later is the one sent, even if the box has been edited since.
    theVqApiRequest->requestBindMobile(
        _code->text(), number,
        [number, exchange = _exchange, dialog = weak_from_this()](const ApiAnswer<Envelope>& answer) {
            theWaitingLayer->show(false);
            if (!answer.ok)
                return;
            if (answer.succeeded())
                return onBound(number, exchange, dialog);
            const std::string message = answer.data ? answer.data->Message : "";
            // This one message from the server is replaced by the dialog's own login text; other
            // messages are shown as they came.
            if (message == ClientString::STRING_USER_INFO_SESSIONKEY)
                return ToastLayer::show(ClientString::STRING_USER_INFO_LOGIN);
            ToastLayer::show(messageOr(message, ClientString::STRING_FAILED_TO_GET_DATA));
        });
}

void BindMobileLayer::onBound(std::string number, bool exchange, const std::weak_ptr<Node>& dialog) {
    using namespace HallEventType;
    // Stored before the events go out, so that their handlers already find the new number.
    theHallDataMgr->mobilePhone = number;
    theHallEventMgr->sendUiHandler(EVENT_BINDED_MOBILE);
    if (exchange) {
        theHallEventMgr->sendUiHandler(EVENT_BINGD_MOBILE_SUCCESS);
    } else {
        // Outside exchange mode the success event waits until the player presses OK in the message
        // box.
        theMessageBoxLayer->show(fill(ClientString::STRING_BIND_MOBILE_SUCCEED, {{"$MobileNumber$", number}}),
                                 HallConstants::MSGBOX_TYPE_OK, [](HallConstants::MessageBoxResult result) {
                                     if (result == HallConstants::MSGBOX_RESULT_OK)
                                         theHallEventMgr->sendUiHandler(EVENT_BINGD_MOBILE_SUCCESS);
                                 });
    }
    theVqApiRequest->requestGetReliefWealthInfo();
    if (auto shown = std::static_pointer_cast<BindMobileLayer>(dialog.lock())) {
        // Cleared before closing, or `onExit` would report a successful binding as a dialog left
        // without one.
        shown->_closed = {};
        shown->onClose();
    }
}

} // namespace veruvu
