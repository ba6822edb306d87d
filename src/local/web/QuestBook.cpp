/*
 * Loads the quest rules and works out, inside the caller's transaction, how far a player is, what
 * he has claimed and what he is paid. Progress is not stored per quest: it is counted from journal
 * rows, or read from the activity purses of the ledger. A period is told by a text key, which both
 * the counting and the claims compare. The activity purses are emptied only when rollOverActivity
 * runs, so it has to come before any reading of activity progress.
 */
#include "local/web/QuestBook.h"

#include "base/Json.h"
#include "base/Log.h"
#include "engine/storage/Resources.h"

#include <algorithm>
#include <stdexcept>

namespace veruvu::local {

// The key of quest_claims allows one claim per player, quest and period. activity_periods keeps
// the day and week for which a player's activity purses were last brought up to date.
const std::string_view kQuestTables = R"sql(
CREATE TABLE IF NOT EXISTS hands_played (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL,
    won INTEGER NOT NULL,
    time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS quest_claims (
    user_id INTEGER NOT NULL,
    quest_id INTEGER NOT NULL,
    period TEXT NOT NULL,
    time INTEGER NOT NULL,
    PRIMARY KEY (user_id, quest_id, period)
);
CREATE TABLE IF NOT EXISTS activity_periods (
    user_id INTEGER PRIMARY KEY,
    day TEXT NOT NULL,
    week TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS sign_ins (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL,
    time INTEGER NOT NULL,
    run INTEGER NOT NULL
);
)sql";

namespace {

constexpr std::string_view kFile = "local/quests.json";
constexpr std::string_view kRollOver = "activity roll-over";
/// Rows older than this cannot fall into the current day or week.
constexpr UnixTime kLongestPeriod = 8 * kSecondsPerDay;

/// Counts the rows of a journal whose time falls into the quest's current period.
Amount countInPeriod(Transaction& transaction, std::string_view sql, const std::vector<SqlValue>& parameters,
                     QuestPeriod period) {
    const UnixTime now = theClock->now();
    // A one-time quest counts the whole journal, so the database can do it without fetching rows.
    if (period == QuestPeriod::Once)
        return transaction.row(fmt::format("SELECT COUNT(*) FROM ({})", sql), parameters)->integer(0);
    // The condition is appended as text, so the statement has to end in its WHERE clause and
    // select the time first; the new bound is the last parameter.
    auto bounded = parameters;
    bounded.emplace_back(now - kLongestPeriod);
    const auto rows = transaction.rows(fmt::format("{} AND time > ?", sql), bounded);
    // The bound only keeps the fetch small; the key decides. A hand from 23:50 yesterday passes
    // the bound, but its key is yesterday's, so a daily quest leaves it out.
    const auto current = periodKey(period, now);
    return std::ranges::count_if(
        rows, [&](const Row& row) { return periodKey(period, row.integer(0)) == current; });
}

// A code outside the enum matches no case and is rejected, as is an amount of zero or less. A new
// kind of reward needs a case here and in grant.
bool isKnownKind(const QuestReward& reward) {
    switch (static_cast<RewardKind>(reward.type)) {
    case RewardKind::Wealth:
    case RewardKind::Item:
    case RewardKind::AwardTicket:
    case RewardKind::Diamond:
    case RewardKind::ActivityPoints:
        return reward.amount > 0;
    }
    return false;
}

// A target of 0 would be reached with no progress at all, so it is rejected. An empty list of
// rewards passes, and goals are not checked here.
bool isSound(const QuestBook& book) {
    const auto rewardsAreSound = [](const std::vector<QuestReward>& rewards) {
        return std::ranges::all_of(rewards, isKnownKind);
    };
    return std::ranges::all_of(
               book.quests,
               [&](const QuestRule& quest) { return quest.target > 0 && rewardsAreSound(quest.rewards); }) &&
           std::ranges::all_of(book.signIn.days,
                               [&](const SignInDayRule& day) { return rewardsAreSound(day.rewards); });
}

} // namespace

// Gives the first quest with the id, or null. The pointer leads into the vector and is valid only
// while that is unchanged.
const QuestRule* QuestBook::find(int id) const {
    const auto found = std::ranges::find(quests, id, &QuestRule::id);
    return found == quests.end() ? nullptr : &*found;
}

QuestBook loadQuestBook() {
    const auto text = theResources->read(kFile);
    const auto json = text ? parseJson(*text) : std::nullopt;
    QuestBook book;
    // A missing file, broken JSON, fields that do not read and unsound rules all end in the same
    // error.
    if (!json || !readJson(*json, book) || !isSound(book))
        throw std::runtime_error(fmt::format("the centre's content {} is missing or malformed", kFile));
    return book;
}

// Lost hands are kept as well: the goal "hands" counts every row, "wins" only those with won = 1.
void recordHand(Transaction& transaction, Ledger& ledger, UserId user, bool won) {
    transaction.run("INSERT INTO hands_played (user_id, won, time) VALUES (?, ?, ?)",
                    {user, std::int64_t{won ? 1 : 0}, theClock->now()});
    ledger.touch(transaction, user);
}

std::string dayOf(UnixTime time) {
    return formatLocalTime(time, "%Y%m%d");
}

std::string periodKey(QuestPeriod period, UnixTime time) {
    switch (period) {
    case QuestPeriod::Daily:
        return dayOf(time);
    case QuestPeriod::Weekly:
        // Pairs the ISO week with the ISO year. With the calendar year, a week across New Year
        // would have two keys and its quests would start again in the middle.
        return formatLocalTime(time, "%G%V");
    case QuestPeriod::Once:
        // The empty key is the same at any time, so a claim of a one-time quest holds for good.
        break;
    }
    return {};
}

// Works on access instead of on a timer: it compares the stored day and week with the current
// ones, and running it again in the same day changes nothing.
void rollOverActivity(Transaction& transaction, Ledger& ledger, UserId user) {
    const UnixTime now = theClock->now();
    const auto today = periodKey(QuestPeriod::Daily, now);
    const auto week = periodKey(QuestPeriod::Weekly, now);
    const auto row = transaction.row("SELECT day, week FROM activity_periods WHERE user_id = ?", {user});
    std::vector<Posting> emptying;
    // Posts the negated balance: 35 points are emptied by a posting of -35. A player without a row
    // has nothing emptied and only gets his row.
    if (row && row->text(0) != today)
        emptying.push_back({Purse::ActiveScore, -ledger.balance(transaction, user, Purse::ActiveScore)});
    if (row && row->text(1) != week)
        emptying.push_back(
            {Purse::WeeklyActiveScore, -ledger.balance(transaction, user, Purse::WeeklyActiveScore)});
    // A purse that is already at zero needs no posting, and with none left the ledger is not
    // called.
    std::erase_if(emptying, [](const Posting& posting) { return posting.delta == 0; });
    if (!emptying.empty() && !ledger.post(transaction, user, emptying, kRollOver))
        throw StoreError("emptying the activity points was refused");
    // Written after the purses are emptied, in the same transaction, and skipped when day and week
    // are unchanged.
    if (!row || !emptying.empty() || row->text(0) != today || row->text(1) != week)
        transaction.run("INSERT OR REPLACE INTO activity_periods (user_id, day, week) VALUES (?, ?, ?)",
                        {user, today, week});
}

// For the activity goals the caller runs rollOverActivity first; otherwise points of an earlier
// day or week would count.
Amount progressOf(Transaction& transaction, const Ledger& ledger, UserId user, const QuestRule& quest) {
    const auto period = static_cast<QuestPeriod>(quest.period);
    if (quest.goal == "hands")
        return countInPeriod(transaction, "SELECT time FROM hands_played WHERE user_id = ?", {user}, period);
    if (quest.goal == "wins")
        return countInPeriod(transaction, "SELECT time FROM hands_played WHERE user_id = ? AND won = 1",
                             {user}, period);
    // Shares are counted under the quest's own id, so two share quests do not advance each other.
    if (quest.goal == "shares")
        return countInPeriod(transaction, "SELECT time FROM shares WHERE user_id = ? AND quest_id = ?",
                             {user, std::int64_t{quest.id}}, period);
    // The purse itself covers the day, so the quest's period plays no part in this count.
    if (quest.goal == "activePoints")
        return ledger.balance(transaction, user, Purse::ActiveScore);
    if (quest.goal == "weeklyActivePoints")
        return ledger.balance(transaction, user, Purse::WeeklyActiveScore);
    logWarning("the quest {} has the unknown goal \"{}\"", quest.id, quest.goal);
    // Targets are above zero in a loaded book, so such a quest is never done.
    return 0;
}

// Looks for a claim under the current key. Claims of earlier periods stay in the table but no
// longer match, which opens a daily quest again the next day.
bool isClaimed(Transaction& transaction, UserId user, const QuestRule& quest) {
    return transaction
        .row("SELECT 1 FROM quest_claims WHERE user_id = ? AND quest_id = ? AND period = ?",
             {user, std::int64_t{quest.id},
              periodKey(static_cast<QuestPeriod>(quest.period), theClock->now())})
        .has_value();
}

int claimableQuests(Transaction& transaction, Ledger& ledger, UserId user, const QuestBook& book) {
    rollOverActivity(transaction, ledger, user);
    return static_cast<int>(std::ranges::count_if(book.quests, [&](const QuestRule& quest) {
        // Quests with no tab that are not activity boxes are left out. The flags are tested first,
        // and claims are looked up only for quests that are done, which spares queries.
        return (quest.category != 0 || quest.active) &&
               progressOf(transaction, ledger, user, quest) >= quest.target &&
               !isClaimed(transaction, user, quest);
    }));
}

Json questJson(const QuestRule& quest, Amount progress, bool claimed, const Catalogue& catalogue) {
    constexpr int kStatusAccept = 1;
    constexpr int kStatusSuccess = 2;
    Json items = Json::array();
    for (const auto& reward : quest.rewards) {
        const bool isItem = reward.type == static_cast<int>(RewardKind::Item);
        // The end iterator stands for "no name", both for rewards that are not items and for items
        // that the catalogue lacks.
        const auto found = isItem ? catalogue.items.find(reward.item) : catalogue.items.end();
        // Param1 is the item id for items and the amount otherwise: 3 of item 12 give 12 and 3,
        // while 500 coins give 500 and 500.
        items.push_back({{"PackageType", reward.type},
                         {"Param1", isItem ? Amount{reward.item} : reward.amount},
                         {"Param2", reward.amount},
                         {"Name", found != catalogue.items.end() ? found->second.name : ""}});
    }
    const bool done = progress >= quest.target;
    // The count shown stops at the target: 7 hands of 5 read as 5. Rewarded needs the target to be
    // reached as well as a claim.
    return {{"QuestId", quest.id},
            {"TaskId", quest.id},
            {"Title", quest.title},
            {"Details", quest.details},
            {"Status", done ? kStatusSuccess : kStatusAccept},
            {"Rewarded", done && claimed},
            {"Events", Json::array({{{"EventCount", quest.target},
                                     {"CurrentCount", std::min(progress, quest.target)}}})},
            {"Package", {{"Name", quest.title}, {"PackageItem", items}}},
            {"TimeLimitType", quest.period},
            {"DoQuestUrl", quest.url}};
}

// Items are handed over one by one, while all other rewards are collected and posted together at
// the end. If that posting is refused, the exception also undoes the items already given.
Granted grant(Transaction& transaction, Ledger& ledger, UserId user, const std::vector<QuestReward>& rewards,
              std::string_view reason) {
    Granted granted;
    std::vector<Posting> postings;
    for (const auto& reward : rewards) {
        switch (static_cast<RewardKind>(reward.type)) {
        case RewardKind::Wealth:
            postings.push_back({Purse::Wealth, reward.amount});
            granted.wealth += reward.amount;
            break;
        case RewardKind::Diamond:
            postings.push_back({Purse::Diamond, reward.amount});
            granted.diamond += reward.amount;
            break;
        case RewardKind::AwardTicket:
            postings.push_back({Purse::AwardTicket, reward.amount});
            granted.ticket += reward.amount;
            break;
        // One reward feeds both the day's and the week's purse. The points are not part of the
        // returned sums.
        case RewardKind::ActivityPoints:
            postings.push_back({Purse::ActiveScore, reward.amount});
            postings.push_back({Purse::WeeklyActiveScore, reward.amount});
            break;
        case RewardKind::Item:
            if (!ledger.changeItem(transaction, user, reward.item, reward.amount, reason))
                throw StoreError("an item reward was refused");
            granted.items.emplace_back(reward.item, reward.amount);
            break;
        }
    }
    // Rewards that consist of items only leave no postings, so the ledger is not called for them.
    if (!postings.empty() && !ledger.post(transaction, user, postings, reason))
        throw StoreError("a reward was refused");
    return granted;
}

} // namespace veruvu::local
