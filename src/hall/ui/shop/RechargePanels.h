#pragma once

#include "engine/scene/Layer.h"
#include "hall/config/ConfigRecords.h"
#include "host/Phone.h"

namespace veruvu {

class Label;
class ScrollView;

/// The kinds of pack that the shop's pack panels sell.
enum class PackKind { Wealth, Diamond, Vb };

/// One list of the shop, a grid of cells made from the layout's template. Each panel keeps its template
/// until it leaves the scene.
class RechargeListPanel : public Layer {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/recharge_list_panel";
    static constexpr std::string_view kLabel = "recharge_layer";
    static constexpr int kPerRow = 4;

    explicit RechargeListPanel(Size size) : _frame(size) {}

protected:
    void onCreate() override;
    void onExit() override;

    virtual void fill() = 0;
    /// A cell from the template, named `name`, added to the grid.
    Node& addCell(std::string_view name);
    void layOut();

    Node& ui() { return *_ui; }

private:
    Size _frame;
    Node* _ui = nullptr;
    ScrollView* _list = nullptr;
    std::shared_ptr<Node> _template;
};

/// Wealth, diamond or VB packs. Wealth and diamond packs with a VB price are exchanged for VB on the plaza;
/// when the VB falls short, the panel first sells a VB pack and sends the exchange once the VB has come.
class RechargePackPanel final : public RechargeListPanel {
public:
    RechargePackPanel(Size size, PackKind kind) : RechargeListPanel(size), _kind(kind) {}

private:
    void onEnter() override;
    void fill() override;

    void buy(const RechargePack& pack);
    void confirmExchange(const RechargePack& pack);
    void sendExchange(const RechargePack& pack);
    void pay(const RechargePack& pack);
    void startPayment(const RechargePack& pack, PayPlugin* plugin);
    void confirmTopUp(const RechargePack& pack, PayPlugin* plugin);
    void onUserUpdate();
    void onExchangeResult(int result);
    void onPayResult(int code, const std::optional<std::string>& message);
    const std::vector<RechargePack>& packs() const;

    PackKind _kind;
    /// The VB-priced pack whose top-up is under way.
    std::optional<RechargePack> _pending;
    /// A money payment was started from this panel.
    bool _paying = false;
    std::weak_ptr<Node> _chooser;
    /// The VB pack last sent to payment through the chooser, for the reward popup.
    std::optional<RechargePack> _remembered;
};

/// The items on sale; a cell opens the item's details.
class RechargePropPanel final : public RechargeListPanel {
public:
    using RechargeListPanel::RechargeListPanel;

private:
    void fill() override;
};

} // namespace veruvu
