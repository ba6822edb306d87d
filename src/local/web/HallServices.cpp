#include "local/web/HallServices.h"

#include "base/Clock.h"
#include "engine/storage/Config.h"

#include <algorithm>

namespace veruvu::local {

namespace {

/// The local date of a time, as the daily counts compare it.
std::string dayOf(UnixTime time) {
    return formatLocalTime(time, "%Y%m%d");
}

/// Each claim pays into the wallet once.
int claimsToday(Transaction& transaction, UserId user) {
    const UnixTime now = theClock->now();
    const auto rows = transaction.rows("SELECT time FROM ledger WHERE user_id = ? AND kind = 'purse' AND "
                                       "what = ? AND reason = ? AND time > ?",
                                       {user, std::int64_t{static_cast<int>(Purse::Wealth)},
                                        std::string(LedgerReason::ReliefWealth), now - kSecondsPerDay});
    return static_cast<int>(
        std::ranges::count_if(rows, [&](const Row& row) { return dayOf(row.integer(0)) == dayOf(now); }));
}

} // namespace

void addTaskService(WebRouter& router, const Centre&) {
    router.add("GET", "/v2/UserTasks", kSession,
               [](const WebCall&) { return WebReply::json(Json::array()); });
}

ReliefRules reliefRulesOf(const Config& settings) {
    return {.wealth = settings.GetIntDefault("Relief.Wealth", 0),
            .timesPerDay = std::max(0, settings.GetIntDefault("Relief.TimesPerDay", 0))};
}

void addReliefService(WebRouter& router, const Centre& centre, ReliefRules rules) {
    router.add("GET", "/v2/Game/ReliefWealth", {kUidKey, "SignKey"}, [centre, rules](const WebCall& call) {
        const int claimed = centre.store.transact(
            [&](Transaction& transaction) { return claimsToday(transaction, *call.user); });
        return WebReply::success({{"Wealth", rules.wealth},
                                  {"CurrentCount", std::max(0, rules.timesPerDay - claimed)},
                                  {"TotalCount", rules.timesPerDay}});
    });
}

void addRechargeService(WebRouter& router, const Centre& centre) {
    router.add("GET", "/v2/recharge/isrecharged", kSession, [centre](const WebCall& call) {
        const bool recharged = centre.store.transact([&](Transaction& transaction) {
            return transaction
                .row("SELECT 1 FROM ledger WHERE user_id = ? AND reason = ? LIMIT 1",
                     {*call.user, std::string(LedgerReason::Recharge)})
                .has_value();
        });
        return WebReply::success({{"IsRecharged", recharged}});
    });
}

} // namespace veruvu::local
