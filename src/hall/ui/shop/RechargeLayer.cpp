#include "hall/ui/shop/RechargeLayer.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/shop/PackPurchase.h"
#include "hall/ui/shop/PackTexts.h"
#include "hall/ui/shop/PayResult.h"
#include "hall/ui/shop/PropDetailsLayer.h"
#include "hall/ui/shop/ShopCells.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"

namespace veruvu {

namespace {

using namespace HallEventType;
using namespace ServiceString::UpdateDefine;

constexpr double kTabRoom = 22;
constexpr double kTabBackgroundHeight = 83;
constexpr double kRewardDelaySeconds = 0.5;

} // namespace

std::shared_ptr<RechargeLayer> RechargeLayer::create() {
    auto dialog = make<RechargeLayer>();
    dialog->showWithRecharge();
    return dialog;
}

void RechargeLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_panel");
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    bindPage(Page::Wealth, "recharge_panel", "mall_label", "mall_btn");
    bindPage(Page::Props, "props_panel", "coin_label", "coin_page_btn");
    const bool diamondsHidden = theHostConfig->HasSwitchOption(HallConstants::SWITCH_OPT_DIAMOND_HIDE);
    bindPage(Page::Diamond, "recharge_panel_diamond", "diamond_mall_label", "diamond_mall_btn");
    for (const auto page : {Page::Props, Page::Diamond}) {
        widgets(page).panel->setPosition(widgets(Page::Wealth).panel->position());
        widgets(page).panel->setVisible(false);
    }
    auto& tabs = ui.find("btn_listview");
    tabs.setTouchEnabled(false);
    if (diamondsHidden) {
        ui.find("panle_2").removeFromParent();
        widgets(Page::Diamond).selected = nullptr;
    }
    const double tabWidth = ui.find("mall_label").size().width;
    ui.find("btn_bg_img").setSize({tabWidth * (diamondsHidden ? 2 : 3) + kTabRoom, kTabBackgroundHeight});
    _wealth = &ui.find<Label>("wealth_count");
    _diamonds = &ui.find<Label>("diamond_count");
    ui.find("diamond_bg").setVisible(!diamondsHidden);
    showBalances();
    _tip = &widgets(Page::Props).panel->find("tip_text");
    _tip->setVisible(false);
    bindReplaceOrderButton(ui.find<Button>("replace_order_btn"));
    thePayEventMgr->loadIAPPlugins();
}

void RechargeLayer::bindPage(Page page, std::string_view panel, std::string_view tab,
                             std::string_view selected) {
    auto& widgets = this->widgets(page);
    widgets.panel = &find(panel);
    widgets.list = &widgets.panel->find<ScrollView>("item_list");
    widgets.row = widgets.panel->find("item_example").shared();
    widgets.row->removeFromParent();
    widgets.selected = &find(selected);
    widgets.selected->setVisible(page == Page::Wealth);
    find<Button>(tab).onTap([this, page] {
        theAudioMgr->playClick();
        showPage(page);
    });
}

void RechargeLayer::onEnter() {
    auto& bus = *theHallEventMgr;
    bus.registerUiHandler(
        EVENT_IAP_PLUGIN_CALL_BACK, *this,
        [this](int code, const std::optional<std::string>& message) { onPayResult(code, message); });
    bus.registerUiHandler(EVENT_USER_UPDATE, *this, [this] { onUserUpdate(); });
    showEnterAnimation(*_panel);
}

void RechargeLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
    for (auto& page : _pages)
        page.row.reset();
}

void RechargeLayer::showPage(Page page) {
    if (!widgets(page).row)
        return;
    if (page == Page::Props)
        fillItems();
    else
        fillPacks(page,
                  page == Page::Wealth ? theConfigMgr->getRechargeJson() : theConfigMgr->getDiamondJson());
    for (const auto other : {Page::Wealth, Page::Props, Page::Diamond}) {
        auto& shown = widgets(other);
        shown.panel->setVisible(other == page);
        if (shown.selected)
            shown.selected->setVisible(other == page);
    }
}

