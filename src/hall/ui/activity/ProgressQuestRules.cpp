/*
 * Turns quest and claim records into the numbers, texts, reward lines and request forms of the
 * progress-quest page, and keeps no state between calls. What a box promises and what a claim
 * granted take separate paths, but both choose picture and text by a reward type code, with -1 put
 * in for a missing one. Missing counts are read as 0 throughout, so an incomplete record gives an
 * empty bar or a dropped line instead of a failure.
 */
#include "hall/ui/activity/ProgressQuestRules.h"

#include "engine/storage/Resources.h"
#include "hall/ui/task/ActivePointPanel.h"
#include "host/Plaza.h"

#include <fmt/format.h>

#include <algorithm>

namespace veruvu {

namespace {

constexpr std::string_view kBoxFolder = "activities/uibehave_3/images/process_activity/";
constexpr std::string_view kTicketPicture = "images/Misc3/ticket_img.png";
constexpr std::string_view kTicketCaption = "奖券";
/// The kind of the quest list and of the claims of this page.
constexpr int kQuestListType = 6;

// Gives nothing when theObjectMgr is not there or does not know the id, so that callers can fall
// back on the name in the answer.
std::optional<std::string> prototypeName(Amount itemId) {
    const ItemPrototype* item =
        theObjectMgr ? theObjectMgr->FindItemPrototype(static_cast<int>(itemId)) : nullptr;
    return item ? std::optional(item->name) : std::nullopt;
}

/// The picture of a reward kind; items have their own, everything else unknown the package default.
std::string pictureOf(RewardType type, Amount itemId) {
    return getRewardIconPathAndName(type, static_cast<int>(itemId)).icon;
}

std::optional<RewardRow> rowOf(const QuestPackageItem& item) {
    const auto type = static_cast<RewardType>(item.PackageType.value_or(-1));
    // The meaning depends on the type: an amount for diamonds and wealth, an item id for items.
    // Other types ignore it.
    const Amount param = item.Param1.value_or(0);
    switch (type) {
    case RewardType::Diamond:
    case RewardType::Wealth: {
        // An amount is what these lines say; without one there is nothing to show.
        if (param <= 0)
            return std::nullopt;
        return RewardRow{pictureOf(type, 0), true,
                         std::to_string(param) + getRewardIconPathAndName(type, 0).caption};
    }
    case RewardType::Item: {
        // The game's own item name wins over the one sent with the quest; with neither, the line
        // is left out.
        auto name = prototypeName(param).value_or(item.Name);
        if (name.empty())
            return std::nullopt;
        return RewardRow{pictureOf(type, param), false, std::move(name)};
    }
    default:
        if (item.Name.empty())
            return std::nullopt;
        return RewardRow{pictureOf(type, 0), false, item.Name};
    }
}

} // namespace

Amount demandOf(const QuestRecord& quest) {
    // Only the first event counts, here and in reachedOf; further events of a quest have no effect
    // on the bar or the text.
    return quest.Events.empty() ? 0 : quest.Events.front().EventCount.value_or(0);
}

Amount reachedOf(const QuestRecord& quest) {
    return quest.Events.empty() ? 0 : quest.Events.front().CurrentCount.value_or(0);
}

double barPercent(Amount score, const std::vector<Amount>& demands) {
    // The activity-point bar of the task centre fills the same way; this bar adds that a bar whose last
    // demand is 0 has nothing to show.
    if (score <= 0 || demands.empty() || demands.back() <= 0)
        return 0;
    return activePercent(score, demands);
}

// On a bar 300 wide with 4 boxes, box 1 stands at 75 and box 4 at 300. The width is a double, so
// the division does not truncate; a count of 0 gives 0.
double boxPosition(int index, int count, double barWidth) {
    return count <= 0 ? 0 : index * barWidth / count;
}

std::vector<RewardRow> rewardRowsOf(const QuestRecord& quest, int box) {
    std::vector<RewardRow> rows;
    const auto* package = quest.Package ? &*quest.Package : nullptr;
    // A missing package and one without items both get the single picture line; only the latter
    // has a name to put beside it.
    if (!package || package->PackageItem.empty()) {
        // Box 3 asks for box_fever_3.png and falls back to box_fever.png when that picture does
        // not exist.
        auto numbered = fmt::format("{}box_fever_{}.png", kBoxFolder, box);
        rows.push_back({theResources->exists(numbered) ? std::move(numbered)
                                                       : fmt::format("{}box_fever.png", kBoxFolder),
                        false, package ? package->Name : std::string()});
        return rows;
    }
    // Items that rowOf rejects are skipped, so there can be fewer lines than items, or none.
    for (const auto& item : package->PackageItem)
        if (auto row = rowOf(item))
            rows.push_back(std::move(*row));
    return rows;
}

RewardList claimRewardsOf(const ActivityRewardAnswer& answer) {
    RewardList rewards;
    for (const auto& item : answer.Items) {
        const Amount count = item.ItemCount.value_or(0);
        // Drops items with a missing, zero or negative count before their type is looked at.
        if (count <= 0)
            continue;
        const auto type = static_cast<RewardType>(item.ItemType.value_or(-1));
        const int itemId = item.ItemId.value_or(0);
        switch (type) {
        case RewardType::Wealth:
        case RewardType::Diamond: {
            auto look = getRewardIconPathAndName(type, 0);
            rewardConfig(rewards, count, std::move(look.icon), std::move(look.caption));
            break;
        }
        // Tickets take a fixed picture and caption from this file, whatever name the answer
        // carries.
        case RewardType::AwardTicket:
            rewardConfig(rewards, count, std::string(kTicketPicture), std::string(kTicketCaption));
            break;
        case RewardType::Item:
            rewardConfig(rewards, count, pictureOf(type, itemId),
                         prototypeName(itemId).value_or(item.ItemName));
            break;
        default:
            rewardConfig(rewards, count, pictureOf(type, 0), item.ItemName);
        }
    }
    return rewards;
}

std::string progressText(const QuestRecord& quest) {
    // A quest that needs 10 with 3 reached reads "(3/10)"; one without events reads "(0/0)".
    return fmt::format("({}/{})", reachedOf(quest), demandOf(quest));
}

ApiForm questListForm(std::int64_t userId, std::string_view sessionKey, int appId, int gameId) {
    ApiForm form;
    form.add("Uid", userId).add("Key", sessionKey).add("AppId", appId);
    form.add("GameId", gameId).add("Type", kQuestListType);
    return form;
}

ApiForm questClaimForm(std::int64_t userId, std::string_view sessionKey, int appId, int gameId, int questId) {
    // Built on the list form, so that a claim names the same user, game and type as the list it
    // came from and adds only the quest.
    ApiForm form = questListForm(userId, sessionKey, appId, gameId);
    form.add("QuestId", questId);
    return form;
}

} // namespace veruvu
