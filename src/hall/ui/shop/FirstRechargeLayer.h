#pragma once

#include "hall/common/DialogBase.h"
#include "hall/common/RewardEntry.h"
#include "hall/config/ConfigRecords.h"
#include "host/Phone.h"

namespace veruvu {

class ListView;

/// The first-recharge offer: one pack with its picture and rewards. After a successful payment it shows
/// the rewards, records on the device that the offer was used and tells the hall's button to hide.
class FirstRechargeLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/first_recharge_layer";
    static constexpr std::string_view kUsedPreference = "First_Recharge_Used";
    static constexpr std::string_view kLabel = "recharge_layer";

    /// The rewards of the offer, as the popup shows them.
    static RewardList rewardsOf(const FirstRechargeOffer& offer);

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void addButtons();
    void pay(PayPlugin* plugin);
    void onPayResult(int code, const std::optional<std::string>& message);

    FirstRechargeOffer _offer;
    Node* _panel = nullptr;
    ListView* _buttons = nullptr;
    std::shared_ptr<Node> _template;
};

} // namespace veruvu
