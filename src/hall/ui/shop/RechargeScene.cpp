/*
 * Runs the shop page: three balances on top, a column of tabs and one list panel at a time.
 * `onCreate` builds the tabs that the configuration allows and opens the wealth tab; from then on
 * tab taps, add buttons and outside callers all change the panel through `select`. User updates
 * redraw the balances, while purchases are left to the panels.
 */
#include "hall/ui/shop/RechargeScene.h"

#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/PayEventMgr.h"
#include "hall/ui/shop/PackPurchase.h"
#include "hall/ui/shop/RechargePanels.h"
#include "hall/ui/shop/ShopCells.h"
#include "host/AppShell.h"
#include "host/Myself.h"

namespace veruvu {

namespace {

using namespace ServiceString::UpdateDefine;

std::string_view tabTitle(ShopTab tab) {
    switch (tab) {
    case ShopTab::Wealth:
        return "金蛋";
    case ShopTab::Diamond:
        return "钻石";
    case ShopTab::Items:
        return "道具";
    case ShopTab::Vb:
        return "V币";
    }
    return {};
}

std::string_view tabName(ShopTab tab) {
    switch (tab) {
    case ShopTab::Wealth:
        return "wealth_tab";
    case ShopTab::Diamond:
        return "diamond_tab";
    case ShopTab::Items:
        return "item_tab";
    case ShopTab::Vb:
        return "vb_tab";
    }
    return {};
}

NodePtr panelOf(ShopTab tab, Size size) {
    switch (tab) {
    case ShopTab::Wealth:
        return make<RechargePackPanel>(size, PackKind::Wealth);
    case ShopTab::Diamond:
        return make<RechargePackPanel>(size, PackKind::Diamond);
    case ShopTab::Vb:
        return make<RechargePackPanel>(size, PackKind::Vb);
    case ShopTab::Items:
        break;
    }
    // Items share the return after the switch, so a value outside the enumerators also gets a
    // panel rather than null.
    return make<RechargePropPanel>(size);
}

// The option hides diamonds when set, hence the negation. It governs both the balance box and the
// tab.
bool diamondsShown() {
    return !theHostConfig->HasSwitchOption(HallConstants::SWITCH_OPT_DIAMOND_HIDE);
}

// With no VB packs configured there is nothing to sell, so the VB balance and tab are left out.
bool vbShown() {
    return !theConfigMgr->getVBJson().empty();
}

} // namespace

std::shared_ptr<RechargeScene> makeShop(ShopTab tab) {
    auto shop = make<RechargeScene>();
    // `select` fails for a tab that `onCreate` left out, such as diamonds while they are hidden.
    // The wealth tab is added unconditionally, so the fallback finds it.
    if (!shop->select(tab))
        shop->showWealthPanel();
    return shop;
}

void openShop(ShopTab tab) {
    addToRunningScene(makeShop(tab));
}

void RechargeScene::onCreate() {
    setName("RechargeScene");
    auto& ui = loadLayout(kLayout);
    ui.find<Button>("back_btn").onTap([this] { onClose(); });
    showBalance("wealth", theMyself->GetWealth());
    showBalance("vb", theMyself->GetGold());
    showBalance("diamond", theMyself->GetDiamond());
    ui.find("vb_panel").setVisible(vbShown());
    ui.find("diamond_panel").setVisible(diamondsShown());
    // The add buttons take the same path as the tabs. If the page lacks the tab, `select` returns
    // false and the tap changes nothing.
    const auto addButton = [this, &ui](std::string_view name, ShopTab tab) {
        ui.find<Button>(name).onTap([this, tab] {
            theAudioMgr->playClick();
            select(tab);
        });
    };
    addButton("add_wealth_btn", ShopTab::Wealth);
    addButton("add_vb_btn", ShopTab::Vb);
    addButton("add_diamond_btn", ShopTab::Diamond);
    _tabList = &ui.find<ListView>("task_type_list");
    // The list's first item becomes the model for the tabs; it is held before the list is emptied
    // so that it survives the removal.
    _tabModel = _tabList->item(0).shared();
    _tabList->removeAllChildren();
    addTab(ShopTab::Wealth);
    if (diamondsShown())
        addTab(ShopTab::Diamond);
    addTab(ShopTab::Items);
    if (vbShown())
        addTab(ShopTab::Vb);
    bindReplaceOrderButton(ui.find<Button>("replace_order_btn"));
    // The pack panels ask for the plug-ins when a purchase starts, so these are loaded while the
    // page is being built.
    thePayEventMgr->loadIAPPlugins();
    // The container must be set before the first `select`, which empties it and reads its size.
    _container = &ui.find("list_panel");
    _container->removeAllChildren();
    select(ShopTab::Wealth);
}

// Inserting at the current count appends, so the order of the calls in `onCreate` is the order of
// the tabs on screen.
void RechargeScene::addTab(ShopTab tab) {
    auto& button = _tabList->insertItem(_tabModel->clone<Button>(), _tabList->itemCount());
    button.setName(tabName(tab));
    button.setTitle(tabTitle(tab));
    button.onTap([this, tab] {
        theAudioMgr->playClick();
        select(tab);
    });
    _tabs.push_back({tab, &button});
}

// A missing tab returns before anything is touched, so the current panel stays. Choosing the
// current tab again, as an add button can, enables and disables the same button and builds a fresh
// panel.
bool RechargeScene::select(ShopTab tab) {
    const auto found = std::ranges::find(_tabs, tab, &Tab::tab);
    if (found == _tabs.end())
        return false;
    if (_selected)
        _selected->setEnabled(true);
    _selected = found->button;
    _selected->setEnabled(false);
    // The old panel leaves first, and its `onExit` drops its event handlers before the new one
    // registers, so two panels do not answer the same payment result.
    _container->removeAllChildren();
    _container->addChild(panelOf(tab, _container->size()));
    return true;
}

void RechargeScene::onEnter() {
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_USER_UPDATE, *this, [this] { onUserUpdate(); });
}

void RechargeScene::onExit() {
    theHallEventMgr->removeUiHandler(*this);
    _tabModel.reset();
}

void RechargeScene::onUserUpdate() {
    // Every balance that the update flags is redrawn, not only the first.
    if (theMyself->IsFieldUpdate(USER_FIELD_WEALTH))
        showBalance("wealth", theMyself->GetWealth());
    if (theMyself->IsFieldUpdate(USER_FIELD_DIAMOND))
        showBalance("diamond", theMyself->GetDiamond());
    if (theMyself->IsFieldUpdate(USER_FIELD_GOLD))
        showBalance("vb", theMyself->GetGold());
}

// The widget names are derived from `box`: "vb" leads to `vb_panel` and, inside it, `vb_atlas`.
// Every box therefore needs a panel, a label and both unit pictures named in this way.
void RechargeScene::showBalance(std::string_view box, Amount amount) {
    auto& panel = find(fmt::format("{}_panel", box));
    showAmount(panel.find<Label>(fmt::format("{}_atlas", box)), &panel.find("wan_img"), &panel.find("yi_img"),
               amount);
}

void RechargeScene::onClose() {
    theAudioMgr->playClick();
    // Updates stop before the page is removed. `onExit` asks for the same removal again, which
    // also covers a page taken away without `onClose`.
    theHallEventMgr->removeUiHandler(*this);
    removeFromParent();
}

} // namespace veruvu
