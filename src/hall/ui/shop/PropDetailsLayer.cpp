#include "hall/ui/shop/PropDetailsLayer.h"

#include "engine/core/Shell.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/shop/RechargeScene.h"
#include "hall/ui/shop/ShopCells.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Phone.h"
#include "host/Popups.h"

namespace veruvu {

namespace {

using namespace ServiceString::BuyItemResult;

constexpr Color kShortColor{255, 0, 0};
constexpr Color kEnoughColor{162, 90, 44};
constexpr double kPriceGap = 20;
/// The currency icon stands before its price.
constexpr double kIconRoom = 36;
constexpr int kCloseZOrder = 100;
constexpr int kWaitingZOrder = 10;
constexpr std::string_view kDefaultPicture = "images/Package3/default.png";

bool isChatAppUserOnAndroid() {
    const auto* user = thePluginAgent ? thePluginAgent->userPlugin : nullptr;
    return theShell->is(Platform::Android) && user && user->getPluginName() == "Weixin" &&
           thePlazaController->getLoginType() == ServiceString::GlobalDef::LOGIN_T_THIRD_PLATFORM;
}

/// The count that a typed text asks for: 1 for nothing, no number or anything below 1.
int typedCount(std::string_view text) {
    const auto number = parseInt(text);
    return number && *number > 1 ? std::min(*number, PropDetailsLayer::kMaxCount) : 1;
}

} // namespace

void PropDetailsLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_panel");
    auto& close = ui.find<Button>("close_btn");
    close.setZOrder(kCloseZOrder);
    close.onTap([this] { onClose(); });
    ui.find<Label>("name_text").setText(_item.name);
    ui.find<Label>("detail_text").setText(_item.intro);
    auto& picture = ui.find<ImageView>("props_img");
    picture.loadTexture(itemPicture(_item, picture.texturePath()));
    _countText = &ui.find<Label>("count_text");
    _edit = &ui.find<EditBox>("count_edit");
    _edit->setText("");
    _edit->onEdit([this](EditEvent event) {
        if (event == EditEvent::Began)
            _countText->setText("");
        if (event != EditEvent::Ended)
            return;
        const auto typed = _edit->text();
        _edit->setText("");
        setCount(typedCount(typed));
    });
    _add = &ui.find<Button>("add_btn");
    _reduce = &ui.find<Button>("reduce_btn");
    _add->onTap([this] { setCount(_count + 1); });
    _reduce->onTap([this] { setCount(_count - 1); });
    _price = &ui.find<Label>("price_text");
    _price2 = &ui.find<Label>("price_text_2");
    _or = &ui.find("or");
    auto& wealthBuy = ui.find<Button>("purchase_btn");
    auto& vbBuy = ui.find<Button>("vb_purchase_btn");
    wealthBuy.setVisible(_item.price > 0);
    vbBuy.setVisible(_item.vbPrice > 0);
    wealthBuy.onTap([this] { purchase(PlazaSession::PAY_WITH_WEALTH); });
    vbBuy.onTap([this] { purchase(PlazaSession::PAY_WITH_VB); });
    if (wealthBuy.isVisible() != vbBuy.isVisible()) {
        auto& only = wealthBuy.isVisible() ? wealthBuy : vbBuy;
        only.setPosition({_panel->size().width / 2, wealthBuy.position().y});
    }
    setCount(1);
}

void PropDetailsLayer::onEnter() {
    const auto answer = [this](int result) { onResult(result); };
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_BUY_MALL, *this, answer);
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_BUY_ITEM, *this, answer);
    showEnterAnimation(*_panel);
}

void PropDetailsLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void PropDetailsLayer::setCount(int count) {
    _count = std::clamp(count, 1, kMaxCount);
    _countText->setNumber(_count);
    _add->setEnabled(_count < kMaxCount);
    _reduce->setEnabled(_count > 1);
    showPrices();
}

void PropDetailsLayer::showPrices() {
    const auto show = [](Label& label, Amount total, Amount balance, std::string_view icon) {
        label.setText(std::to_string(total));
        label.setTextColor(total > balance ? kShortColor : kEnoughColor);
        label.find<ImageView>("img").loadTexture(icon);
    };
    const bool both = _item.price > 0 && _item.vbPrice > 0;
    if (_item.price > 0)
        show(*_price, _item.price * _count, theMyself->GetWealth(), "images/Misc3/wealth_img.png");
    else
        show(*_price, _item.vbPrice * _count, theMyself->GetGold(), "images/Misc3/vb_img.png");
    _or->setVisible(both);
    _price2->setVisible(both);
    if (both)
        show(*_price2, _item.vbPrice * _count, theMyself->GetGold(), "images/Misc3/vb_img.png");
    // The line reads: first price, "or", second price.
    _or->setX(_price->position().x + _price->size().width + kPriceGap);
    _price2->setX(_or->position().x + _or->size().width + kPriceGap + kIconRoom);
}

