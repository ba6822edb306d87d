#include "hall/ui/activity/ProgressQuestRules.h"

#include "engine/storage/Resources.h"
#include "hall/config/ClientString.h"
#include "host/Plaza.h"

#include <fmt/format.h>

#include <algorithm>

namespace veruvu {

namespace {

constexpr std::string_view kDefaultItemPicture = "images/Package3/default.png";
constexpr std::string_view kBoxFolder = "activities/uibehave_3/images/process_activity/";
constexpr std::string_view kWealthPicture = "images/Task3/wealth.png";
constexpr std::string_view kDiamondPicture = "images/Task3/diamond.png";
constexpr std::string_view kTicketPicture = "images/Misc3/ticket_img.png";
constexpr std::string_view kTicketCaption = "奖券";
/// The kind of the quest list and of the claims of this page.
constexpr int kQuestListType = 6;

std::string itemPictureOf(Amount itemId) {
    auto path = fmt::format("images/addin/package/{:03d}.png", itemId);
    return theResources->exists(path) ? path : std::string(kDefaultItemPicture);
}

std::optional<std::string> prototypeName(Amount itemId) {
    const ItemPrototype* item =
        theObjectMgr ? theObjectMgr->FindItemPrototype(static_cast<int>(itemId)) : nullptr;
    return item ? std::optional(item->name) : std::nullopt;
}

std::optional<RewardRow> rowOf(const QuestPackageItem& item) {
    const auto type = static_cast<RewardType>(item.PackageType.value_or(-1));
    const bool counted = item.Param1 && *item.Param1 > 0;
    switch (type) {
    case RewardType::Diamond:
        if (!counted)
            return std::nullopt;
        return RewardRow{std::string(kDiamondPicture), true,
                         std::to_string(*item.Param1) + std::string(ClientString::STRING_SCORE_TYPE_DIAMOND)};
    case RewardType::Wealth:
        if (!counted)
            return std::nullopt;
        return RewardRow{std::string(kWealthPicture), true,
                         std::to_string(*item.Param1) + std::string(ClientString::STRING_SCORE_TYPE_WEALTH)};
    case RewardType::Item: {
        const Amount itemId = item.Param1.value_or(0);
        auto name = prototypeName(itemId).value_or(item.Name);
        if (name.empty())
            return std::nullopt;
        return RewardRow{itemPictureOf(itemId), false, std::move(name)};
    }
    default:
        if (item.Name.empty())
            return std::nullopt;
        return RewardRow{std::string(kDefaultItemPicture), false, item.Name};
    }
}

} // namespace

Amount demandOf(const QuestRecord& quest) {
    return quest.Events.empty() ? 0 : quest.Events.front().EventCount.value_or(0);
}

Amount reachedOf(const QuestRecord& quest) {
    return quest.Events.empty() ? 0 : quest.Events.front().CurrentCount.value_or(0);
}

double barPercent(Amount score, const std::vector<Amount>& demands) {
    if (score <= 0 || demands.empty() || demands.back() <= 0)
        return 0;
    const double segment = 100.0 / static_cast<double>(demands.size());
    double percent = 0;
    Amount base = 0;
    for (const Amount demand : demands) {
        if (score >= demand) {
            percent += segment;
        } else {
            // Here base <= score < demand, so the span is never empty.
            percent += static_cast<double>(score - base) / static_cast<double>(demand - base) * segment;
            break;
        }
        base = demand;
    }
    return std::clamp(percent, 0.0, 100.0);
}

double boxPosition(int index, int count, double barWidth) {
    return count <= 0 ? 0 : index * barWidth / count;
}

std::vector<RewardRow> rewardRowsOf(const QuestRecord& quest, int box) {
    std::vector<RewardRow> rows;
    const auto* package = quest.Package ? &*quest.Package : nullptr;
    if (!package || package->PackageItem.empty()) {
        auto numbered = fmt::format("{}box_fever_{}.png", kBoxFolder, box);
        rows.push_back({theResources->exists(numbered) ? std::move(numbered)
                                                       : fmt::format("{}box_fever.png", kBoxFolder),
                        false, package ? package->Name : std::string()});
        return rows;
    }
    for (const auto& item : package->PackageItem)
        if (auto row = rowOf(item))
            rows.push_back(std::move(*row));
    return rows;
}

RewardList claimRewardsOf(const ActivityRewardAnswer& answer) {
    RewardList rewards;
    for (const auto& item : answer.Items) {
        const Amount count = item.ItemCount.value_or(0);
        if (count <= 0)
            continue;
        switch (static_cast<RewardType>(item.ItemType.value_or(-1))) {
        case RewardType::Wealth:
            rewardConfig(rewards, count, std::string(kWealthPicture),
                         std::string(ClientString::STRING_SCORE_TYPE_WEALTH));
            break;
        case RewardType::Diamond:
            rewardConfig(rewards, count, std::string(kDiamondPicture),
                         std::string(ClientString::STRING_SCORE_TYPE_DIAMOND));
            break;
        case RewardType::AwardTicket:
            rewardConfig(rewards, count, std::string(kTicketPicture), std::string(kTicketCaption));
            break;
        case RewardType::Item: {
            const int itemId = item.ItemId.value_or(0);
            rewardConfig(rewards, count, itemPictureOf(itemId),
                         prototypeName(itemId).value_or(item.ItemName));
            break;
        }
        default:
            rewardConfig(rewards, count, std::string(kDefaultItemPicture), item.ItemName);
        }
    }
    return rewards;
}

std::string progressText(const QuestRecord& quest) {
    return fmt::format("({}/{})", reachedOf(quest), demandOf(quest));
}

ApiForm questListForm(std::int64_t userId, std::string_view sessionKey, int appId, int gameId) {
    ApiForm form;
    form.add("Uid", userId).add("Key", sessionKey).add("AppId", appId);
    form.add("GameId", gameId).add("Type", kQuestListType);
    return form;
}

ApiForm questClaimForm(std::int64_t userId, std::string_view sessionKey, int appId, int gameId, int questId) {
    ApiForm form = questListForm(userId, sessionKey, appId, gameId);
    form.add("QuestId", questId);
    return form;
}

} // namespace veruvu
