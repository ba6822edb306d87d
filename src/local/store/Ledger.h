#pragma once

#include "host/ServiceString.h"
#include "local/store/Store.h"

#include <functional>
#include <map>
#include <set>
#include <string_view>

namespace veruvu::local {

using UserId = std::int64_t;
using Amount = std::int64_t;

/// The balances a user holds. The numbers are stored; do not renumber.
enum class Purse : int {
    Wealth = 1,
    Bank = 2,
    Diamond = 3,
    Gold = 4,
    AwardTicket = 5,
    ActiveScore = 6,
    WeeklyActiveScore = 7
};

/// Reasons of the journal that services look up later.
namespace LedgerReason {
/// Money paid in through a payment plug-in or a web order.
inline constexpr std::string_view Recharge = "recharge";
/// One claim of the daily relief money.
inline constexpr std::string_view ReliefWealth = "relief money";
/// The score of one hand at a table that plays for wealth.
inline constexpr std::string_view HandResult = "hand result";
} // namespace LedgerReason

/// The user field that a change of the purse touches; the bank is no field of the user.
std::optional<ServiceString::UpdateDefine::UserField> userFieldOf(Purse purse);

/// What a committed change of one user means to the client: the fields and the items that changed.
struct LedgerPush {
    UserId user = 0;
    std::set<ServiceString::UpdateDefine::UserField> fields;
    std::set<int> items;
    /// Tasks whose rewards were claimed; the client takes them off its count of waiting rewards itself.
    int tasksClaimed = 0;
};

/// One change in a posting: a purse and how much it goes up or down.
struct Posting {
    Purse purse;
    Amount delta;
};

/// Every change of a balance or of an item goes through here. A posting is all or nothing: when any purse
/// or item count would fall below 0, or grow past the largest amount, nothing changes. Each committed change
/// is journalled and pushed, once per transaction and user, with its field flags.
class Ledger {
public:
    using Pusher = std::function<void(const LedgerPush&)>;
    /// Where an accepted posting is, inside its transaction: about to write its rows, or done writing them.
    enum class Stage { Checked, Written };
    /// Hears every accepted posting at both stages, with its reason. The churn listens, to stop in the
    /// middle of a hand's settlement for the test that kills it there; nothing in the centre does.
    using Witness = std::function<void(Transaction&, std::string_view reason, Stage)>;

    explicit Ledger(Pusher push) : _push(std::move(push)) {}

    Amount balance(Transaction& transaction, UserId user, Purse purse) const;
    /// 0 when the user holds none.
    Amount itemCount(Transaction& transaction, UserId user, int itemId) const;

    /// False, and nothing changed, on an overdraft.
    [[nodiscard]] bool post(Transaction& transaction, UserId user, const std::vector<Posting>& postings,
                            std::string_view reason);
    [[nodiscard]] bool changeItem(Transaction& transaction, UserId user, int itemId, Amount delta,
                                  std::string_view reason);
    /// For a change that is no balance, such as a nickname, which still has to reach the client.
    void touch(Transaction& transaction, UserId user, ServiceString::UpdateDefine::UserField field);
    /// For a change that moves nothing of the user's but may finish a task, such as a hand or a share.
    void touch(Transaction& transaction, UserId user);
    void noteTaskClaimed(Transaction& transaction, UserId user);

    void setWitness(Witness witness) { _witness = std::move(witness); }

private:
    LedgerPush& pending(Transaction& transaction, UserId user);
    void journal(Transaction& transaction, UserId user, std::string_view kind, int what, Amount delta,
                 std::string_view reason);

    Pusher _push;
    Witness _witness;
    /// The pushes of the transaction that runs, by user.
    std::map<UserId, LedgerPush> _pending;
    std::uint64_t _pendingFor = 0;
};

} // namespace veruvu::local
