/*
 * Shows one sold lot from the player's side of the trade, filled once in onCreate from the copy in
 * _lot without any request. The choice of the other party decides the captions, the name and the
 * id together, and both buttons lead to onClose.
 */
#include "hall/ui/auction/AuctionOrderInfoLayer.h"

#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/ui/auction/AuctionWidgets.h"
#include "host/Myself.h"

namespace veruvu {

std::shared_ptr<AuctionOrderInfoLayer> AuctionOrderInfoLayer::createWithData(AuctionListing lot) {
    return make<AuctionOrderInfoLayer>(std::move(lot));
}

void AuctionOrderInfoLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Button>("confirm_btn").onTap([this] { onClose(); });
    // With seller 7 and buyer 9, player 7 sees the purchaser captions with id 9, and player 9 sees
    // the seller captions with id 7. A lot without a seller id never equals the player's id and so
    // falls to the seller side.
    const bool soldByMe = _lot.AuctionStatus == HallConstants::AUCTION_ITEM_STATE_SOLD &&
                          _lot.AuctioneerId == theMyself->GetId();
    // The other party: the buyer of what the player sold, else the seller.
    const std::string party(soldByMe ? ClientString::STRING_AUCTION_TRADER_PURCHASER
                                     : ClientString::STRING_AUCTION_TRADER_SELLER);
    ui.find<Label>("seller_tip").setText(party + "：");
    ui.find<Label>("seller_id_tip").setText(party + "ID：");
    ui.find<Label>("seller_text").setText(soldByMe ? _lot.DealerNickName : _lot.AuctioneerNickname);
    ui.find<Label>("seller_id_text").setNumber((soldByMe ? _lot.DealerId : _lot.AuctioneerId).value_or(0));
    ui.find<Label>("buy_time_text").setText(_lot.DealTime);
    ui.find<Label>("buy_item_text").setText(_lot.ItemAuctionName);
    ui.find<Label>("buy_count_text").setNumber(_lot.AuctionCount.value_or(0));
    showShortAmount(ui, "pay_amount_text", _lot.AuctionPrice.value_or(0));
}

void AuctionOrderInfoLayer::onEnter() {
    showEnterAnimation(*_panel);
}

void AuctionOrderInfoLayer::onClose() {
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_panel);
}

} // namespace veruvu
