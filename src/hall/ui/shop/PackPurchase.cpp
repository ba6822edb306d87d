/*
 * Takes a pack from the tap to the payment and decides by platform and number of plug-ins which
 * way it goes. The caller learns the way taken from the returned PurchaseRoad, whose weak pointer
 * follows an opened dialog without owning it. Re-submitting a pending order uses the same list of
 * plug-ins but has no chooser.
 */
#include "hall/ui/shop/PackPurchase.h"

#include "engine/core/Shell.h"
#include "engine/widget/Button.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/shop/PackTexts.h"
#include "hall/ui/shop/RechargePayLayer.h"
#include "host/AppShell.h"

namespace veruvu {

PayPack payPackOf(const RechargePack& pack) {
    return {pack.id, pack.name, pack.price};
}

PurchaseRoad buyPackWithMoney(const RechargePack& pack, std::string_view label, Node* chooserHost,
                              bool showTip, const std::optional<RechargePack>& tipPack) {
    if (theShell->is(Platform::Windows)) {
        auto list = make<RechargePayLayer2>(pack, showTip, tipPack);
        addToRunningScene(list);
        return {PayRoad::DesktopList, list};
    }
    const auto& plugins = thePayEventMgr->getIAPPlugins();
    if (plugins.empty()) {
        ToastLayer::show(ClientString::STRING_FAILED_TO_GET_DATA);
        return {PayRoad::NoPlugin, {}};
    }
    // Logged past the early returns above, so only a purchase with at least one plug-in is
    // recorded here.
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_RECHARGE_BTN_CLICKED,
                              {{"ItemName", pack.name}, {"ItemPrice", priceText(pack.price)}}, label);
    if (plugins.size() == 1) {
        thePayEventMgr->payInPlugin(payPackOf(pack), plugins.front());
        // Paid means that the plug-in has been given the pack; the result of the payment is not
        // known yet.
        return {PayRoad::Paid, {}};
    }
    auto chooser = make<RechargePayLayer>(pack, showTip, tipPack);
    // A chooser under a host goes away with that host; on the running scene it stands by itself.
    if (chooserHost)
        chooserHost->addChild(chooser);
    else
        addToRunningScene(chooser);
    return {PayRoad::Chooser, chooser};
}

void bindReplaceOrderButton(Button& button) {
    // The option is read once, at binding; a later change does not show or hide the button.
    button.setVisible(theHostConfig->HasSwitchOption(HallConstants::SWITCH_OPT_REPLACE_ORDER_SHOW));
    button.onTap([] {
        theAudioMgr->playClick();
        replacePendingOrder();
    });
}

void replacePendingOrder() {
    const auto& plugins = thePayEventMgr->getIAPPlugins();
    if (plugins.empty())
        return ToastLayer::show(ClientString::STRING_FAILED_TO_GET_DATA);
    if (plugins.size() == 1)
        thePayEventMgr->replaceOrder(plugins.front());
}

} // namespace veruvu
