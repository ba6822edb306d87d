#include "hall/ui/shop/PayResult.h"

#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/PayEventMgr.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/AppShell.h"
#include "host/Popups.h"

namespace veruvu {

namespace {

using namespace HallConstants;

/// The label under which every failed payment is logged, whichever screen shows it.
constexpr std::string_view kFailureLabel = "recharge_layer";

/// Nothing for a code that reports no failure. A time-out and a failed set-up are failures like any
/// other, so they read as one rather than as an empty box.
std::optional<std::string_view> codeText(int code) {
    switch (code) {
    case kPayNetworkError:
        return ClientString::STRING_PAY_NETWORK_ERROR;
    case kPayCancel:
        return ClientString::STRING_PAY_CANCEL;
    case kPayProductionInforIncomplete:
        return ClientString::STRING_PAY_PRODUCTION_INFOR_INCOMPLETE;
    case kPayFail:
    case kPayTimeOut:
    case kPayInitFail:
        return ClientString::STRING_PAY_FAIL;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> payFailureText(int code, const std::optional<std::string>& message) {
    const auto text = codeText(code);
    if (!text)
        return std::nullopt;
    if (!message)
        return std::string(ClientString::STRING_FAILED_TO_GET_DATA);
    return message->empty() ? std::string(*text) : *message;
}

std::optional<std::string> firstRechargeFailureText(int code, const std::optional<std::string>& message) {
    const auto text = codeText(code);
    if (!text)
        return std::nullopt;
    return std::string(message ? *text : ClientString::STRING_FAILED_TO_GET_DATA);
}

void askWhetherToWaitForPayment() {
    theMessageBoxLayer->show(ClientString::STRING_PAY_NOW_PAYING, MSGBOX_TYPE_OK_CANCEL, [](auto result) {
        if (result != MSGBOX_RESULT_OK)
            return thePayEventMgr->resetPayState();
        theWaitingLayer->showCancellable(0, [](WaitingResult ended) {
            if (ended == WAITINGLAYER_RESULT_CANCEL)
                thePayEventMgr->resetPayState();
        });
    });
}

void handlePayResult(int code, const std::optional<std::string>& message, std::string_view label,
                     const std::function<void()>& succeeded) {
    theWaitingLayer->show(false);
    if (code == kPaySuccess) {
        theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_RECHARGE_SUCCESS, label);
        ToastLayer::show(theHallDataMgr->replaceOrder ? ClientString::STRING_REPLACE_ORDER_SUCCESS
                                                      : ClientString::STRING_PAY_SUCCESS);
        if (succeeded)
            succeeded();
        return;
    }
    if (code == kPayNowPaying)
        return askWhetherToWaitForPayment();
    if (code == kPayFail)
        theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_RECHARGE_FAILED, kFailureLabel);
    if (const auto text = payFailureText(code, message))
        theMessageBoxLayer->show(*text);
}

} // namespace veruvu
