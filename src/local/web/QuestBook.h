#pragma once

#include "base/Clock.h"
#include "base/Json.h"
#include "base/Record.h"
#include "local/host/Catalogue.h"
#include "local/store/Ledger.h"

#include <string>
#include <vector>

namespace veruvu::local {

/// The kinds of reward, by the codes that the client reads.
enum class RewardKind : int { Wealth = 0, Item = 2, AwardTicket = 4, Diamond = 11, ActivityPoints = 13 };

/// One reward of a quest or of a sign-in day: a `RewardType` code and its amount; items name their kind.
struct QuestReward {
    int type = 0;
    Amount amount = 0;
    int item = 0;

    VERUVU_FIELDS(type, amount, item)
};

/// How often a quest starts again.
enum class QuestPeriod : int { Once = 0, Daily = 1, Weekly = 2 };

/// A quest of res/local/quests.json. Its progress is counted from what the store journals: hands played
/// ("hands"), hands won ("wins"), shares reported under its id ("shares"), or the day's and the week's
/// activity points ("activePoints", "weeklyActivePoints").
struct QuestRule {
    int id = 0;
    /// The task-centre tab that lists it; 0 for none.
    int category = 0;
    /// An activity-point box rather than a task.
    bool active = false;
    std::string title;
    std::string details;
    std::string goal;
    Amount target = 1;
    int period = 0;
    std::string url;
    std::vector<QuestReward> rewards;

    VERUVU_FIELDS(id, category, active, title, details, goal, target, period, url, rewards)
};

struct SignInDayRule {
    std::string name;
    std::vector<QuestReward> rewards;

    VERUVU_FIELDS(name, rewards)
};

/// The sign-in scheme: what each day of a run of consecutive sign-ins gives; the last day repeats.
struct SignInRules {
    int classId = 1;
    std::vector<SignInDayRule> days;

    VERUVU_FIELDS(classId, days)
};

struct QuestBook {
    std::vector<QuestRule> quests;
    SignInRules signIn;

    VERUVU_FIELDS(quests, signIn)

    const QuestRule* find(int id) const;
};

/// Throws, naming the file, when it is missing or malformed, or a quest has no positive target.
QuestBook loadQuestBook();

/// The tables of quests, hands and sign-ins.
extern const std::string_view kQuestTables;

/// Journals a hand that the player finished, at any table.
void recordHand(Transaction& transaction, Ledger& ledger, UserId user, bool won);

/// The text that tells one period from the next: the local date, the ISO week, or nothing.
std::string periodKey(QuestPeriod period, UnixTime time);
std::string dayOf(UnixTime time);

/// Empties the day's activity points on a new day and the week's on a new week, through the ledger.
void rollOverActivity(Transaction& transaction, Ledger& ledger, UserId user);

/// How far the user has come in the quest's current period.
Amount progressOf(Transaction& transaction, const Ledger& ledger, UserId user, const QuestRule& quest);
bool isClaimed(Transaction& transaction, UserId user, const QuestRule& quest);

/// How many quests of the book wait for their reward to be claimed; the gift is not counted.
int claimableQuests(Transaction& transaction, Ledger& ledger, UserId user, const QuestBook& book);

/// A quest as the task lists answer it, with the progress of its period and whether it has been claimed.
Json questJson(const QuestRule& quest, Amount progress, bool claimed, const Catalogue& catalogue);

/// What a grant paid, as the claim answers report it.
struct Granted {
    Amount wealth = 0;
    Amount diamond = 0;
    Amount ticket = 0;
    std::vector<std::pair<int, Amount>> items;
};

/// Pays the rewards through the ledger. Throws a StoreError, which rolls the request back, when the ledger
/// refuses one.
Granted grant(Transaction& transaction, Ledger& ledger, UserId user, const std::vector<QuestReward>& rewards,
              std::string_view reason);

} // namespace veruvu::local
