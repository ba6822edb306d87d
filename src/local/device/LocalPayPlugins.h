#pragma once

#include "base/Tracked.h"
#include "engine/core/Shell.h"
#include "host/Phone.h"
#include "local/web/RechargeOrders.h"

#include <memory>

namespace veruvu::local {

class DeviceSheet;

/// A payment plug-in of the device. It asks on a sheet of its own, which says that no real money moves;
/// when the player pays, the centre credits the order, once, and only then does the plug-in report success.
/// Cancelling reports a cancel; a sheet that is never answered reports nothing.
class LocalPayPlugin final : public PayPlugin, public Tracked {
public:
    LocalPayPlugin(RechargeOrders& orders, std::string name, std::string caption)
        : _orders(orders), _name(std::move(name)), _caption(std::move(caption)) {}

    std::string getPluginName() const override { return _name; }
    std::string getPlatform() const override { return "local"; }
    std::string getOrderInfo() const override { return {}; }
    void setCallback(PayCallback callback) override { _callback = std::move(callback); }
    /// Takes an open sheet away unanswered.
    void resetPayState() override;
    void payForProduct(const PayOrderInfo& order) override;
    /// An order that was paid is reported as paid again, and credits nothing more; one that was never paid
    /// is asked for again.
    void replaceOrder(const PayOrderInfo& order) override;

private:
    void ask(const std::string& orderId, const PayOrderInfo& order);
    void onAnswer(const std::string& orderId, bool paid);
    void report(int code, std::string message = {});

    RechargeOrders& _orders;
    std::string _name;
    std::string _caption;
    PayCallback _callback;
    std::weak_ptr<DeviceSheet> _sheet;
};

/// The payment plug-ins of a device profile: two on an Android phone, the App Store's one on an iPhone,
/// none on a desktop or another device.
std::vector<std::unique_ptr<LocalPayPlugin>> payPluginsOf(Platform platform, RechargeOrders& orders);

/// The desktop's pay page for a web order, over the web dialog: it shows the order and pays it when the
/// player confirms. False for an address that is no pay page of the centre.
bool showDesktopPayPage(RechargeOrders& orders, std::string_view url);

} // namespace veruvu::local