void RechargeLayer::fillPacks(Page page, const std::vector<RechargePack>& packs) {
    auto& shown = widgets(page);
    shown.list->removeAllChildren();
    for (const auto& pack : packs) {
        auto row = shown.row->clone<Node>();
        row->setName(fmt::format("pack_{}", pack.id));
        row->find<Label>("name_text").setText(pack.name);
        row->find<ImageView>("icon_img").tryLoadTexture(pack.image);
        row->find("label_img").setVisible(pack.hot);
        showBonus(*row, pack, page == Page::Diamond);
        row->find<Label>("price_text").setText("￥" + priceText(pack.price));
        const auto buyIt = [this, pack] {
            theAudioMgr->playClick();
            buy(pack);
        };
        auto& buyButton = row->find<Button>("buy_btn");
        buyButton.setName(fmt::format("buy_pack_{}", pack.id));
        buyButton.onTap(buyIt);
        row->find<Widget>("item_bg").onTap(buyIt);
        shown.list->addChild(row);
    }
    alignItemsWithAverage(*shown.list, *shown.row, GridDirection::Horizontally, kPerRow);
}

void RechargeLayer::fillItems() {
    auto& shown = widgets(Page::Props);
    shown.list->removeAllChildren();
    for (const auto* item : itemsOnSale()) {
        auto row = shown.row->clone<Node>();
        row->setName(fmt::format("item_{}", item->itemId));
        row->find<Label>("name_text").setText(item->name);
        row->find("label_img_hot").setVisible(item->hotFlag);
        row->find("label_img_new").setVisible(item->newFlag);
        auto& icon = row->find<ImageView>("icon_img");
        icon.loadTexture(itemPicture(*item, icon.texturePath()));
        auto& price = row->find<Label>("price_text");
        // An item that only VB buys shows its VB price, not an empty wealth price.
        if (item->price > 0) {
            showAmount(price, &row->find("wan_img"), &row->find("yi_img"), item->price);
        } else {
            showAmount(price, &row->find("wan_img"), &row->find("yi_img"), item->vbPrice);
            row->find<ImageView>("wealth_icon").loadTexture("images/Misc3/vb_img.png");
        }
        const auto open = [this, item = *item] {
            theAudioMgr->playClick();
            theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_BUY_ITEM_BTN_CLICKED,
                                      {{"ItemId", std::to_string(item.itemId)}, {"ItemName", item.name}},
                                      kLabel);
            addChild(make<PropDetailsLayer>(item));
        };
        auto& buyButton = row->find<Button>("buy_btn");
        buyButton.setName(fmt::format("buy_item_{}", item->itemId));
        buyButton.onTap(open);
        row->find<Widget>("item_bg").onTap(open);
        shown.list->addChild(row);
    }
    _tip->setVisible(shown.list->children().empty());
    alignItemsWithAverage(*shown.list, *shown.row, GridDirection::Horizontally, kPerRow);
}

void RechargeLayer::buy(const RechargePack& pack) {
    const auto road = buyPackWithMoney(pack, kLabel, this);
    if (road.road == PayRoad::Chooser) {
        _chosen = pack;
        _chooser = road.dialog;
    }
}

void RechargeLayer::onPayResult(int code, const std::optional<std::string>& message) {
    handlePayResult(code, message, kLabel, [this] {
        if (!_chosen)
            return;
        RewardList rewards;
        rewardConfig(rewards, 1, _chosen->image, _chosen->name);
        runAction(act::after(kRewardDelaySeconds, [this, rewards] {
            addChild(make<ReceiveRewardsLayer>(rewards));
            if (auto chooser = _chooser.lock())
                chooser->removeFromParent();
        }));
    });
}

void RechargeLayer::onUserUpdate() {
    // Every balance that the update flags is redrawn, not only the first.
    if (theMyself->IsFieldUpdate(USER_FIELD_WEALTH) || theMyself->IsFieldUpdate(USER_FIELD_DIAMOND))
        showBalances();
}

void RechargeLayer::showBalances() {
    _wealth->setNumber(theMyself->GetWealth());
    _diamonds->setNumber(theMyself->GetDiamond());
}

void RechargeLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location))
        onClose();
}

void RechargeLayer::onClose() {
    theAudioMgr->playClick();
    theHallEventMgr->removeUiHandler(*this);
    runCloseAnimationAndRemove(*_panel);
}

} // namespace veruvu
