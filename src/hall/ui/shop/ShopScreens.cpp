/*
 * Installs factory functions in the global openers, so that callers can open the shop's screens
 * without knowing their classes. Registering builds no screen; that work is done when an opener is
 * called, so the registration has to come before the first such call.
 */
#include "hall/ui/shop/ShopScreens.h"

#include "hall/controller/Openers.h"
#include "hall/ui/shop/FirstRechargeLayer.h"
#include "hall/ui/shop/PropDetailsLayer.h"
#include "hall/ui/shop/QuickRechargeLayer.h"
#include "hall/ui/shop/RechargeLayer.h"
#include "hall/ui/shop/RechargeScene.h"
#include "host/Plaza.h"

namespace veruvu {

void registerShopScreens() {
    auto& openers = *theScreenOpeners;
    openers.rechargeLayer = [](RechargePage page) {
        auto dialog = make<RechargeLayer>();
        if (page == RechargePage::Diamond)
            dialog->showWithDiamond();
        else
            dialog->showWithRecharge();
        return dialog;
    };
    // The hall's ads name the recharge dialog.
    openers.registerLayer("RechargeLayer", [] { return RechargeLayer::create(); });
    openers.rechargeScene = [](ShopTab tab) { return makeShop(tab); };
    openers.firstRechargeLayer = [] { return make<FirstRechargeLayer>(); };
    openers.quickRechargeLayer = [](Amount roomMinimum) {
        return QuickRechargeLayer::createWithData(roomMinimum);
    };
    // An id without a prototype gives a null node instead of a dialog, so a caller has to check
    // the result.
    openers.propDetailsLayer = [](int itemId) -> NodePtr {
        const auto* item = theObjectMgr->FindItemPrototype(itemId);
        return item ? make<PropDetailsLayer>(*item) : nullptr;
    };
}

} // namespace veruvu
