/*
 * Serves two sorts of activity over the web: exchanging award tickets for rewards, and claiming
 * quest rewards once enough progress is made. The book is loaded and checked first, then moved
 * into one shared service whose handlers are registered under paths built from each urlId. A claim
 * is a row in activity_claims keyed by user, activity, item and period, and both sorts share that
 * table. The two POST handlers check, record and grant inside a single store transaction, while
 * the two GET handlers only report what a POST would find. Nothing resets claims: a new period
 * gives a new key, which no row matches yet.
 */
#include "local/web/ActivityServices.h"

#include "base/Log.h"
#include "engine/storage/Resources.h"

#include <algorithm>
#include <stdexcept>

namespace veruvu::local {

namespace {

constexpr std::string_view kFile = "local/activities.json";
// The activity column holds a urlId, and item holds an exchange type or a quest id, so activities
// keep their claims apart by urlId. As period is part of the primary key, the same user and item
// get a second row once the period key changes, and a repeat within one period cannot be inserted.
constexpr std::string_view kTables = R"sql(
CREATE TABLE IF NOT EXISTS activity_claims (
    user_id INTEGER NOT NULL,
    activity INTEGER NOT NULL,
    item INTEGER NOT NULL,
    period TEXT NOT NULL,
    time INTEGER NOT NULL,
    PRIMARY KEY (user_id, activity, item, period)
);
)sql";

constexpr std::string_view kNoKind = "没有这种兑换";
constexpr std::string_view kExchanged = "今天已经兑换过了，明天再来吧";
constexpr std::string_view kTooFewTickets = "奖券不足，快去赢取奖券吧";
constexpr std::string_view kExchangeDone = "兑换成功";
constexpr std::string_view kWrongType = "活动参数有误";
constexpr std::string_view kNoQuest = "没有找到这个宝箱";
constexpr std::string_view kNotDone = "进度还没有达到，快去对局吧";
constexpr std::string_view kClaimed = "这个宝箱已经领取过了";
constexpr std::string_view kExchangeReason = "activity exchange";
constexpr std::string_view kQuestReason = "activity reward";
/// The kind of list that the progress pages ask for.
constexpr std::int64_t kProgressListType = 6;

// An empty list passes, since all_of holds for no elements; isSound decides where that is
// acceptable.
bool hasSoundRewards(const std::vector<QuestReward>& rewards) {
    return std::ranges::all_of(rewards, [](const QuestReward& reward) { return reward.amount > 0; });
}

// An exchange kind must give something, either rewards or a prize, and cost at least one ticket:
// the price is negated when charged, so a negative one would pay the player. A quest target has to
// be positive because progress of 0 would otherwise reach it at once. A quest may have no rewards,
// but a progress activity may not have an empty quest list.
bool isSound(const ActivityBook& book) {
    const bool exchangeSound = std::ranges::all_of(book.exchange.kinds, [](const ExchangeKind& kind) {
        return kind.price > 0 && hasSoundRewards(kind.rewards) && (!kind.rewards.empty() || kind.prize != 0);
    });
    const bool progressSound = std::ranges::all_of(book.progress, [](const ProgressActivity& activity) {
        return !activity.quests.empty() && std::ranges::all_of(activity.quests, [](const QuestRule& quest) {
            return quest.target > 0 && hasSoundRewards(quest.rewards);
        });
    });
    return exchangeSound && progressSound;
}

// Has to run in the transaction that later calls markClaimed, so that the answer still holds when
// the row is written.
bool isClaimedIn(Transaction& transaction, UserId user, int activity, int item, const std::string& period) {
    return transaction
        .row("SELECT 1 FROM activity_claims WHERE user_id = ? AND activity = ? AND item = ? AND period = ?",
             {user, std::int64_t{activity}, std::int64_t{item}, period})
        .has_value();
}

// A plain INSERT, so callers ask isClaimedIn first; a second row with the same key would break the
// primary key.
void markClaimed(Transaction& transaction, UserId user, int activity, int item, const std::string& period) {
    transaction.run(
        "INSERT INTO activity_claims (user_id, activity, item, period, time) VALUES (?, ?, ?, ?, ?)",
        {user, std::int64_t{activity}, std::int64_t{item}, period, theClock->now()});
}

// The key depends on the clock at the moment of the call, so the same quest yields another key
// once its own period has turned.
std::string periodOf(const QuestRule& quest) {
    return periodKey(static_cast<QuestPeriod>(quest.period), theClock->now());
}

std::string today() {
    return periodKey(QuestPeriod::Daily, theClock->now());
}

/// The granted items of a claim, as the progress page shows them.
Json grantedJson(const Granted& granted, const Catalogue& catalogue) {
    Json items = Json::array();
    // Leaves out a reward whose count is zero, so the client's list holds just what was granted.
    const auto add = [&](RewardKind kind, Amount count, int itemId, std::string name) {
        if (count > 0)
            items.push_back({{"ItemType", static_cast<int>(kind)},
                             {"ItemCount", count},
                             {"ItemId", itemId},
                             {"ItemName", std::move(name)}});
    };
    add(RewardKind::Wealth, granted.wealth, 0, "");
    add(RewardKind::Diamond, granted.diamond, 0, "");
    add(RewardKind::AwardTicket, granted.ticket, 0, "");
    // An item that the catalogue does not know is still listed, with its id and an empty name.
    for (const auto& [itemId, count] : granted.items) {
        const auto found = catalogue.items.find(itemId);
        add(RewardKind::Item, count, itemId, found != catalogue.items.end() ? found->second.name : "");
    }
    return items;
}

// The methods are const and keep no state between calls; what changes lives in the store. That
// lets one instance serve the handlers of several routes.
class ActivityService {
public:
    ActivityService(const Centre& centre, ActivityBook book) : _centre(centre), _book(std::move(book)) {}

