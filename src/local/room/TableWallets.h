#pragma once

#include "local/host/Centre.h"
#include "local/room/RoomTable.h"

namespace veruvu::local {

/// The player's wealth in the store, for a room that plays for wealth: each hand's score is booked by the
/// ledger and journalled as a hand played, in one transaction. An empty wallet for a user the store does
/// not know.
TableWallet storedWallet(const Centre& centre, UserId user);

/// For a table that keeps the player's scores itself (a match's chips, a private table's points): journals
/// each hand the player finishes as a hand played, won when its score is above zero. An empty wallet for a
/// user the store does not know.
TableWallet handJournal(const Centre& centre, UserId user);

} // namespace veruvu::local
