/*
 * Decides how quests, sign-ins, relief and rewards are judged and presented, without touching any
 * widget. Quest records are turned into a state, a row order, a progress share and a link, and
 * package items and claim answers into pictures, names and amounts. Fields that an answer left out
 * are replaced by defaults, mostly 0, so callers need not check them first. The functions keep no
 * state of their own; markRewarded alone changes what it is given, and later calls of rowStateOf
 * and canClaim on that list see the change.
 */
#include "hall/ui/task/TaskRules.h"

#include "base/Clock.h"
#include "engine/storage/Resources.h"
#include "hall/config/ClientString.h"
#include "host/Plaza.h"

#include <fmt/format.h>

namespace veruvu {

namespace {

using ServiceString::QuestDefine::QUEST_STATUS_ACCEPT;
using ServiceString::QuestDefine::QUEST_STATUS_SUCCESS;

constexpr std::string_view kDefaultPicture = "images/Package3/default.png";
constexpr std::string_view kDiamond = "images/Task3/diamond.png";
// Coins have two pictures, one for the row and one for the icon; the other kinds use the same
// picture for both.
constexpr std::string_view kWealthRow = "images/Task3/wealth.png";
constexpr std::string_view kWealthIcon = "images/Misc3/wealth_img.png";
constexpr std::string_view kActivePoints = "images/TaskFull3/active.png";
constexpr std::string_view kTicket = "images/Misc3/ticket_img.png";

// Year first and padded with zeros, so that comparing two of these texts as strings also compares
// the days.
std::string dayText(UnixTime time) {
    return formatLocalTime(time, "%Y%m%d");
}

} // namespace

QuestRowState rowStateOf(const QuestRecord& quest) {
    // A missing status is unequal to the finished one and so counts as in progress.
    if (quest.Status != QUEST_STATUS_SUCCESS)
        return QuestRowState::InProgress;
    return quest.Rewarded ? QuestRowState::Rewarded : QuestRowState::Claimable;
}

bool canClaim(const QuestRecord& quest) {
    // Compares by order, so any status above the accepted one passes; a missing status does not.
    return quest.Status && *quest.Status > QUEST_STATUS_ACCEPT && !quest.Rewarded;
}

// For the states claimable, in progress, rewarded, claimable, in progress at indices 0 to 4 the
// order grows as 0; 0 1; 0 1 2; 3 0 1 2; 3 0 4 1 2. The counter marks where the claimable block
// ends, which is where a task in progress is inserted, so it must rise with each claimable one.
std::vector<std::size_t> taskRowOrder(const QuestList& quests) {
    std::vector<std::size_t> order;
    std::size_t claimable = 0;
    for (std::size_t index = 0; index < quests.size(); ++index) {
        switch (rowStateOf(quests[index])) {
        case QuestRowState::Claimable:
            order.insert(order.begin(), index);
            ++claimable;
            break;
        case QuestRowState::Rewarded:
            order.push_back(index);
            break;
        case QuestRowState::InProgress:
            order.insert(order.begin() + static_cast<std::ptrdiff_t>(claimable), index);
            break;
        }
    }
    return order;
}

Amount targetOf(const QuestRecord& quest) {
    return quest.Events.empty() ? 0 : quest.Events.front().EventCount.value_or(0);
}

Amount progressOf(const QuestRecord& quest) {
    return quest.Events.empty() ? 0 : quest.Events.front().CurrentCount.value_or(0);
}

double filledShare(Amount progress, Amount target) {
    // Also keeps the division below from meeting a target of 0. Beyond that, 3 of 4 gives 0.75 and
    // 5 of 4 is held at 1, so a bar never exceeds its track.
    if (target <= 0 || progress <= 0)
        return 0;
    return progress >= target ? 1.0 : static_cast<double>(progress) / static_cast<double>(target);
}

bool isSignedToday(const SignInInfo& info) {
    if (info.SignInDates.empty())
        return false;
    // Without a day in the record the client's clock stands in. Only the last date is looked at,
    // so the dates must be in ascending order. A last date after today counts as signed too.
    const auto today = dayText(info.Today.value_or(theClock->now()));
    return today <= dayText(info.SignInDates.back());
}

bool isPoorEnoughForRelief(const ReliefWealthInfo& relief, Amount wallet, Amount bank) {
    // Balances too large to add up are far above any relief.
    Amount held = 0;
    // The built-in reports an overflow as true, which makes the answer false. The limit itself is
    // excluded: for a relief of 1000, holdings of 600 and 399 qualify, 600 and 400 do not. A
    // missing amount counts as 0.
    return !__builtin_add_overflow(wallet, bank, &held) && held < relief.Wealth.value_or(0);
}

// The meaning of the parameters depends on the kind: Param1 is the amount for diamonds, coins,
// points and tickets, but the item number for an item, whose amount is in Param2. Item 7 looks for
// the picture 007.png. Its name becomes the caption only when that picture is missing and the
// default has to stand in.
PackageLook packageLookOf(const QuestPackageItem& item) {
    const Amount param1 = item.Param1.value_or(0);
    switch (static_cast<RewardType>(item.PackageType.value_or(-1))) {
    case RewardType::Diamond:
        return {std::string(kDiamond), std::string(kDiamond), param1, ""};
    case RewardType::Wealth:
        return {std::string(kWealthIcon), std::string(kWealthRow), param1, ""};
    case RewardType::ActivityPoints:
        return {std::string(kActivePoints), std::string(kActivePoints), param1, ""};
    case RewardType::AwardTicket:
        return {std::string(kTicket), std::string(kTicket), param1, ""};
    case RewardType::Item: {
        const auto own = fmt::format("images/addin/package/{:03d}.png", param1);
        const bool exists = theResources->exists(own);
        const auto picture = exists ? own : std::string(kDefaultPicture);
        return {picture, picture, item.Param2.value_or(0), exists ? "" : item.Name};
    }
    }
    // Reached by a missing type or one without a case above; the amount is then read from Param2,
    // as for items.
    return {std::string(kDefaultPicture), std::string(kDefaultPicture), item.Param2.value_or(0), item.Name};
}

std::optional<std::string> goUrlOf(const QuestRecord& quest) {
    if (quest.DoQuestUrl.empty())
        return std::nullopt;
    // A link ending in "a=1" for quest 12 ends in "a=1&questId=12".
    return fmt::format("{}&questId={}", quest.DoQuestUrl, quest.QuestId.value_or(0));
}

std::string itemPicture(int itemId) {
    const auto own = fmt::format("images/addin/package/{:03d}.png", itemId);
    return theResources->exists(own) ? own : std::string(kDefaultPicture);
}

std::string itemName(int itemId) {
    // The object manager may not exist yet, and an id may be unknown to it; both end in the
    // general word.
    const auto* prototype = theObjectMgr ? theObjectMgr->FindItemPrototype(itemId) : nullptr;
    return prototype ? prototype->name : std::string(ClientString::STRING_SCORE_TYPE_REWARD);
}

// The counts exclude one another: with 10 diamonds and 500 coins granted, the list has the diamond
// line alone. Items are added in either case. A count above 0 also proves that the optional holds
// a value, so it can be read directly.
RewardList claimRewards(const TaskRewardAnswer& answer) {
    RewardList list;
    if (answer.DiamondCount.value_or(0) > 0)
        rewardConfig(list, *answer.DiamondCount, std::string(kDiamond),
                     std::string(ClientString::STRING_SCORE_TYPE_DIAMOND));
    else if (answer.WealthCount.value_or(0) > 0)
        rewardConfig(list, *answer.WealthCount, std::string(kWealthRow),
                     std::string(ClientString::STRING_SCORE_TYPE_WEALTH));
    else if (answer.TicketCount.value_or(0) > 0)
        rewardConfig(list, *answer.TicketCount, std::string(kTicket),
                     std::string(ClientString::STRING_SCORE_TYPE_TICKET));
    auto items = itemRewards(answer);
    std::ranges::move(items, std::back_inserter(list));
    return list;
}

RewardList itemRewards(const TaskRewardAnswer& answer) {
    RewardList list;
    for (const auto& item : answer.Items) {
        const int itemId = item.ItemId.value_or(0);
        if (item.ItemCount.value_or(0) > 0)
            rewardConfig(list, *item.ItemCount, itemPicture(itemId), itemName(itemId));
    }
    return list;
}

// The result may point into the message passed in, so that text has to outlive its use.
std::string_view refusalText(std::string_view message) {
    return message.empty() ? ClientString::STRING_FAILED_TO_GET_DATA : message;
}

// Goes through the whole list, so records sharing the id are all marked. A record without an id is
// never matched.
void markRewarded(QuestList& quests, int questId) {
    for (auto& quest : quests)
        if (quest.QuestId == questId)
            quest.Rewarded = true;
}

} // namespace veruvu
