#pragma once

namespace veruvu::local {

class Store;
class Users;

/// Makes the ready-made accounts of the centre's content (local/accounts.json) that the store lacks, so
/// that a player can log in by name, password or phone number at once. An account that exists is left as
/// it is: its player may have changed it. Throws when the content is malformed.
void addReadyAccounts(Store& store, Users& users);

} // namespace veruvu::local
