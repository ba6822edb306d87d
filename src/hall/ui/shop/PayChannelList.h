#pragma once

#include "hall/common/DialogBase.h"
#include "hall/config/ConfigRecords.h"

namespace veruvu {

class Button;
class ListView;

/// The base of the two dialogs through which a chosen pack is paid: one pack, an optional note of the
/// exchange that follows the payment, and one button per way of paying.
class PayChannelList : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/recharge_pay_ui";

    explicit PayChannelList(RechargePack pack, bool showTip = false, std::optional<RechargePack> tipPack = {})
        : _pack(std::move(pack)), _showTip(showTip), _tipPack(std::move(tipPack)) {}

protected:
    void onCreate() override;
    void onEnter() override { showEnterAnimation(*_panel); }
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    /// Fills the list with the buttons of the dialog.
    virtual void addChannels() = 0;
    /// A button showing the pictures under "plugins/<name>/", or the name when it has neither.
    Button& addChannelButton(std::string_view name);
    /// Narrows the list to one or two buttons.
    void fitList();

    const RechargePack& pack() const { return _pack; }

private:
    RechargePack _pack;
    bool _showTip = false;
    std::optional<RechargePack> _tipPack;
    Node* _panel = nullptr;
    ListView* _list = nullptr;
    std::shared_ptr<Node> _template;
};

/// The text "$VBCount$ … $itemName$" filled for a pack that VB buys once the payment has brought the VB.
std::string exchangeTip(std::string_view text, const RechargePack& pack);

} // namespace veruvu
