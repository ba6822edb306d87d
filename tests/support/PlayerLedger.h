#pragma once

#include "host/Records.h"
#include "local/store/Ledger.h"
#include "support/Driver.h"

namespace veruvu::testing {

/// What the local centre's ledger holds in that purse for the logged-in player.
Amount ledgerBalance(Driver& driver, local::Purse purse);
/// How many of that item the ledger holds for the logged-in player.
Amount ledgerItems(Driver& driver, int itemId);
/// Books what makes the logged-in player's purse hold `amount`, as a game or a purchase elsewhere would;
/// fails when the ledger refuses.
void setLedgerBalance(Driver& driver, local::Purse purse, Amount amount);

} // namespace veruvu::testing
