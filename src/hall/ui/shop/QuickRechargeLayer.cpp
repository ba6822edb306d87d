#include "hall/ui/shop/QuickRechargeLayer.h"

#include "base/Text.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/shop/PackPurchase.h"
#include "hall/ui/shop/PackTexts.h"
#include "hall/ui/shop/PayChannelList.h"
#include "hall/ui/shop/PayResult.h"
#include "hall/ui/shop/RechargeScene.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "host/Popups.h"

namespace veruvu {

namespace {

using namespace HallEventType;

constexpr double kRewardDelaySeconds = 0.5;

std::optional<Amount> firstPackWorth(const RechargePack& pack) {
    return pack.wealth;
}

} // namespace

std::shared_ptr<QuickRechargeLayer> QuickRechargeLayer::createWithData(Amount roomMinScore) {
    auto dialog = make<QuickRechargeLayer>();
    dialog->_roomMinScore = roomMinScore;
    dialog->show();
    return dialog;
}

void QuickRechargeLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg");
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Button>("more_btn").onTap([this] {
        openShop(ShopTab::Wealth);
        onClose();
    });
    thePayEventMgr->loadIAPPlugins();
}

Amount QuickRechargeLayer::shortfall() const {
    return _roomMinScore - theMyself->GetWealth();
}

void QuickRechargeLayer::show() {
    if (shortfall() <= 0) {
        _closeAtOnce = true;
        return;
    }
    if (theHallDataMgr->IsRecharged.value_or(false))
        return chooseByNormalRule();
    _waitingForRecharged = true;
    theWaitingLayer->show(true);
    theVqApiRequest->requestIsRecharged();
}

void QuickRechargeLayer::onEnter() {
    auto& bus = *theHallEventMgr;
    bus.registerUiHandler(EVENT_CHECK_IS_RECHARGED, *this, [this] { onIsRecharged(); });
    bus.registerUiHandler(
        EVENT_IAP_PLUGIN_CALL_BACK, *this,
        [this](int code, const std::optional<std::string>& message) { onPayResult(code, message); });
    bus.registerUiHandler(EVENT_BUY_MALL, *this, [this](int result) { onExchangeResult(result); });
    if (_closeAtOnce)
        return removeFromParent();
    showEnterAnimation(*_panel);
}

void QuickRechargeLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void QuickRechargeLayer::onIsRecharged() {
    if (!_waitingForRecharged)
        return;
    _waitingForRecharged = false;
    theWaitingLayer->show(false);
    if (theHallDataMgr->IsRecharged == false) {
        if (auto pack = choosePackage(shortfall(), theConfigMgr->vbFirstRecharges(), firstPackWorth)) {
            _isEnough = false;
            _rechargeWealth.reset();
            return showOffer(pack);
        }
    }
    chooseByNormalRule();
}

void QuickRechargeLayer::chooseByNormalRule() {
    auto wealthPack = choosePackage(shortfall(), theConfigMgr->getRechargeJson(), wealthWorth);
    if (wealthPack && wealthPack->vb && *wealthPack->vb > theMyself->GetGold()) {
        _rechargeWealth = wealthPack;
        _isEnough = false;
        return showOffer(theVqClientLogic->checkRightVbRechargePay(*wealthPack->vb));
    }
    _isEnough = true;
    _rechargeWealth.reset();
    showOffer(wealthPack);
}

void QuickRechargeLayer::showOffer(const std::optional<RechargePack>& pack) {
    _offer = pack;
    if (!pack) {
        ToastLayer::show(ClientString::STRING_FAILED_TO_GET_DATA);
        _closeAtOnce = true;
        if (isRunning())
            removeFromParent();
        return;
    }
    if (!_panel)
        return;
    auto& tip = find<Label>("tip_text");
    auto& payNow = find<Button>("pay_now_btn");
    const bool byVb = _isEnough && pack->vb;
    find("btn_text").setVisible(!byVb);
    find("btn_text_2").setVisible(byVb);
    if (byVb) {
        tip.setText(exchangeTip(ClientString::STRING_QUICK_RECHARGE_TIP_EXCHARGE, *pack));
        payNow.onTap([this] {
            theAudioMgr->playClick();
            exchange(*_offer);
        });
    } else {
        tip.setVisible(_rechargeWealth.has_value());
        if (_rechargeWealth)
            tip.setText(exchangeTip(ClientString::STRING_QUICK_RECHARGE_TIP_RECHARGE, *_rechargeWealth));
        find<Label>("pay_count").setText("￥" + priceText(pack->price));
        payNow.onTap([this] {
            theAudioMgr->playClick();
            const auto road = buyPackWithMoney(*_offer, kLabel, this);
            if (road.road == PayRoad::Chooser || road.road == PayRoad::DesktopList)
                _chooser = road.dialog;
        });
    }
    payNow.setVisible(true);
    auto& item = find("item");
    item.setVisible(true);
    item.find<Label>("item_name").setText(pack->name);
    item.find<ImageView>("item_icon").tryLoadTexture(pack->image);
    const bool bonus = pack->hasBonus();
    find("plus").setVisible(bonus);
    auto& extra = find("item_extra");
    extra.setVisible(bonus);
    if (bonus)
        extra.find<Label>("item_name")
            .setText(pack->extraCount2 + std::string(ClientString::STRING_SCORE_TYPE_WEALTH));
}

void QuickRechargeLayer::exchange(const RechargePack& wealthPack) {
    thePlazaSession->SendBuyMallItem(wealthPack.id, 1, PlazaSession::PAY_WITH_VB);
    theWaitingLayer->show(true);
    _rechargeWealth = wealthPack;
}

void QuickRechargeLayer::onPayResult(int code, const std::optional<std::string>& message) {
    handlePayResult(code, message, kLabel, [this] {
        // The VB pack was bought for the wealth pack: exchange it at once.
        if (_rechargeWealth)
            exchange(*_rechargeWealth);
    });
}

void QuickRechargeLayer::onExchangeResult(int result) {
    theWaitingLayer->show(false);
    if (result == ServiceString::BuyItemResult::BUY_ITEM_ERR_SUCCESS) {
        ToastLayer::show(ClientString::STRING_EXCHANGE_SUCCEED);
        RewardList rewards;
        if (_rechargeWealth)
            rewardConfig(rewards, 1, _rechargeWealth->image, _rechargeWealth->name);
        theDirector->runningScene().runAction(act::after(kRewardDelaySeconds, [rewards, chooser = _chooser] {
            if (!rewards.empty())
                addToRunningScene(make<ReceiveRewardsLayer>(rewards));
            if (auto open = chooser.lock())
                open->removeFromParent();
        }));
    } else {
        theMessageBoxLayer->show(ClientString::STRING_EXCHANGE_WEALTH_ERROR);
    }
    onClose();
}

void QuickRechargeLayer::onClose() {
    theAudioMgr->playClick();
    theHallEventMgr->removeUiHandler(*this);
    runCloseAnimationAndRemove(*_panel);
}

} // namespace veruvu
