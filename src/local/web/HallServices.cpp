#include "local/web/HallServices.h"

namespace veruvu::local {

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
