/*
 * Answers how much relief money is left for today and pays it out on request. No counter is kept:
 * claimsToday() counts the claims from the ledger lines that earlier payments left, so a payment
 * and its count cannot drift apart. The GET route only reads that count, while the POST route
 * checks the conditions and pays within one transaction.
 */
#include "local/web/ReliefServices.h"

#include "base/Clock.h"
#include "engine/storage/Config.h"
#include "local/web/QuestBook.h"

#include <algorithm>

namespace veruvu::local {

namespace {

constexpr std::string_view kNotPoor = "您的金蛋还很充足，暂时无需领取救济金";
constexpr std::string_view kNoneLeft = "今天的救济金已经领完了，明天再来吧";
constexpr CallerKeys kSigned = kUidKey;

/// Each claim pays into the wallet once.
int claimsToday(Transaction& transaction, UserId user) {
    const UnixTime now = theClock->now();
    // The query narrows the ledger to the last 24 hours, and the filter after it keeps the lines
    // of the current day. Early in the day the window still holds claims of yesterday evening,
    // which must not count.
    const auto rows = transaction.rows("SELECT time FROM ledger WHERE user_id = ? AND kind = 'purse' AND "
                                       "what = ? AND reason = ? AND time > ?",
                                       {user, std::int64_t{static_cast<int>(Purse::Wealth)},
                                        std::string(LedgerReason::ReliefWealth), now - kSecondsPerDay});
    return static_cast<int>(
        std::ranges::count_if(rows, [&](const Row& row) { return dayOf(row.integer(0)) == dayOf(now); }));
}

// Clamped at 0 because the limit may have been lowered since the claims: 3 claimed with a limit of
// 2 leaves 0, not -1.
Json recordOf(const ReliefRules& rules, int claimed) {
    return {{"Wealth", rules.wealth},
            {"CurrentCount", std::max(0, rules.timesPerDay - claimed)},
            {"TotalCount", rules.timesPerDay}};
}

} // namespace

// Without these settings both values are 0 and each claim is refused as used up. A negative count
// is treated as 0.
ReliefRules reliefRulesOf(const Config& settings) {
    return {.wealth = settings.GetIntDefault("Relief.Wealth", 0),
            .timesPerDay = std::max(0, settings.GetIntDefault("Relief.TimesPerDay", 0))};
}

void addReliefService(WebRouter& router, const Centre& centre, ReliefRules rules) {
    const Access access{kSigned, "SignKey"};
    router.add("GET", "/v2/Game/ReliefWealth", access, [centre, rules](const WebCall& call) {
        const int claimed = centre.store.transact(
            [&](Transaction& transaction) { return claimsToday(transaction, *call.user); });
        return WebReply::success(recordOf(rules, claimed));
    });
    router.add("POST", "/v2/Game/ReliefWealth", access, [centre, rules](const WebCall& call) {
        const UserId user = *call.user;
        std::optional<std::string_view> refusal;
        // Count, balances and payment belong to one transaction, so the decision rests on the same
        // state that the payment changes. The refusal is only noted inside and answered after it
        // ends.
        const int claimed = centre.store.transact([&](Transaction& transaction) {
            const int before = claimsToday(transaction, user);
            const Amount held = centre.ledger.balance(transaction, user, Purse::Wealth) +
                                centre.ledger.balance(transaction, user, Purse::Bank);
            // A used-up limit is reported before wealth is looked at. With a relief of 2000, a
            // player holding 1999 in wallet and bank together is paid and has 3999; one holding
            // 2000 is refused.
            if (before >= rules.timesPerDay)
                refusal = kNoneLeft;
            else if (held >= rules.wealth)
                refusal = kNotPoor;
            else if (!centre.ledger.post(transaction, user, {{Purse::Wealth, rules.wealth}},
                                         LedgerReason::ReliefWealth))
                throw StoreError("the relief money was refused");
            // The payment has just added one claim, so the count is raised by hand instead of
            // asking the ledger again.
            return refusal ? before : before + 1;
        });
        if (refusal)
            return WebReply::refusal(*refusal);
        auto answer = recordOf(rules, claimed);
        answer["Message"] = fmt::format("成功领取救济金{}金蛋", rules.wealth);
        return WebReply::success(std::move(answer));
    });
}

} // namespace veruvu::local
