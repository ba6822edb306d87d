/*
 * Sells the packs of one kind, for money or in exchange for VB. A tap on a buy button enters
 * `buy`, which leads either to `sendExchange`, where the plaza is asked to swap VB for the pack,
 * or to `pay`, which starts a money payment. When the VB falls short, the wanted pack waits in
 * `_pending` while a VB pack is paid for, and the next VB balance update sends the exchange.
 * Answers come back through the handlers that `onEnter` registers on the event bus; the base class
 * removes them in `onExit`.
 */
#include "engine/core/Shell.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/shop/PackPurchase.h"
#include "hall/ui/shop/PackTexts.h"
#include "hall/ui/shop/PayResult.h"
#include "hall/ui/shop/RechargePanels.h"
#include "hall/ui/shop/ShopCells.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "host/Popups.h"

namespace veruvu {

namespace {

using namespace HallEventType;

// The wait between the payment result and the reward popup; the chooser is taken away at the same
// moment.
constexpr double kRewardDelaySeconds = 0.5;

// VB needs no text of its own here, because a VB panel sends no exchange and registers no handler
// for its result.
std::string_view exchangeFailure(PackKind kind) {
    return kind == PackKind::Diamond ? ClientString::STRING_EXCHANGE_DIAMOND_ERROR
                                     : ClientString::STRING_EXCHANGE_WEALTH_ERROR;
}

} // namespace

const std::vector<RechargePack>& RechargePackPanel::packs() const {
    switch (_kind) {
    case PackKind::Diamond:
        return theConfigMgr->getDiamondJson();
    case PackKind::Vb:
        return theConfigMgr->getVBJson();
    // Wealth shares the return after the switch, which also gives the function a result for a
    // value outside the enumerators.
    case PackKind::Wealth:
        break;
    }
    return theConfigMgr->getRechargeJson();
}

// Called by the base class's `onCreate` between taking the template and arranging the grid. The
// cancel buttons of both boxes are bound once here; their ok buttons are bound at each opening,
// because those closures carry a pack.
void RechargePackPanel::fill() {
    for (const auto& pack : packs()) {
        auto& cell = addCell(fmt::format("pack_{}", pack.id));
        cell.find<Label>("item_title").setText(pack.name);
        cell.find<ImageView>("icon_img").tryLoadTexture(pack.image);
        cell.find("label_img").setVisible(pack.hot);
        showBonus(cell, pack);
        cell.find("wan_img").setVisible(false);
        // A VB price takes the place of the money price, except on the VB panel, where packs are
        // paid with money. A pack with `vb` 100 shows "100" beside the VB picture on the wealth
        // panel, but its "￥" price on the VB panel.
        const bool forVb = pack.vb && _kind != PackKind::Vb;
        cell.find("vb_img").setVisible(forVb);
        cell.find<Label>("price_text")
            .setText(forVb ? std::to_string(*pack.vb) : "￥" + priceText(pack.price));
        auto& buyButton = cell.find<Button>("buy_btn");
        buyButton.setName(fmt::format("buy_pack_{}", pack.id));
        // The pack is captured by value, so a later tap does not depend on the configuration list
        // that `fill` walked.
        buyButton.onTap([this, pack] {
            theAudioMgr->playClick();
            buy(pack);
        });
    }
    auto& exchange = ui().find("confirm_msg");
    exchange.find<Button>("cancel_btn").onTap([&exchange] { exchange.setVisible(false); });
    auto& topUp = ui().find("confirm_recharge_msg");
    topUp.find<Button>("cancel_btn").onTap([&topUp] { topUp.setVisible(false); });
}

void RechargePackPanel::onEnter() {
    auto& bus = *theHallEventMgr;
    bus.registerUiHandler(
        EVENT_IAP_PLUGIN_CALL_BACK, *this,
        [this](int code, const std::optional<std::string>& message) { onPayResult(code, message); });
    // A VB panel sells for money alone, so it has no exchange result, waiting pack or `_paying`
    // flag to look after.
    if (_kind == PackKind::Vb)
        return;
    bus.registerUiHandler(EVENT_BUY_MALL, *this, [this](int result) { onExchangeResult(result); });
    bus.registerUiHandler(EVENT_USER_UPDATE, *this, [this] { onUserUpdate(); });
    // With the flag down, a later balance update no longer sends the exchange for a top-up whose
    // chooser was closed.
    bus.registerUiHandler(EVENT_CLOSE_PAY_LAYER, *this, [this] { _paying = false; });
}

// Chooses the way to pay. For a pack with `vb` 100, a balance of 120 opens the exchange box, while
// a balance of 30 looks for a VB pack to buy first. If none is found, the exchange is sent all the
// same and the plaza's answer decides what the player sees.
void RechargePackPanel::buy(const RechargePack& pack) {
    if (_kind == PackKind::Vb)
        return pay(pack);
    if (!pack.vb) {
        // A pack left over from an abandoned top-up must go, or this payment would raise `_paying`
        // and the next VB update would exchange the old pack.
        _pending.reset();
        return pay(pack);
    }
    const Amount balance = theMyself->GetGold();
    if (*pack.vb <= balance)
        return confirmExchange(pack);
    const auto topUp = theVqClientLogic->checkRightVbRechargePay(*pack.vb);
    if (!topUp)
        return sendExchange(pack);
    // Set before `pay`, which hands the waiting pack to the chooser or shows it in the top-up box.
    _pending = pack;
    pay(*topUp);
}

void RechargePackPanel::confirmExchange(const RechargePack& pack) {
    auto& box = ui().find("confirm_msg");
    box.find<Label>("tip_vb").setText(std::to_string(*pack.vb) + std::string(ClientString::STRING_VB));
    box.find<Label>("tip_item").setText(pack.name);
    box.find<Button>("ok_btn").onTap([this, pack] { sendExchange(pack); });
    box.setVisible(true);
}

// The waiting indicator shown here stays until `onExchangeResult` hides it. `_pending` is cleared
// before `pack` is read for the message, so `pack` must not refer to the value inside `_pending`.
void RechargePackPanel::sendExchange(const RechargePack& pack) {
    ui().find("confirm_msg").setVisible(false);
    theWaitingLayer->show(true);
    _pending.reset();
    thePlazaSession->SendBuyMallItem(pack.id, 1, PlazaSession::PAY_WITH_VB);
}

void RechargePackPanel::pay(const RechargePack& pack) {
    ui().find("confirm_msg").setVisible(false);
    const auto& plugins = thePayEventMgr->getIAPPlugins();
    // One plug-in outside Windows can be paid through directly. With none, with two or more, or on
    // Windows, `buyPackWithMoney` picks the road.
    const bool direct = !theShell->is(Platform::Windows) && plugins.size() == 1;
    if (!direct) {
        const auto road = buyPackWithMoney(pack, kLabel, nullptr, _pending.has_value(), _pending);
        if (road.road == PayRoad::Chooser) {
            _chooser = road.dialog;
            if (_kind == PackKind::Vb)
                _remembered = pack;
            else
                _paying = true;
        }
        return;
    }
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_RECHARGE_BTN_CLICKED,
                              {{"ItemName", pack.name}, {"ItemPrice", priceText(pack.price)}}, kLabel);
    // On the wealth panel, `buy` passes a pack with a VB value only as a top-up, so the player is
    // asked before a top-up while a plain money pack goes straight to payment. The diamond panel
    // asks in both cases.
    const bool confirm = _kind == PackKind::Diamond || (_kind == PackKind::Wealth && pack.vb);
    if (confirm)
        return confirmTopUp(pack, plugins.front());
    startPayment(pack, plugins.front());
}

