#pragma once

#include "hall/common/DialogBase.h"
#include "hall/config/ConfigRecords.h"

namespace veruvu {

/// Offered when the player lacks the money to enter a room: the one pack that covers the shortfall. A
/// player who never recharged is offered a first-purchase pack; others a wealth pack, bought with VB when
/// the VB suffices, or else a VB pack bought with money and exchanged for the wealth pack at once.
class QuickRechargeLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/quick_recharge_layer";
    static constexpr std::string_view kLabel = "quick_recharge_layer";

    /// The dialog for a room of that minimum, already choosing its pack; the caller adds it.
    static std::shared_ptr<QuickRechargeLayer> createWithData(Amount roomMinScore);

    /// Chooses and shows the pack.
    void show();

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;

    Amount shortfall() const;
    void onIsRecharged();
    void chooseByNormalRule();
    void showOffer(const std::optional<RechargePack>& pack);
    void exchange(const RechargePack& wealthPack);
    void onPayResult(int code, const std::optional<std::string>& message);
    void onExchangeResult(int result);

    Amount _roomMinScore = 0;
    std::optional<RechargePack> _rechargeWealth;
    bool _isEnough = false;
    bool _waitingForRecharged = false;
    /// Set when the dialog offers nothing and closes as soon as it is on screen.
    bool _closeAtOnce = false;
    std::optional<RechargePack> _offer;
    Node* _panel = nullptr;
    std::weak_ptr<Node> _chooser;
};

} // namespace veruvu
