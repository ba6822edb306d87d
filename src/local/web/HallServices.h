#pragma once

#include "local/host/Centre.h"
#include "local/web/WebRouter.h"

namespace veruvu::local {

// The small services that a hall asks for right after each login. Each answers from the store.

/// The task lists. The centre offers no quests yet, so every list is honestly empty.
void addTaskService(WebRouter& router, const Centre& centre);

/// The daily relief money: how much a player who ran out may claim, and how many claims are left today.
struct ReliefRules {
    /// Offered while wallet and bank together hold less.
    Amount wealth = 0;
    int timesPerDay = 0;
};
/// From the settings "Relief.Wealth" and "Relief.TimesPerDay".
ReliefRules reliefRulesOf(const Config& settings);
void addReliefService(WebRouter& router, const Centre& centre, ReliefRules rules);

/// Whether the user has ever paid money in.
void addRechargeService(WebRouter& router, const Centre& centre);

} // namespace veruvu::local
