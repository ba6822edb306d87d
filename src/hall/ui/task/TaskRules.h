#pragma once

#include "hall/common/RewardEntry.h"
#include "hall/core/EngagementAnswers.h"

#include <string>
#include <vector>

namespace veruvu {

// The rules that the task centre and the daily task dialog share: how a task row stands, in which order
// the rows come, and how rewards are drawn. None of them needs a scene.

enum class QuestRowState { Claimable, InProgress, Rewarded };

QuestRowState rowStateOf(const QuestRecord& quest);
/// A claim is sent only for a finished task whose reward has not been taken.
bool canClaim(const QuestRecord& quest);

/// The order in which the rows stand: the claimable tasks first, the last of them on top, then the tasks
/// in progress, the last of them first, then the rewarded tasks in answer order. Indices into `quests`.
std::vector<std::size_t> taskRowOrder(const QuestList& quests);

/// The target and the progress of a task's first event; 0 for a task without events.
Amount targetOf(const QuestRecord& quest);
Amount progressOf(const QuestRecord& quest);
/// How much of a bar a task fills, from 0 to 1. A target of 0 fills nothing.
double filledShare(Amount progress, Amount target);

/// Whether the player signed in on the day of the record's `Today`, by local calendar days.
bool isSignedToday(const SignInInfo& info);
/// Relief may be claimed while wallet and bank together hold less than its amount.
bool isPoorEnoughForRelief(const ReliefWealthInfo& relief, Amount wallet, Amount bank);

/// How a package item of a task is drawn: the icon of its reward line, the row's picture, the amount and
/// a caption that is empty unless the kind needs one.
struct PackageLook {
    std::string icon;
    std::string rowPicture;
    Amount amount = 0;
    std::string caption;
};
PackageLook packageLookOf(const QuestPackageItem& item);

/// The app link of a task's go button: its link with the task's id added; nothing without a link.
std::optional<std::string> goUrlOf(const QuestRecord& quest);

/// The reward popup of a claim: the first granted count of diamonds, coins or tickets, then each item.
/// A claim that granted no count gets no line for it, so the popup never shows an empty line.
RewardList claimRewards(const TaskRewardAnswer& answer);
/// One line per item granted; an item of no count gets none.
RewardList itemRewards(const TaskRewardAnswer& answer);

/// The picture of an item reward, or the package default when it has none.
std::string itemPicture(int itemId);
/// The name of an item's kind, or the general word for a reward.
std::string itemName(int itemId);

/// The text of a refusal: the answer's message, or the general failure text when it has none.
std::string_view refusalText(std::string_view message);

/// Marks the task of that id as rewarded in a held list, so that a row drawn again from it stays claimed.
void markRewarded(QuestList& quests, int questId);

} // namespace veruvu
