#pragma once

#include "hall/ui/shop/PayChannelList.h"
#include "host/Phone.h"

namespace veruvu {

/// The plug-in chooser: one button per payment plug-in on offer, each paying for the pack with its plug-in.
/// With a single plug-in it pays at once and shows no button. It tells `EVENT_CLOSE_PAY_LAYER` when it
/// starts closing and again when it leaves, whoever removes it.
class RechargePayLayer final : public PayChannelList {
public:
    using PayChannelList::PayChannelList;

private:
    void addChannels() override;
    void onClose() override;
    void onExit() override;
    void pay(PayPlugin* plugin);
};

/// The desktop's channel list: one button per channel of the payment file. A tap makes a web order for the
/// pack and opens its pay page in the web dialog; the list ignores taps while an order is being made. Taken
/// off the stage meanwhile, as a game that starts takes the screen, it takes the waiting indicator with it.
class RechargePayLayer2 final : public PayChannelList {
public:
    using PayChannelList::PayChannelList;

private:
    void addChannels() override;
    void onExit() override;
    void createOrder(const std::string& channel);
    void onOrder(bool ok, const std::optional<Json>& data);

    std::string _channel;
    bool _isPaying = false;
};

} // namespace veruvu
