#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/EconomyAnswers.h"
#include "hall/ui/auction/AuctionWidgets.h"

namespace veruvu {

/// Shows a lot found by its code and buys it whole; with too little in the wallet it offers a recharge.
class AuctionPurchaseLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/auction_purchase_ui";

    explicit AuctionPurchaseLayer(AuctionListing lot) : _lot(std::move(lot)) {}
    static std::shared_ptr<AuctionPurchaseLayer> createWithData(AuctionListing lot);

private:
    void onCreate() override;
    void onEnter() override;
    void onClose() override;

    void buy();
    void onBought(const ApiAnswer<Envelope>& answer);

    AuctionListing _lot;
    Node* _panel = nullptr;
    BusyIndicator _busy;
};

} // namespace veruvu
