/*
 * Shows the recharge dialogs, the shop's tabs and the layers that go with them. All pages but one
 * go through shown, which logs in a guest, builds the screen and adds it to the scene;
 * rechargeDialog and shop are thin makers on top of it. The exchange page does the same steps by
 * hand because it also has to tap a pack.
 */
#include "gallery/ShopPages.h"

#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/PayEventMgr.h"
#include "hall/ui/shop/FirstRechargeLayer.h"
#include "hall/ui/shop/PropDetailsLayer.h"
#include "hall/ui/shop/QuickRechargeLayer.h"
#include "hall/ui/shop/RechargeLayer.h"
#include "hall/ui/shop/RechargePayLayer.h"
#include "hall/ui/shop/RechargeScene.h"
#include "host/Plaza.h"
#include "support/Login.h"

namespace veruvu::gallery {

namespace {

/// A guest of the centre, so that the balances are a real user's.
void logInAsGuest(testing::Driver& driver) {
    logInAsGuestOf(driver, "02:00:00:00:0a:06");
}

// Takes a maker and not a finished node, since the screen must be built after the login and anew
// each time the page is opened.
std::function<void(testing::Driver&)> shown(std::function<NodePtr()> screen) {
    return [screen = std::move(screen)](testing::Driver& driver) {
        logInAsGuest(driver);
        addToRunningScene(screen());
        driver.settle();
    };
}

std::function<void(testing::Driver&)> rechargeDialog(void (RechargeLayer::*page)()) {
    return shown([page] {
        // The page is chosen on the dialog before it is returned, so the choice is already made
        // when shown adds the dialog to the scene.
        auto dialog = make<RechargeLayer>();
        ((*dialog).*page)();
        return dialog;
    });
}

std::function<void(testing::Driver&)> shop(ShopTab tab) {
    return shown([tab] { return makeShop(tab); });
}

} // namespace

void addShopPages(std::vector<Page>& pages) {
    pages.push_back({"shop/recharge_wealth", rechargeDialog(&RechargeLayer::showWithRecharge)});
    pages.push_back({"shop/recharge_props", rechargeDialog(&RechargeLayer::showWithProps)});
    pages.push_back({"shop/recharge_diamond", rechargeDialog(&RechargeLayer::showWithDiamond)});
    pages.push_back({"shop/pay_chooser", shown([] {
                         // The pay plugins are loaded before the chooser is made. Both config
                         // lists must have at least one entry, as front() needs one.
                         thePayEventMgr->loadIAPPlugins();
                         const auto& packs = theConfigMgr->getVBJson();
                         return make<RechargePayLayer>(packs.front(), true,
                                                       theConfigMgr->getRechargeJson().front());
                     })});
    pages.push_back({"shop/shop_wealth", shop(ShopTab::Wealth)});
    pages.push_back({"shop/shop_diamond", shop(ShopTab::Diamond)});
    pages.push_back({"shop/shop_items", shop(ShopTab::Items)});
    pages.push_back({"shop/shop_vb", shop(ShopTab::Vb)});
    pages.push_back({"shop/shop_exchange", [](testing::Driver& driver) {
                         logInAsGuest(driver);
                         addToRunningScene(makeShop(ShopTab::Diamond));
                         driver.settle().tap("buy_pack_401").settle();
                     }});
    // Item 3 has to exist, as its prototype is dereferenced to make the layer.
    pages.push_back({"shop/props_details",
                     shown([] { return make<PropDetailsLayer>(*theObjectMgr->FindItemPrototype(3)); })});
    pages.push_back({"shop/first_recharge", shown([] { return make<FirstRechargeLayer>(); })});
    pages.push_back({"shop/quick_recharge", shown([] { return QuickRechargeLayer::createWithData(80000); })});
}

} // namespace veruvu::gallery
