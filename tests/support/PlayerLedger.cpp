/*
 * Reads and changes the logged-in player's holdings directly in the local centre's store, each
 * call in a transaction of its own. The player is whoever theMyself names at that moment, so a
 * login has to come first.
 */
#include "support/PlayerLedger.h"

#include "host/Myself.h"
#include "local/LocalCentre.h"

namespace veruvu::testing {

Amount ledgerBalance(Driver& driver, local::Purse purse) {
    auto& centre = driver.app().localCentre();
    return centre.store().transact([&](local::Transaction& transaction) {
        return centre.ledger().balance(transaction, theMyself->GetId(), purse);
    });
}

Amount ledgerItems(Driver& driver, int itemId) {
    auto& centre = driver.app().localCentre();
    return centre.store().transact([&](local::Transaction& transaction) {
        return centre.ledger().itemCount(transaction, theMyself->GetId(), itemId);
    });
}

void setLedgerBalance(Driver& driver, local::Purse purse, Amount amount) {
    auto& centre = driver.app().localCentre();
    centre.store().transact([&](local::Transaction& transaction) {
        // The ledger books changes, not totals: with 300 held and 1000 wanted it posts 700, with
        // 1000 held and 300 wanted it posts -700. Reading and posting share one transaction, so
        // the difference fits the balance it is booked against.
        const Amount held = centre.ledger().balance(transaction, theMyself->GetId(), purse);
        if (!centre.ledger().post(transaction, theMyself->GetId(), {{purse, amount - held}}, "test"))
            throw DriverError(
                fmt::format("the ledger would not let purse {} hold {}", static_cast<int>(purse), amount));
    });
}

} // namespace veruvu::testing
