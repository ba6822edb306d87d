#pragma once

#include "base/Service.h"
#include "base/Tracked.h"
#include "hall/core/EconomyAnswers.h"
#include "host/Phone.h"

#include <optional>
#include <vector>

namespace veruvu {

/// What the payment flow reads of a pack: its recharge id, name and money price.
struct PayPack {
    int id = 0;
    std::string name;
    double price = 0;
};

/// The hall's one way of paying money for a pack through the phone's payment plug-ins. It creates the order
/// on the web API, hands it to the plug-in, keeps it as the user's pending order until the plug-in answers,
/// re-submits it when the player asks, and publishes every answer as `EVENT_IAP_PLUGIN_CALL_BACK`. It shows
/// nothing of a result: the screens do.
class PayEventMgr final : public Tracked {
public:
    /// Rebuilds the list of plug-ins on offer: those of the device that the blacklist does not name. The
    /// desktop has none.
    void loadIAPPlugins();
    const std::vector<PayPlugin*>& getIAPPlugins() const { return _iaps; }
    int getIAPCount() const { return static_cast<int>(_iaps.size()); }

    /// Pays for one pack with one plug-in; the outcome comes later as a hall event, or as a toast when the
    /// order cannot be made.
    void payInPlugin(const std::optional<PayPack>& pack, PayPlugin* plugin);
    /// Hands the pending order to the plug-in again.
    void replaceOrder(PayPlugin* plugin);
    /// Ends a payment that the plug-in in use still reports as under way, so that another can start.
    void resetPayState();

    /// The record handed to the plug-in: fixed fields, then every field of the order answer over them.
    static PayOrderInfo buildOrderInfo(const PayPack& pack, const RechargeOrderAnswer& answer);

private:
    void onCreateOrder(std::uint64_t request, const PayPack& pack, PayPlugin* plugin, bool ok,
                       const std::optional<RechargeOrderAnswer>& data);
    void onResult(const PayOrderInfo& order, bool replaced, int code,
                  const std::optional<std::string>& message);

    std::vector<PayPlugin*> _iaps;
    std::optional<std::string> _payingPluginName;
    PayPlugin* _payingPlugin = nullptr;
    /// The order request whose answer is awaited; a repeated or stale answer is dropped.
    std::uint64_t _lastRequest = 0;
    std::optional<std::uint64_t> _awaited;
};

inline Service<PayEventMgr> thePayEventMgr;

} // namespace veruvu