void PropDetailsLayer::purchase(PlazaSession::PayType payType) {
    theAudioMgr->playClick();
    if (_item.itemId == HallConstants::ITEM_BIG_HORN &&
        theMyself->GetWealth() < HallConstants::BUY_BIG_HORN_MIN_WEALITH)
        return ToastLayer::show(ClientString::STRING_NO_ENOUGH_WEALTH_BUY_BIG_HORN);
    if (_item.itemId == HallConstants::ITEM_RENAME_CARD && isChatAppUserOnAndroid())
        return ToastLayer::show(ClientString::STRING_WECHAT_USER_BUY_RENAME_CARD);
    if (_waiting.expired()) {
        auto waiting = theWaitingLayer->create();
        waiting->setAnchor({0, 0});
        waiting->setPosition(_panel->convertToNode({0, 0}));
        _panel->addChild(waiting, kWaitingZOrder);
        _waiting = waiting;
    }
    if (_item.mallid == 0)
        thePlazaSession->SendBuyItemPacket(_item.itemId, _count);
    else
        thePlazaSession->SendBuyMallItem(_item.mallid, _count, payType);
}

void PropDetailsLayer::onResult(int result) {
    if (auto waiting = _waiting.lock())
        waiting->removeFromParent();
    if (result == BUY_ITEM_ERR_SUCCESS) {
        theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_BUY_ITEM_RESULT,
                                  {{"ItemId", std::to_string(_item.itemId)},
                                   {"ItemName", _item.name},
                                   {"result", std::to_string(result)},
                                   {"msg", ""}},
                                  kLabel);
        auto picture = fmt::format("images/addin/package/{:03d}.png", _item.itemId);
        RewardList rewards;
        rewardConfig(rewards, _count, theResources->exists(picture) ? picture : std::string(kDefaultPicture),
                     _item.name);
        addToRunningScene(make<ReceiveRewardsLayer>(rewards));
        return;
    }
    switch (result) {
    case BUY_ITEM_ERR_CANT_FIND:
        ToastLayer::show(ClientString::STRING_ITEM_NO_FIND);
        break;
    case BUY_ITEM_ERR_WEALTH_LOCKED:
        ToastLayer::show(ClientString::STRING_DEPOSIT_WEALTH_ERR_LOCKED);
        break;
    case BUY_ITEM_ERR_DENYED:
        ToastLayer::show(ClientString::STRING_AUCTION_BUY_PROPS_FAIL);
        break;
    case BUY_ITEM_ERR_NOT_ENOUGH_WEALTH:
    case BUY_ITEM_ERR_NOT_ENOUGH_VB:
        return offerTheShop(result == BUY_ITEM_ERR_NOT_ENOUGH_VB ? ShopTab::Vb : ShopTab::Wealth);
    default:
        break;
    }
    removeFromParent();
}

void PropDetailsLayer::offerTheShop(ShopTab tab) {
    // The dialog stays under the question and goes after either answer.
    const bool vb = tab == ShopTab::Vb;
    theMessageBoxLayer->show(
        vb ? ClientString::STRING_VB_NOT_ENOUGH_RECHARGE : ClientString::STRING_WEALTH_NOT_ENOUGH_RECHARGE,
        HallConstants::MSGBOX_TYPE_OK_CANCEL, whileAlive([this, tab](HallConstants::MessageBoxResult answer) {
            if (answer == HallConstants::MSGBOX_RESULT_OK)
                showPurchasePage(tab);
            removeFromParent();
        }));
}

void PropDetailsLayer::showPurchasePage(ShopTab tab) {
    if (auto* holder = dynamic_cast<PurchasePages*>(parent())) {
        if (tab == ShopTab::Wealth)
            return holder->showWealthPage();
        if (holder->showVbPage())
            return;
    }
    openShop(tab);
}

void PropDetailsLayer::onClose() {
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_panel);
}

} // namespace veruvu
