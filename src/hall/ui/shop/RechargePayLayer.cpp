/*
 * Offers the ways to pay for one pack and starts the chosen one. The two lists split by platform:
 * the first adds plug-in buttons and stays empty on Windows, the second adds web channels on
 * Windows alone. The plug-in list hands the pack over and leaves the result to others, while the
 * web list posts an order, waits for the JSON answer and opens the pay page it names.
 */
#include "hall/ui/shop/RechargePayLayer.h"

#include "engine/core/Shell.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/ApiForm.h"
#include "hall/core/VqApiClient.h"
#include "hall/core/VqAppHelper.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/PayEventMgr.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Popups.h"

namespace veruvu {

namespace {

/// A text field of the answer; empty when it is missing or no text.
std::string textOf(const Json& answer, std::string_view name) {
    // The type is checked first because `get` throws on a value that is no string, such as a
    // number or null.
    const auto found = answer.find(std::string(name));
    return found != answer.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

void RechargePayLayer::addChannels() {
    if (theShell->is(Platform::Windows))
        return;
    const auto& plugins = thePayEventMgr->getIAPPlugins();
    if (plugins.size() == 1)
        return pay(plugins.front());
    for (PayPlugin* plugin : plugins)
        addChannelButton(plugin->getPluginName()).onTap([this, plugin] { pay(plugin); });
}

void RechargePayLayer::pay(PayPlugin* plugin) {
    theWaitingLayer->show(true);
    thePayEventMgr->payInPlugin(PayPack{pack().id, pack().name, pack().price}, plugin);
}

void RechargePayLayer::onClose() {
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_CLOSE_PAY_LAYER);
    PayChannelList::onClose();
}

// Covers a removal that bypasses `onClose`, as when the pack panel takes the chooser away. After a
// normal close the event is heard twice, so its handlers must bear repeating, as clearing a flag
// does.
void RechargePayLayer::onExit() {
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_CLOSE_PAY_LAYER);
}

void RechargePayLayer2::addChannels() {
    if (!theShell->is(Platform::Windows))
        return;
    for (const auto& channel : theConfigMgr->getPaymentJson())
        addChannelButton(channel.name).onTap([this, name = channel.name] { createOrder(name); });
}

// The exchange hides the indicator only if an order of this list was open, so one shown for
// something else is left alone.
void RechargePayLayer2::onExit() {
    // Its order's answer, bound to the list, would never take the indicator away.
    if (std::exchange(_isPaying, false))
        theWaitingLayer->show(false);
}

void RechargePayLayer2::createOrder(const std::string& channel) {
    if (channel.empty() || _isPaying)
        return;
    theWaitingLayer->show(true);
    // Kept for `onOrder`, which picks the web dialog's type by channel because it does not read
    // the channel from the answer.
    _channel = channel;
    _isPaying = true;
    // The desktop's web order carries no session key.
    ApiForm form;
    form.add("Uid", theMyself->GetId()).add("RechargeId", pack().id).add("AppId", theHostConfig->GetAppId());
    form.add("Channel", theVqAppHelper->getAppChannel()).add("Platform", channel);
    theVqApiClient->postDataFromUrl(
        theHostConfig->GetUrl(CONFIG_URL_RECHARGE),
        whileAlive([this](bool ok, const std::optional<Json>& data) { onOrder(ok, data); }), form.text());
}

void RechargePayLayer2::onOrder(bool ok, const std::optional<Json>& data) {
    theWaitingLayer->show(false);
    _isPaying = false;
    const bool answered = ok && data && data->is_object();
    // Without a usable answer this is an empty iterator; `success` tests `answered` first, so it
    // is not compared or read then.
    const auto flag = answered ? data->find("IsSuccess") : Json::const_iterator();
    // `IsSuccess` must be a real boolean: the string "true" counts as failure.
    const bool success = answered && flag != data->end() && flag->is_boolean() && flag->get<bool>();
    if (success) {
        const auto url = textOf(*data, "Url");
        // The names must match exactly. Any other channel gives no type, so even a successful
        // order ends in the general failure toast.
        const auto kind = _channel == "Weixin"   ? std::optional(WUIWEBDLG_TYPE_RECHARGE_WEIXIN)
                          : _channel == "Alipay" ? std::optional(WUIWEBDLG_TYPE_RECHARGE_ALIPAY)
                                                 : std::nullopt;
        if (!url.empty() && kind)
            return theAppDelegateBase->openWebDlg(url, *kind);
    }
    // The server's own message is used only for an answer that reports failure. A success with an
    // empty `Url` shows the general text, as does a failure without `Message`.
    const auto message = answered && !success ? textOf(*data, "Message") : std::string();
    ToastLayer::show(message.empty() ? std::string(ClientString::STRING_FAILED_TO_GET_DATA) : message);
}

} // namespace veruvu
