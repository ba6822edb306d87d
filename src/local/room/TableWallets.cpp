/*
 * Builds the wallets through which a room table reports the player's hands: one books each score
 * in the ledger, the other only journals it. Their callbacks hold copies of the centre and the
 * user's id, so they can run long after the call that made them.
 */
#include "local/room/TableWallets.h"

#include "local/store/Users.h"
#include "local/web/QuestBook.h"

namespace veruvu::local {

namespace {

bool isStored(const Centre& centre, UserId user) {
    return centre.store.transact(
        [&](Transaction& transaction) { return centre.users.find(transaction, user).has_value(); });
}

} // namespace

TableWallet storedWallet(const Centre& centre, UserId user) {
    if (!isStored(centre, user))
        return {};
    const auto wealth = [centre, user] {
        return centre.store.transact([&](Transaction& transaction) {
            return centre.ledger.balance(transaction, user, Purse::Wealth);
        });
    };
    const auto settle = [centre, user](Amount score) {
        return centre.store.transact([&](Transaction& transaction) -> std::optional<Amount> {
            // A refused posting returns before the journal entry, and the empty answer makes
            // RoomTable::settleMine keep the old wealth.
            if (!centre.ledger.post(transaction, user, {{Purse::Wealth, score}}, LedgerReason::HandResult))
                return std::nullopt;
            recordHand(transaction, centre.ledger, user, score > 0);
            return centre.ledger.balance(transaction, user, Purse::Wealth);
        });
    };
    return {.wealth = wealth, .settle = settle};
}

TableWallet handJournal(const Centre& centre, UserId user) {
    if (!isStored(centre, user))
        return {};
    // With settle left unset, the table adds up the scores itself.
    return {.played = [centre, user](Amount score) {
        centre.store.transact(
            [&](Transaction& transaction) { recordHand(transaction, centre.ledger, user, score > 0); });
    }};
}

} // namespace veruvu::local
