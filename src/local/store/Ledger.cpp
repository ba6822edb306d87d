/*
 * Changes the balances and item counts of users inside a caller's transaction and remembers which
 * users have to hear of it. A change is worked out and checked against the stored rows first, then
 * written together with its journal lines. What changed is gathered per user in one shared map,
 * which belongs to the transaction that runs, and is handed to the pusher only once that
 * transaction commits. A change that is rolled back therefore never reaches a client.
 */
#include "local/store/Ledger.h"

#include "base/Clock.h"

#include <map>

namespace veruvu::local {

using ServiceString::UpdateDefine::UserField;

// Nothing comes back for the bank, so post journals a bank change without a field flag, and a
// posting of the bank alone queues no push.
std::optional<UserField> userFieldOf(Purse purse) {
    switch (purse) {
    case Purse::Wealth:
        return UserField::USER_FIELD_WEALTH;
    case Purse::Bank:
        return std::nullopt;
    case Purse::Diamond:
        return UserField::USER_FIELD_DIAMOND;
    case Purse::Gold:
        return UserField::USER_FIELD_GOLD;
    case Purse::AwardTicket:
        return UserField::USER_FIELD_AWARD_TICKET;
    case Purse::ActiveScore:
        return UserField::USER_FIELD_ACTIVE_SCORE;
    case Purse::WeeklyActiveScore:
        return UserField::USER_FIELD_ACTIVE_SCORE_WEEKLY;
    }
    return std::nullopt;
}

Amount Ledger::balance(Transaction& transaction, UserId user, Purse purse) const {
    const auto row = transaction.row("SELECT balance FROM purses WHERE user_id = ? AND purse = ?",
                                     {user, static_cast<std::int64_t>(purse)});
    return row ? row->integer(0) : 0;
}

Amount Ledger::itemCount(Transaction& transaction, UserId user, int itemId) const {
    const auto row = transaction.row("SELECT count FROM items WHERE user_id = ? AND item_id = ?",
                                     {user, std::int64_t{itemId}});
    return row ? row->integer(0) : 0;
}

bool Ledger::post(Transaction& transaction, UserId user, const std::vector<Posting>& postings,
                  std::string_view reason) {
    // Check every purse first, so that a refused posting leaves no trace.
    std::map<Purse, Amount> after;
    // The sums run in the order given, and each step must hold by itself. With 100 stored, the
    // changes -150 and +100 are refused at -50, while +100 and then -150 pass and end at 50.
    for (const auto& posting : postings) {
        // Only the first posting of a purse reads the stored balance; a later one builds on the
        // sum so far.
        auto [entry, fresh] = after.try_emplace(posting.purse, 0);
        if (fresh)
            entry->second = balance(transaction, user, posting.purse);
        // Refused as well: a change that would take a balance past what an amount can hold.
        if (__builtin_add_overflow(entry->second, posting.delta, &entry->second) || entry->second < 0)
            return false;
    }
    if (_witness)
        _witness(transaction, reason, Stage::Checked);
    for (const auto& posting : postings) {
        // A zero change leaves no journal line and no flag, yet its purse is still in the map, so
        // its row is written below.
        if (posting.delta == 0)
            continue;
        journal(transaction, user, "purse", static_cast<int>(posting.purse), posting.delta, reason);
        if (const auto field = userFieldOf(posting.purse))
            pending(transaction, user).fields.insert(*field);
    }
    // Writes the final balance, not the change, which holds because the balance was read in this
    // same transaction.
    for (const auto& [purse, balance] : after)
        transaction.run("INSERT INTO purses (user_id, purse, balance) VALUES (?, ?, ?) "
                        "ON CONFLICT (user_id, purse) DO UPDATE SET balance = excluded.balance",
                        {user, static_cast<std::int64_t>(purse), balance});
    if (_witness)
        _witness(transaction, reason, Stage::Written);
    return true;
}

bool Ledger::changeItem(Transaction& transaction, UserId user, int itemId, Amount delta,
                        std::string_view reason) {
    const Amount count = itemCount(transaction, user, itemId);
    Amount after = 0;
    if (__builtin_add_overflow(count, delta, &after) || after < 0)
        return false;
    if (delta == 0)
        return true;
    // On a conflict only the count is replaced, so the row keeps its expiry. An item used up stays
    // as a row with count 0.
    transaction.run("INSERT INTO items (user_id, item_id, count) VALUES (?, ?, ?) "
                    "ON CONFLICT (user_id, item_id) DO UPDATE SET count = excluded.count",
                    {user, std::int64_t{itemId}, after});
    journal(transaction, user, "item", itemId, delta, reason);
    pending(transaction, user).items.insert(itemId);
    return true;
}

void Ledger::touch(Transaction& transaction, UserId user, UserField field) {
    pending(transaction, user).fields.insert(field);
}

void Ledger::touch(Transaction& transaction, UserId user) {
    // The entry alone is enough for a push, even with no fields or items in it.
    pending(transaction, user);
}

void Ledger::noteTaskClaimed(Transaction& transaction, UserId user) {
    ++pending(transaction, user).tasksClaimed;
}

LedgerPush& Ledger::pending(Transaction& transaction, UserId user) {
    // The first change of a transaction drops what a rolled-back one may have left, and registers
    // the single callback. Three changes to two users give one callback and two pushes.
    if (_pendingFor != transaction.serial()) {
        _pendingFor = transaction.serial();
        _pending.clear();
        transaction.afterCommit([this] {
            // The map is emptied before anything is pushed, so a pusher that starts a transaction
            // of its own fills a new map, not the one being walked.
            auto pushes = std::exchange(_pending, {});
            _pendingFor = 0;
            for (const auto& [user, push] : pushes)
                _push(push);
        });
    }
    auto& push = _pending[user];
    push.user = user;
    return push;
}

void Ledger::journal(Transaction& transaction, UserId user, std::string_view kind, int what, Amount delta,
                     std::string_view reason) {
    transaction.run("INSERT INTO ledger (user_id, kind, what, delta, reason, time) VALUES (?, ?, ?, ?, ?, ?)",
                    {user, std::string(kind), std::int64_t{what}, delta, std::string(reason),
                     theClock ? theClock->now() : UnixTime{0}});
}

} // namespace veruvu::local
