#pragma once

#include "hall/config/ConfigRecords.h"
#include "hall/mgrs/PayEventMgr.h"

#include <memory>

namespace veruvu {

class Button;
class Node;

PayPack payPackOf(const RechargePack& pack);

/// How a money purchase went on from the tap.
enum class PayRoad {
    /// The desktop's channel list opened.
    DesktopList,
    /// Nothing is on offer to pay with.
    NoPlugin,
    /// The one plug-in on offer is paying.
    Paid,
    /// The plug-in chooser opened.
    Chooser,
};

struct PurchaseRoad {
    PayRoad road = PayRoad::NoPlugin;
    /// The chooser or channel list that opened, while it is open.
    std::weak_ptr<Node> dialog;
};

/// The one road of every money purchase: on the desktop its channel list on the running scene; without a
/// plug-in a toast; with one the payment at once; with several the chooser, added to `chooserHost` or, when
/// that is null, to the running scene. The click is logged under `label`.
PurchaseRoad buyPackWithMoney(const RechargePack& pack, std::string_view label, Node* chooserHost,
                              bool showTip = false, const std::optional<RechargePack>& tipPack = {});

/// The re-submit button: no plug-in toasts, one re-submits the pending order, several do nothing.
void replacePendingOrder();
/// Shows the re-submit button while the server offers it, and makes it re-submit.
void bindReplaceOrderButton(Button& button);

} // namespace veruvu