    // Hands out a reference into the service, which addActivityService relies on for pointers that
    // stay valid as long as the service does.
    const ActivityBook& book() const { return _book; }

    // Reports per kind whether an exchange would go through now. With 60 tickets and a price of 50
    // the check is true; after that exchange it is false for the rest of the day, whatever the
    // balance. It reserves nothing, so exchange tests both conditions again.
    HttpResponse checkExchange(const WebCall& call) const {
        Json items = Json::array();
        _centre.store.transact([&](Transaction& transaction) {
            const Amount tickets = _centre.ledger.balance(transaction, *call.user, Purse::AwardTicket);
            for (const auto& kind : _book.exchange.kinds)
                items.push_back({{"Type", kind.type},
                                 {"Check", tickets >= kind.price &&
                                               !isClaimedIn(transaction, *call.user, _book.exchange.urlId,
                                                            kind.type, today())}});
        });
        return WebReply::success({{"Items", items}});
    }

    HttpResponse exchange(const WebCall& call) const {
        const auto type = call.integer("Type");
        // The comparison is made in 64 bits, so a huge number in the request is not cut down to an
        // int that happens to match. A missing type is looked up as 0.
        const auto kind = std::ranges::find(_book.exchange.kinds, type.value_or(0),
                                            [](const ExchangeKind& kind) { return std::int64_t{kind.type}; });
        if (kind == _book.exchange.kinds.end())
            return WebReply::refusal(kNoKind);
        const UserId user = *call.user;
        const auto refusal =
            _centre.store.transact([&](Transaction& transaction) -> std::optional<std::string_view> {
                const int activity = _book.exchange.urlId;
                // Comes before the charge, so a second try on the same day is refused without
                // touching the tickets.
                if (isClaimedIn(transaction, user, activity, kind->type, today()))
                    return kExchanged;
                // The ledger's answer is the balance check: a post that fails means too few
                // tickets, and nothing has been recorded or granted by then.
                if (!_centre.ledger.post(transaction, user, {{Purse::AwardTicket, -kind->price}},
                                         kExchangeReason))
                    return kTooFewTickets;
                markClaimed(transaction, user, activity, kind->type, today());
                grant(transaction, _centre.ledger, user, kind->rewards, kExchangeReason);
                // Adds one row per prize won rather than raising a count. The table is not among
                // those in kTables, so it must exist before a kind with a prize is exchanged.
                if (kind->prize != 0)
                    transaction.run("INSERT INTO won_prizes (user_id, template_id, count) VALUES (?, ?, 1)",
                                    {user, std::int64_t{kind->prize}});
                return std::nullopt;
            });
        if (refusal)
            return WebReply::refusal(*refusal);
        return WebReply::success({{"Message", kExchangeDone}});
    }

