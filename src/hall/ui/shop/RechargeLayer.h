#pragma once

#include "hall/common/DialogBase.h"
#include "hall/config/ConfigRecords.h"
#include "hall/ui/shop/PropDetailsLayer.h"

#include <array>

namespace veruvu {

class Button;
class Label;
class ScrollView;

/// The recharge dialog that other screens open when the player lacks money: wealth packs, items and diamond
/// packs on three pages chosen by tabs, paid through the payment flow. Until a show-method runs, the wealth
/// page is visible but empty.
class RechargeLayer final : public DialogBase, public PurchasePages {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/recharge_ui";
    static constexpr std::string_view kLabel = "recharge_layer";
    static constexpr int kPerRow = 4;

    enum class Page { Wealth, Props, Diamond };

    /// A dialog already on its wealth page.
    static std::shared_ptr<RechargeLayer> create();

    void showWithRecharge() { showPage(Page::Wealth); }
    void showWithProps() { showPage(Page::Props); }
    void showWithDiamond() { showPage(Page::Diamond); }

    /// The item details inside the dialog offer its wealth page for a shortfall; it has no VB page.
    void showWealthPage() override { showWithRecharge(); }
    bool showVbPage() override { return false; }

private:
    struct PageWidgets {
        Node* panel = nullptr;
        ScrollView* list = nullptr;
        std::shared_ptr<Node> row;
        /// The tab and its selected look; null for the diamond tab while diamonds are hidden.
        Node* selected = nullptr;
    };

    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void bindPage(Page page, std::string_view panel, std::string_view tab, std::string_view selected);
    void showPage(Page page);
    void fillPacks(Page page, const std::vector<RechargePack>& packs);
    void fillItems();
    void buy(const RechargePack& pack);
    void onPayResult(int code, const std::optional<std::string>& message);
    void onUserUpdate();
    void showBalances();
    PageWidgets& widgets(Page page) { return _pages.at(static_cast<std::size_t>(page)); }

    Node* _panel = nullptr;
    Label* _wealth = nullptr;
    Label* _diamonds = nullptr;
    Node* _tip = nullptr;
    std::array<PageWidgets, 3> _pages;
    /// The pack whose payment went through the chooser, for the reward popup.
    std::optional<RechargePack> _chosen;
    std::weak_ptr<Node> _chooser;
};

} // namespace veruvu
