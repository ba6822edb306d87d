#pragma once

#include "hall/common/RewardEntry.h"
#include "hall/core/ApiForm.h"
#include "hall/core/EngagementAnswers.h"

#include <string>
#include <vector>

namespace veruvu {

// The calculations of the progress-quest page: the bar, the places of its boxes, what a box promises and
// what a claim brought. None of them needs a scene.

/// One thing that a claim of an activity quest granted.
struct ActivityRewardItem {
    /// A RewardType code.
    std::optional<int> ItemType;
    std::optional<Amount> ItemCount;
    std::optional<int> ItemId;
    std::string ItemName;

    VERUVU_FIELDS(ItemType, ItemCount, ItemId, ItemName)
};

struct ActivityRewardAnswer {
    bool IsSuccess = false;
    std::string Message;
    std::vector<ActivityRewardItem> Items;

    VERUVU_FIELDS(IsSuccess, Message, Items)
};

/// The count that a quest needs and the count reached, from its first event; 0 when it has none.
Amount demandOf(const QuestRecord& quest);
Amount reachedOf(const QuestRecord& quest);

/// How full the bar stands, in percent, for a score against the boxes' demands: one equal segment per box,
/// each reached demand fills its segment, and the segment under way fills in proportion between the
/// demand before and its own. A score of 0, no boxes, or a last demand of 0 leave it empty.
double barPercent(Amount score, const std::vector<Amount>& demands);

/// Where box `index` (from 1) of `count` stands along a bar of that width; the last at its right end.
double boxPosition(int index, int count, double barWidth);

/// One line of the rewards of the selected box.
struct RewardRow {
    std::string picture;
    bool naturalSize = false;
    std::string text;
};

/// The lines that a box promises: one per package item that says what it gives, or, for a package
/// without items, one line with the box's own picture and the package's name. Never a blank line.
std::vector<RewardRow> rewardRowsOf(const QuestRecord& quest, int box);

/// The reward popup of a claim, one line per item that brought a count; nothing for an empty answer.
RewardList claimRewardsOf(const ActivityRewardAnswer& answer);

/// The text under the bar: "(reached/needed)".
std::string progressText(const QuestRecord& quest);

/// The parameters of the quest list and of a claim; every text is form-encoded, the session key too.
ApiForm questListForm(std::int64_t userId, std::string_view sessionKey, int appId, int gameId);
ApiForm questClaimForm(std::int64_t userId, std::string_view sessionKey, int appId, int gameId, int questId);

} // namespace veruvu
