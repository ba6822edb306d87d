#pragma once

#include "host/Myself.h"
#include "host/RoomRecords.h"
#include "local/host/Catalogue.h"
#include "local/host/LocalConfig.h"
#include "local/store/SealedSecrets.h"

namespace veruvu::local {

/// What the host objects of the centre share: its state, its content and the logged-in user.
struct Centre {
    Store& store;
    Ledger& ledger;
    Users& users;
    const Catalogue& catalogue;
    LocalConfig& config;
    SealedSecrets& secrets;
    Myself& myself;
};

/// Reads the user, balances, items and private tables from the store into `myself`.
void loadMyself(Transaction& transaction, const Centre& centre, UserId user, Myself& myself);
/// The logged-in user as the others at a table see them: name, face, gender and wealth.
RoomUser atTable(const Myself& myself);

} // namespace veruvu::local
