#pragma once

#include "hall/common/DialogBase.h"
#include "hall/controller/Openers.h"
#include "hall/ui/shop/PropDetailsLayer.h"

namespace veruvu {

class Button;
class ListView;

/// The shop page: the three balances, a column of tabs and one list panel at a time. Packs are paid with
/// money, or with VB where they carry a VB price; items are bought in their details.
class RechargeScene final : public SceneBase, public PurchasePages {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/recharge_full_layer";

    void showWealthPanel() { select(ShopTab::Wealth); }
    void showDiamondPanel() { select(ShopTab::Diamond); }
    void showItemPanel() { select(ShopTab::Items); }
    void showVBPanel() { select(ShopTab::Vb); }
    /// Selects that tab when the page has it; false when it has not.
    bool select(ShopTab tab);

    void showWealthPage() override { showWealthPanel(); }
    bool showVbPage() override { return select(ShopTab::Vb); }

private:
    struct Tab {
        ShopTab tab;
        Button* button = nullptr;
    };

    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;

    void addTab(ShopTab tab);
    void showBalance(std::string_view box, Amount amount);
    void onUserUpdate();

    std::vector<Tab> _tabs;
    Button* _selected = nullptr;
    Node* _container = nullptr;
    ListView* _tabList = nullptr;
    std::shared_ptr<Node> _tabModel;
};

/// A new shop on that tab, or on its wealth tab when it has not that one.
std::shared_ptr<RechargeScene> makeShop(ShopTab tab);
/// The same, on the running scene.
void openShop(ShopTab tab);

} // namespace veruvu
