/*
 * Carries a payment from the chosen pack through the web order to the plug-in's result.
 * `payInPlugin` requests the order, `onCreateOrder` hands the answer to the plug-in, and
 * `onResult` publishes the outcome. `replaceOrder` enters halfway with the stored order and ends
 * in the same `onResult`, told apart by a flag. The number in `_awaited` ties an answer to its
 * request, and the order in the user's file ties a result to its payment.
 */
#include "hall/mgrs/PayEventMgr.h"

#include "base/Log.h"
#include "engine/core/Shell.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/Myself.h"
#include "host/Popups.h"

#include <algorithm>

namespace veruvu {

namespace {

/// The plug-in that re-submits an order of the App Store, pending or not.
constexpr std::string_view kIosPluginName = "iOS";

/// The mark by which a result finds its own order in the user's file.
constexpr std::string_view kOrderMark = "OrderId";

// With an order id on both sides only the ids count: two records with id 7 are the same order even
// if their prices differ. If either side lacks the id, all fields have to agree.
bool isSameOrder(const PayOrderInfo& kept, const PayOrderInfo& answered) {
    const auto keptMark = kept.find(std::string(kOrderMark));
    const auto answeredMark = answered.find(std::string(kOrderMark));
    if (keptMark != kept.end() && answeredMark != answered.end())
        return keptMark->second == answeredMark->second;
    return kept == answered;
}

} // namespace

void PayEventMgr::loadIAPPlugins() {
    _iaps.clear();
    if (theShell->is(Platform::Windows) || !thePluginAgent)
        return;
    const auto& blacklist = theConfigMgr->getBlackPayChannelJson().BlackPayChannel;
    // Serves the log only and counts plug-ins before the blacklist applies: with three plug-ins
    // and one blacklisted, it ends at 3 while `_iaps` holds 2.
    int count = 0;
    for (PayPlugin* plugin : thePluginAgent->payPlugins) {
        if (!plugin)
            continue;
        const auto name = plugin->getPluginName();
        cclog("IAPPlugin:k={},v={},count={}", count, name, count + 1);
        ++count;
        if (std::ranges::find(blacklist, name) == blacklist.end())
            _iaps.push_back(plugin);
    }
}

void PayEventMgr::payInPlugin(const std::optional<PayPack>& pack, PayPlugin* plugin) {
    if (!pack || !plugin)
        return;
    theWaitingLayer->show(true);
    plugin->resetPayState();
    _payingPluginName = plugin->getPluginName();
    _payingPlugin = plugin;
    // The number is stored before the request goes out, so the answer finds it however early it
    // comes. If payment 2 starts while 1 is awaited, answer 1 no longer matches and is dropped.
    const auto request = ++_lastRequest;
    _awaited = request;
    theVqApiRequest->requestCreateOrder(
        pack->id, *plugin,
        whileAlive([this, request, pack = *pack, plugin](const ApiAnswer<RechargeOrderAnswer>& answer) {
            onCreateOrder(request, pack, plugin, answer.ok, answer.data);
        }));
}

void PayEventMgr::onCreateOrder(std::uint64_t request, const PayPack& pack, PayPlugin* plugin, bool ok,
                                const std::optional<RechargeOrderAnswer>& data) {
    // An answer that came twice, or one overtaken by a later payment, must not pay again.
    if (_awaited != request)
        return;
    // Cleared before anything else, so that a second copy of this answer fails the comparison
    // above.
    _awaited.reset();
    theWaitingLayer->show(false);
    if (!ok || !data)
        return showToast(ClientString::STRING_FAILED_TO_GET_DATA);
    if (!data->IsSuccess) {
        if (!data->Message.empty())
            showToast(data->Message);
        return;
    }
    const auto order = buildOrderInfo(pack, *data);
    // Set before the payment starts, so that a quick result finds its callback. The order is
    // captured by value because this function returns before a later result.
    plugin->setCallback(whileAlive([this, order](int code, const std::optional<std::string>& message) {
        onResult(order, false, code, message);
    }));
    plugin->payForProduct(order);
    theConfigMgr->writePayOrderInfo(order);
}

PayOrderInfo PayEventMgr::buildOrderInfo(const PayPack& pack, const RechargeOrderAnswer& answer) {
    PayOrderInfo order{
        {"coin_rate", "10000"},
        {"product_count", "1"},
        {"role_grade", "1"},
        {"server_id", "1"},
        {"product_id", std::to_string(pack.id)},
        {"product_name", pack.name},
        {"product_price", fmt::format("{:.2f}", pack.price)},
        {"coin_name", std::string(ClientString::STRING_SCORE_TYPE_WEALTH)},
        {"role_id", std::to_string(theMyself->GetId())},
        {"role_name", theMyself->GetNickname()},
        {"role_balance", std::to_string(theMyself->GetWealth())},
    };
    // The answer wins over the defaults: a price of 6 is first written as "6.00", but a
    // `product_price` in the answer replaces it.
    for (const auto& [name, value] : answer.fields)
        order.insert_or_assign(name, value);
    return order;
}

void PayEventMgr::onResult(const PayOrderInfo& order, bool replaced, int code,
                           const std::optional<std::string>& message) {
    // Set before the event goes out, so that subscribers can tell a re-submitted order from a new
    // payment.
    theHallDataMgr->replaceOrder = replaced;
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_IAP_PLUGIN_CALL_BACK, code, message);
    // A late answer of an earlier payment leaves the order of a later one in place.
    if (isSameOrder(theConfigMgr->loadPayOrderInfoJson(), order))
        theConfigMgr->writePayOrderInfo({});
}

void PayEventMgr::replaceOrder(PayPlugin* plugin) {
    if (!plugin)
        return;
    const auto order = theConfigMgr->loadPayOrderInfoJson();
    // On iOS, when the last payment used the plug-in of that name, even an empty order is passed
    // on. Otherwise an empty one ends here with a toast.
    if (theShell->is(Platform::Ios) && _payingPluginName == kIosPluginName)
        showToast(ClientString::STRING_REPLACING_ORDER);
    else if (order.empty())
        return showToast(ClientString::STRING_REPLACE_ORDER_ERROR);
    plugin->setCallback(whileAlive([this, order](int code, const std::optional<std::string>& message) {
        onResult(order, true, code, message);
    }));
    plugin->replaceOrder(order);
}

void PayEventMgr::resetPayState() {
    if (_payingPlugin)
        _payingPlugin->resetPayState();
}

} // namespace veruvu