    HttpResponse quests(const ProgressActivity& activity, const WebCall& call) const {
        // A missing type is refused too, as an empty optional never equals a number.
        if (call.integer("Type") != kProgressListType)
            return WebReply::refusal(kWrongType);
        Json list = Json::array();
        _centre.store.transact([&](Transaction& transaction) {
            for (const auto& quest : activity.quests) {
                const Amount progress = progressOf(transaction, _centre.ledger, *call.user, quest);
                // Each quest is looked up under its own period, so one list can mix quests that
                // restart at different times.
                const bool claimed =
                    isClaimedIn(transaction, *call.user, activity.urlId, quest.id, periodOf(quest));
                list.push_back(questJson(quest, progress, claimed, _centre.catalogue));
            }
        });
        // The answer is the bare array, not an object with an "Items" field as in the other
        // handlers.
        return WebReply::json(list);
    }

    // Repeats the progress and claim checks that the list page shows, because the page may be out
    // of date by the time the player claims.
    HttpResponse claim(const ProgressActivity& activity, const WebCall& call) const {
        if (call.integer("Type") != kProgressListType)
            return WebReply::refusal(kWrongType);
        const auto questId = call.integer("QuestId").value_or(0);
        const auto quest = std::ranges::find(activity.quests, questId,
                                             [](const QuestRule& quest) { return std::int64_t{quest.id}; });
        if (quest == activity.quests.end())
            return WebReply::refusal(kNoQuest);
        const UserId user = *call.user;
        std::optional<Granted> granted;
        const auto refusal =
            _centre.store.transact([&](Transaction& transaction) -> std::optional<std::string_view> {
                // Reaching the target exactly is enough: with a target of 10, progress of 9 is
                // refused and 10 is accepted.
                if (progressOf(transaction, _centre.ledger, user, *quest) < quest->target)
                    return kNotDone;
                if (isClaimedIn(transaction, user, activity.urlId, quest->id, periodOf(*quest)))
                    return kClaimed;
                markClaimed(transaction, user, activity.urlId, quest->id, periodOf(*quest));
                granted = grant(transaction, _centre.ledger, user, quest->rewards, kQuestReason);
                return std::nullopt;
            });
        if (refusal)
            return WebReply::refusal(*refusal);
        // Dereferencing is sound here, as the transaction either returned a refusal or filled in
        // what was granted.
        return WebReply::success({{"Items", grantedJson(*granted, _centre.catalogue)}});
    }

private:
    Centre _centre;
    ActivityBook _book;
};

} // namespace

ActivityBook loadActivityBook() {
    const auto text = theResources->read(kFile);
    const auto json = text ? parseJson(*text) : std::nullopt;
    ActivityBook book;
    // The order matters: the text must parse before it is read into the book, and the book must be
    // filled before its numbers are checked.
    if (!json || !readJson(*json, book) || !isSound(book))
        throw std::runtime_error(fmt::format("the centre's content {} is missing or malformed", kFile));
    return book;
}

// Creates the table before the routes exist, so no handler can query it too early.
void addActivityService(WebRouter& router, const Centre& centre, ActivityBook book) {
    centre.store.addTables(kTables);
    // Each handler captures this shared pointer, which keeps the service and its book alive after
    // this function returns.
    auto service = std::make_shared<const ActivityService>(centre, std::move(book));
    const auto exchangePath = fmt::format("/v2/Activity/{}", service->book().exchange.urlId);
    router.add("GET", exchangePath + "/Check", kSession,
               [service](const WebCall& call) { return service->checkExchange(call); });
    router.add("POST", exchangePath, kSession,
               [service](const WebCall& call) { return service->exchange(call); });
    for (const auto& activity : service->book().progress) {
        const auto path = fmt::format("/v2/Activity/{}", activity.urlId);
        // Points into the service's own book, whose list never changes after construction.
        // Capturing the service beside it keeps the pointer valid; a pointer into a local copy of
        // the book would dangle.
        const auto* held = &activity;
        router.add("GET", path, kSession,
                   [service, held](const WebCall& call) { return service->quests(*held, call); });
        router.add("POST", path, kSession,
                   [service, held](const WebCall& call) { return service->claim(*held, call); });
    }
}

} // namespace veruvu::local
