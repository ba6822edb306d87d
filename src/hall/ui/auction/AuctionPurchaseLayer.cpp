/*
 * Confirms and carries out the purchase of one lot. buy compares the price with the player's
 * wealth and either offers a recharge or sends the request. onBought then tells the parent auction
 * house about a success, shows a toast and closes the dialog whatever the result.
 */
#include "hall/ui/auction/AuctionPurchaseLayer.h"

#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/ui/auction/AuctionHouseLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/Myself.h"
#include "host/Popups.h"

namespace veruvu {

std::shared_ptr<AuctionPurchaseLayer> AuctionPurchaseLayer::createWithData(AuctionListing lot) {
    return make<AuctionPurchaseLayer>(std::move(lot));
}

void AuctionPurchaseLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    ui.find<Button>("confirm_btn").onTap([this] { buy(); });
    ui.find<Button>("exit_btn").onTap([this] { onClose(); });
    showShortAmount(ui, "amount_text", _lot.AuctionPrice.value_or(0));
    ui.find<Label>("item_info").setText(_lot.ItemAuctionName);
    ui.find<Label>("count_text").setNumber(_lot.AuctionCount.value_or(0));
    ui.find<Label>("nickname_text").setText(_lot.AuctioneerNickname);
    ui.find<Label>("seller_id_text").setNumber(_lot.AuctioneerId.value_or(0));
}

void AuctionPurchaseLayer::onEnter() {
    showEnterAnimation(*_panel);
}

void AuctionPurchaseLayer::onClose() {
    // The exit button, the recharge prompt and onBought all lead here, so a call that comes during
    // the close animation must do nothing.
    if (isClosing())
        return;
    _busy.show(*_panel, false);
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_panel);
}

void AuctionPurchaseLayer::buy() {
    // A price equal to the wealth passes: with 500 in hand a lot at 500 is requested, one at 501
    // brings up the prompt. A missing price counts as 0.
    if (_lot.AuctionPrice.value_or(0) > theMyself->GetWealth()) {
        // Either button of the prompt closes this dialog; only OK opens the recharge screen, and
        // only if its opener is set. After a recharge the player starts again from the row's buy
        // button.
        theMessageBoxLayer->show(ClientString::STRING_WEALTH_NOT_ENOUGH_RECHARGE,
                                 HallConstants::MSGBOX_TYPE_OK_CANCEL,
                                 whileAlive([this](HallConstants::MessageBoxResult result) {
                                     const auto& recharge = theScreenOpeners->rechargeLayer;
                                     if (result == HallConstants::MSGBOX_RESULT_OK && recharge)
                                         addToRunningScene(recharge(RechargePage::Wealth));
                                     onClose();
                                 }));
        return;
    }
    _busy.show(*_panel, true);
    theVqApiRequest->requestAuctionBuyProps(_lot.ItemAuctionId.value_or(0),
                                            whileAlive(&AuctionPurchaseLayer::onBought));
}

void AuctionPurchaseLayer::onBought(const ApiAnswer<Envelope>& answer) {
    _busy.show(*_panel, false);
    // An answer without data is a failed request, however its status read.
    if (answer.succeeded()) {
        // Comes before onClose, while the dialog still hangs under its parent. Under a parent of
        // another type the cast gives null and no row is removed.
        if (auto* house = dynamic_cast<AuctionHouseLayer*>(parent()))
            house->onPaySuccessCallback();
        ToastLayer::show(ClientString::STRING_AUCTION_BUY_PROPS_SUCCESS);
    } else {
        ToastLayer::show(answer.messageOr(ClientString::STRING_AUCTION_BUY_PROPS_FAIL));
    }
    onClose();
}

} // namespace veruvu
