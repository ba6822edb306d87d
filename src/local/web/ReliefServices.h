#pragma once

#include "local/host/Centre.h"
#include "local/web/WebRouter.h"

namespace veruvu::local {

/// The daily relief money: how much a player who ran out may claim, and how many claims are left today.
struct ReliefRules {
    /// Offered while wallet and bank together hold less; each claim pays this much.
    Amount wealth = 0;
    int timesPerDay = 0;
};
/// From the settings "Relief.Wealth" and "Relief.TimesPerDay".
ReliefRules reliefRulesOf(const Config& settings);

/// The relief record, and its claim, which pays into the wallet through the ledger while the player is
/// poor and has claims left today. Both requests are signed with the session key.
void addReliefService(WebRouter& router, const Centre& centre, ReliefRules rules);

} // namespace veruvu::local
