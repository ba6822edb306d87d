#pragma once

#include "hall/common/DialogBase.h"
#include "hall/controller/Openers.h"
#include "host/Plaza.h"

namespace veruvu {

class Button;
class EditBox;
class Label;

/// What a screen that holds the item details offers when the player lacks the money for a purchase.
class PurchasePages {
public:
    virtual ~PurchasePages() = default;
    virtual void showWealthPage() = 0;
    /// False when the screen has no VB page.
    virtual bool showVbPage() = 0;
};

/// Buys one kind of item: a count from 1 to 99, paid with wealth or with VB on the plaza server. A
/// shortfall offers the shop's matching page: the holding screen's own, when it has one, else a new shop.
class PropDetailsLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/props_details_layer";
    static constexpr std::string_view kLabel = "pro_details_layer";
    static constexpr int kMaxCount = 99;

    explicit PropDetailsLayer(ItemPrototype item) : _item(std::move(item)) {}

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;

    void setCount(int count);
    void showPrices();
    void purchase(PlazaSession::PayType payType);
    void onResult(int result);
    /// Asks whether to open the page that sells what the purchase lacked.
    void offerTheShop(ShopTab tab);
    void showPurchasePage(ShopTab tab);

    ItemPrototype _item;
    int _count = 1;
    Node* _panel = nullptr;
    Label* _countText = nullptr;
    EditBox* _edit = nullptr;
    Button* _add = nullptr;
    Button* _reduce = nullptr;
    Label* _price = nullptr;
    Label* _price2 = nullptr;
    Node* _or = nullptr;
    std::weak_ptr<Node> _waiting;
};

} // namespace veruvu
