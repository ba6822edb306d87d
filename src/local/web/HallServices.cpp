#include "local/web/HallServices.h"

#include "local/web/RechargeOrders.h"

namespace veruvu::local {

namespace {

constexpr std::string_view kNoSuchOffer = "该礼包不存在或已下架";
constexpr std::string_view kOfferTaken = "首充礼包仅限首次充值";

/// Whether money the user paid in was ever credited.
bool hasRecharged(const Centre& centre, UserId user) {
    return centre.store.transact([&](Transaction& transaction) {
        return transaction
            .row("SELECT 1 FROM ledger WHERE user_id = ? AND reason = ? LIMIT 1",
                 {user, std::string(LedgerReason::Recharge)})
            .has_value();
    });
}

} // namespace

void addRechargeService(WebRouter& router, const Centre& centre) {
    router.add("GET", "/v2/recharge/isrecharged", kSession, [centre](const WebCall& call) {
        return WebReply::success({{"IsRecharged", hasRecharged(centre, *call.user)}});
    });
    // The first-recharge offer is open to a player until money is first paid in, by any pack.
    auto packs = std::make_shared<const std::map<int, PackValue>>(loadPackValues());
    router.add("POST", "/v2/Recharge/UserPurchaseCountCheck", kSession, [centre, packs](const WebCall& call) {
        const auto rechargeId = call.integer("RechargeId");
        if (!rechargeId || !packs->contains(static_cast<int>(*rechargeId)))
            return WebReply::refusal(kNoSuchOffer);
        if (hasRecharged(centre, *call.user))
            return WebReply::refusal(kOfferTaken);
        return WebReply::success();
    });
}

} // namespace veruvu::local
