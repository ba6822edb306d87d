#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/EconomyAnswers.h"

namespace veruvu {

class Button;
class EditBox;
class Label;

/// Puts an item of the package up for auction: how many, at what price, with three quick price raises.
class AuctionSellOptionLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/auction_sell_ui";

    explicit AuctionSellOptionLayer(AuctionPackageItem item) : _item(std::move(item)) {}
    static std::shared_ptr<AuctionSellOptionLayer> createWithData(AuctionPackageItem item);

private:
    void onCreate() override;
    void onEnter() override;
    void onClose() override;

    void bindCount(Node& ui);
    void bindPrice(Node& ui);
    void setCount(Amount count);
    void raisePrice(Amount step);
    void sell();
    void onSold(const ApiAnswer<AuctionSaleAnswer>& answer);

    Amount held() const { return _item.ItemCount.value_or(0); }
    /// What the count label shows; an emptied label counts as one.
    Amount shownCount() const;

    AuctionPackageItem _item;
    Node* _panel = nullptr;
    Label* _count = nullptr;
    Label* _price = nullptr;
    EditBox* _countBox = nullptr;
    EditBox* _priceBox = nullptr;
    Button* _add = nullptr;
    Button* _reduce = nullptr;
};

} // namespace veruvu
