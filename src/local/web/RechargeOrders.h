#pragma once

#include "local/host/Centre.h"
#include "local/web/WebRouter.h"

#include <map>

namespace veruvu::local {

/// What one pack of the shop's files brings, and what it costs in VB when the shop exchanges it.
struct PackValue {
    std::string name;
    /// The money price.
    double price = 0;
    /// Credited once the money is paid.
    std::vector<Posting> postings;
    std::map<int, Amount> items;
    /// What the VB exchange of the pack costs; nothing for a pack that only money buys.
    std::optional<Amount> vbPrice;
};

/// The packs that the client's shop files offer, under their recharge ids, as the centre values them: one
/// money unit buys 10000 coins, 10 VB or 10 diamonds, and one VB is worth 1000 coins. Throws, naming the
/// file, when one is broken.
std::map<int, PackValue> loadPackValues();

/// The orders of money paid in. An order is made for a user and a pack, and credited once: the first
/// payment reported for it pays the pack through the ledger, later ones change nothing.
class RechargeOrders {
public:
    enum class Credit { Credited, AlreadyPaid, Unknown };

    explicit RechargeOrders(const Centre& centre);

    /// Nothing for an unknown pack or user.
    std::optional<std::string> open(UserId user, int rechargeId, std::string_view channel);
    Credit credit(std::string_view orderId);
    bool isPaid(std::string_view orderId) const;
    /// The money price of the order, for the pay sheet; nothing for an unknown order.
    std::optional<PackValue> packOf(std::string_view orderId) const;
    const std::map<int, PackValue>& packs() const { return _packs; }

private:
    Centre _centre;
    std::map<int, PackValue> _packs;
};

/// The order of a payment plug-in, "/v2/Recharge/Order", and the desktop's web order, which answers the
/// address of its pay page.
void addOrderService(WebRouter& router, const Centre& centre, std::string payPageBase);

} // namespace veruvu::local
