#pragma once

#include "hall/common/DialogBase.h"

namespace veruvu {

/// Shows the code of a new lot and copies a text with it, for the seller to pass it to a buyer.
class AuctionSellSuccessLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/auction_sold_success_ui";

    explicit AuctionSellSuccessLayer(std::string code) : _code(std::move(code)) {}
    static std::shared_ptr<AuctionSellSuccessLayer> createWithData(std::string code);

private:
    void onCreate() override;
    void onEnter() override;
    /// Every way out refreshes the auction house's package.
    void onClose() override;
    void copyCode();

    std::string _code;
    Node* _panel = nullptr;
};

} // namespace veruvu
