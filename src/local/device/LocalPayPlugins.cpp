#include "local/device/LocalPayPlugins.h"

#include "base/Text.h"
#include "host/HallConstants.h"
#include "local/device/DeviceSheet.h"

namespace veruvu::local {

namespace {

using namespace HallConstants;

constexpr std::string_view kOrderMark = "OrderId";
constexpr std::string_view kNoMoneyMoves = "这是本机的模拟支付，不会产生真实扣款。";
constexpr std::string_view kUnknownOrder = "订单不存在，请重新下单";

std::string field(const PayOrderInfo& order, std::string_view name) {
    const auto found = order.find(std::string(name));
    return found == order.end() ? std::string() : found->second;
}

std::string orderLine(std::string_view name, std::string_view price) {
    return fmt::format("{}  ￥{}\n{}", name, price, kNoMoneyMoves);
}

} // namespace

void LocalPayPlugin::resetPayState() {
    if (auto sheet = _sheet.lock())
        sheet->removeFromParent();
    _sheet.reset();
}

void LocalPayPlugin::payForProduct(const PayOrderInfo& order) {
    if (!_sheet.expired())
        return report(kPayNowPaying);
    const auto orderId = field(order, kOrderMark);
    if (orderId.empty())
        return report(kPayProductionInforIncomplete);
    ask(orderId, order);
}

void LocalPayPlugin::replaceOrder(const PayOrderInfo& order) {
    const auto orderId = field(order, kOrderMark);
    if (orderId.empty() || !_orders.packOf(orderId))
        return report(kPayFail, std::string(kUnknownOrder));
    if (_orders.isPaid(orderId))
        return report(kPaySuccess);
    if (!_sheet.expired())
        return report(kPayNowPaying);
    ask(orderId, order);
}

void LocalPayPlugin::ask(const std::string& orderId, const PayOrderInfo& order) {
    _sheet =
        DeviceSheet::show({.title = _caption,
                           .text = orderLine(field(order, "product_name"), field(order, "product_price")),
                           .succeedText = "确认支付"},
                          whileAlive([this, orderId](bool paid) { onAnswer(orderId, paid); }));
}

void LocalPayPlugin::onAnswer(const std::string& orderId, bool paid) {
    _sheet.reset();
    if (!paid)
        return report(kPayCancel);
    if (_orders.credit(orderId) == RechargeOrders::Credit::Unknown)
        return report(kPayFail, std::string(kUnknownOrder));
    report(kPaySuccess);
}

void LocalPayPlugin::report(int code, std::string message) {
    if (_callback)
        _callback(code, std::move(message));
}

std::vector<std::unique_ptr<LocalPayPlugin>> payPluginsOf(Platform platform, RechargeOrders& orders) {
    std::vector<std::unique_ptr<LocalPayPlugin>> plugins;
    if (platform == Platform::Android) {
        plugins.push_back(std::make_unique<LocalPayPlugin>(orders, "Weixin", "微信支付"));
        plugins.push_back(std::make_unique<LocalPayPlugin>(orders, "Alipay", "支付宝"));
    } else if (platform == Platform::Ios) {
        plugins.push_back(std::make_unique<LocalPayPlugin>(orders, "iOS", "App Store 购买"));
    }
    return plugins;
}

bool showDesktopPayPage(RechargeOrders& orders, std::string_view url) {
    const auto query = url.find("?order=");
    if (query == std::string_view::npos)
        return false;
    const std::string orderId(url.substr(query + 7));
    const auto pack = orders.packOf(orderId);
    if (!pack)
        return false;
    const bool weixin = url.find("/pay/weixin") != std::string_view::npos;
    DeviceSheet::show({.title = weixin ? "微信扫码支付" : "支付宝扫码支付",
                       .text = orderLine(pack->name, fmt::format("{:.2f}", pack->price)),
                       .succeedText = "确认支付"},
                      [&orders, orderId](bool paid) {
                          if (paid)
                              orders.credit(orderId);
                      });
    return true;
}

} // namespace veruvu::local