// Serves both a plain purchase and a top-up. With a pack waiting, the extra line tells what
// follows: a pending pack of `vb` 100 shows 100 VB and that pack's name. Without one, those
// widgets are hidden.
void RechargePackPanel::confirmTopUp(const RechargePack& pack, PayPlugin* plugin) {
    auto& box = ui().find("confirm_recharge_msg");
    box.find<Label>("tip_vb").setText(fmt::format("{}(￥{})", pack.name, priceText(pack.price)));
    auto& item = box.find<Label>("tip_item");
    item.setVisible(_pending.has_value());
    box.find<Label>("tip_wealth").setVisible(_pending.has_value());
    box.find("exchange_line").setVisible(_pending.has_value());
    if (_pending) {
        item.setText(std::to_string(_pending->vb.value_or(0)) + std::string(ClientString::STRING_VB));
        box.find<Label>("tip_wealth").setText(_pending->name);
    }
    box.find<Button>("ok_btn").onTap([this, pack, plugin, &box] {
        box.setVisible(false);
        startPayment(pack, plugin);
    });
    box.setVisible(true);
}

// The state is set before the plug-in is called, so a result or balance update that arrives during
// the call already finds it.
void RechargePackPanel::startPayment(const RechargePack& pack, PayPlugin* plugin) {
    if (_kind == PackKind::Vb)
        _remembered = pack;
    else
        _paying = true;
    thePayEventMgr->payInPlugin(payPackOf(pack), plugin);
}

void RechargePackPanel::onUserUpdate() {
    // The VB that a top-up brought pays for the pack that waited for it; the plug-in's own result may come
    // before or after this update.
    if (!theMyself->IsFieldUpdate(ServiceString::UpdateDefine::USER_FIELD_GOLD) || !_paying || !_pending)
        return;
    // A copy is needed because `sendExchange` resets `_pending` before it reads the pack's id.
    const auto pack = *_pending;
    _paying = false;
    sendExchange(pack);
    // The chooser is held weakly, since the player may have closed it already.
    if (auto chooser = _chooser.lock())
        chooser->removeFromParent();
}

void RechargePackPanel::onExchangeResult(int result) {
    theWaitingLayer->show(false);
    if (result == ServiceString::BuyItemResult::BUY_ITEM_ERR_SUCCESS)
        return ToastLayer::show(ClientString::STRING_EXCHANGE_SUCCEED);
    theMessageBoxLayer->show(exchangeFailure(_kind));
}

void RechargePackPanel::onPayResult(int code, const std::optional<std::string>& message) {
    handlePayResult(code, message, kLabel, [this] {
        if (_kind != PackKind::Vb || !_remembered)
            return;
        // The rewards are put together now, from the remembered pack, and copied into the delayed
        // action, which then needs nothing from the panel.
        RewardList rewards;
        rewardConfig(rewards, 1, _remembered->image, _remembered->name);
        // The popup and the chooser's removal wait on the running scene, which outlives this panel.
        theDirector->runningScene().runAction(act::after(kRewardDelaySeconds, [rewards, chooser = _chooser] {
            addToRunningScene(make<ReceiveRewardsLayer>(rewards));
            if (auto open = chooser.lock())
                open->removeFromParent();
        }));
    });
}

} // namespace veruvu
