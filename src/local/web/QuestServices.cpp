/*
 * Answers the task lists, a single quest and the claim of its reward. Each request first rolls the
 * activity points over and then measures progress, in the same transaction, so that points of a
 * past day or week neither show nor pay. The rules come from a shared, constant quest book, while
 * progress and claims come from the store.
 */
#include "local/web/QuestServices.h"

#include "local/store/Store.h"

namespace veruvu::local {

namespace {

constexpr std::string_view kNoQuest = "没有找到这个任务";
constexpr std::string_view kNotDone = "任务尚未完成，快去完成吧";
constexpr std::string_view kClaimed = "奖励已经领取过了";
constexpr std::string_view kQuestClaim = "quest reward";
/// The list of the activity-point boxes.
constexpr std::int64_t kActiveListType = 7;

class QuestService {
public:
    QuestService(const Centre& centre, std::shared_ptr<const QuestBook> book)
        : _centre(centre), _book(std::move(book)) {}

    // Without a CategoryId every tab is listed. The activity list ignores the category altogether.
    HttpResponse list(const WebCall& call) const {
        const auto category = call.integer("CategoryId");
        const bool active = call.integer("Type") == kActiveListType;
        Json list = Json::array();
        _centre.store.transact([&](Transaction& transaction) {
            rollOverActivity(transaction, _centre.ledger, *call.user);
            for (const auto& quest : _book->quests) {
                // With CategoryId 2 only ordinary quests of tab 2 pass. Category 0 means no tab,
                // so those quests stay out even when 0 is asked for.
                const bool listed = active ? quest.active
                                           : !quest.active && quest.category != 0 &&
                                                 (!category || quest.category == *category);
                if (listed)
                    list.push_back(record(transaction, *call.user, quest));
            }
        });
        return WebReply::json(list);
    }

    // Finds a quest by its id alone, so one that no tab lists can be read here as well.
    HttpResponse one(const WebCall& call) const {
        const auto* quest = _book->find(static_cast<int>(call.integer("QuestId").value_or(0)));
        if (!quest)
            return WebReply::refusal(kNoQuest);
        return WebReply::success(_centre.store.transact([&](Transaction& transaction) {
            rollOverActivity(transaction, _centre.ledger, *call.user);
            return record(transaction, *call.user, *quest);
        }));
    }

    // Pays a quest once per period. The checks, the claim row and the payment share one
    // transaction, so a payment that throws takes the claim row back with it.
    HttpResponse claim(const WebCall& call) const {
        const auto* quest = _book->find(static_cast<int>(call.integer("QuestId").value_or(0)));
        if (!quest)
            return WebReply::refusal(kNoQuest);
        const UserId user = *call.user;
        // Filled only when the claim succeeds, so it is read only after the refusal has been ruled
        // out.
        std::optional<Granted> granted;
        const auto refusal =
            _centre.store.transact([&](Transaction& transaction) -> std::optional<std::string_view> {
                // Has to precede the progress check: an activity box could otherwise be opened
                // with yesterday's points.
                rollOverActivity(transaction, _centre.ledger, user);
                if (progressOf(transaction, _centre.ledger, user, *quest) < quest->target)
                    return kNotDone;
                if (isClaimed(transaction, user, *quest))
                    return kClaimed;
                // Uses the same period key as isClaimed, so the next claim in this period is
                // refused. The table's primary key also rejects a second row.
                transaction.run(
                    "INSERT INTO quest_claims (user_id, quest_id, period, time) VALUES (?, ?, ?, ?)",
                    {user, std::int64_t{quest->id},
                     periodKey(static_cast<QuestPeriod>(quest->period), theClock->now()), theClock->now()});
                granted = grant(transaction, _centre.ledger, user, quest->rewards, kQuestClaim);
                _centre.ledger.noteTaskClaimed(transaction, user);
                return std::nullopt;
            });
        if (refusal)
            return WebReply::refusal(*refusal);
        // Activity points are paid too but have no field in this answer.
        Json items = Json::array();
        for (const auto& [itemId, count] : granted->items)
            items.push_back({{"ItemId", itemId}, {"ItemCount", count}});
        return WebReply::success({{"WealthCount", granted->wealth},
                                  {"DiamondCount", granted->diamond},
                                  {"TicketCount", granted->ticket},
                                  {"Items", items}});
    }

private:
    Json record(Transaction& transaction, UserId user, const QuestRule& quest) const {
        const Amount progress = progressOf(transaction, _centre.ledger, user, quest);
        // The claim is looked up only once the target is reached, which spares a query for each
        // unfinished quest in a list.
        const bool claimed = progress >= quest.target && isClaimed(transaction, user, quest);
        return questJson(quest, progress, claimed, _centre.catalogue);
    }

    Centre _centre;
    std::shared_ptr<const QuestBook> _book;
};

} // namespace

void addQuestService(WebRouter& router, const Centre& centre, std::shared_ptr<const QuestBook> book) {
    // The handlers below query these tables, so they are registered before any route is added.
    centre.store.addTables(kQuestTables);
    auto service = std::make_shared<QuestService>(centre, std::move(book));
    router.add("GET", "/v2/UserTasks", kSession,
               [service](const WebCall& call) { return service->list(call); });
    router.add("GET", "/v2/UserQuest", kSession,
               [service](const WebCall& call) { return service->one(call); });
    // The quest id is part of the path here; claim reads it by the same name as the single-quest
    // request does.
    router.add("POST", "/v2/TaskReward/{QuestId}", kSession,
               [service](const WebCall& call) { return service->claim(call); });
}

} // namespace veruvu::local
