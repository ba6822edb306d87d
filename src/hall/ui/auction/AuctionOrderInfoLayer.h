#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/EconomyAnswers.h"

namespace veruvu {

/// The details of a sold lot: the other party, the time, the item and what was paid.
class AuctionOrderInfoLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/auction_order_info_ui";

    explicit AuctionOrderInfoLayer(AuctionListing lot) : _lot(std::move(lot)) {}
    static std::shared_ptr<AuctionOrderInfoLayer> createWithData(AuctionListing lot);

private:
    void onCreate() override;
    void onEnter() override;
    void onClose() override;

    AuctionListing _lot;
    Node* _panel = nullptr;
};

} // namespace veruvu
