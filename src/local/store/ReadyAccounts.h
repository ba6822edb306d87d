#pragma once

#include "engine/core/Scheduler.h"

namespace veruvu::local {

class Store;
class Users;

/// Makes the ready-made accounts of the centre's content (local/accounts.json) that the store lacks, so
/// that a player can log in by name, password or phone number at once. An account that exists is left as
/// it is: its player may have changed it. Throws when the content is malformed.
///
/// Each missing account needs a deliberately slow hash, which on a first start would be most of the time
/// before the first frame. So the hashes are made side by side on threads of their own a moment after the
/// start, or at once if the store is used before, and the accounts join the store before anything next
/// reads it.
class ReadyAccounts {
public:
    ReadyAccounts(Store& store, Users& users);
    ReadyAccounts(const ReadyAccounts&) = delete;
    ReadyAccounts& operator=(const ReadyAccounts&) = delete;
    ~ReadyAccounts();

private:
    struct Hashing;
    Timer _hashSoon;
};

} // namespace veruvu::local
