#pragma once

#include "hall/core/EconomyAnswers.h"
#include "hall/core/EngagementAnswers.h"
#include "hall/core/SocialAnswers.h"

#include <map>

namespace veruvu {

/// The per-login fields that answers of the web API fill, read by the screens. The hall's session data holds
/// them and clears them at each plaza login, except `shareTeskId` and `giftTaskInfo`.
struct ApiSessionData {
    /// The bound phone number, as the last answer gave it.
    std::optional<std::string> mobilePhone;
    std::optional<bool> IsRecharged;
    /// The prize templates of the page last fetched.
    std::vector<PrizeTemplate> awards;
    /// The task lists by category id.
    std::map<int, QuestList> taskInfo;
    /// Nothing after a failed request.
    std::optional<QuestList> activeTaskInfo;
    std::optional<QuestRecord> giftTaskInfo;
    /// The task id that a finished share is reported under; found once.
    std::optional<int> shareTeskId;
    /// Rewards waiting to be claimed.
    int QuestCount = 0;
    std::optional<SignInInfo> signInInfo;
    std::optional<ReliefWealthInfo> reliefWealthInfo;
    /// The mark of the last round-log answer.
    std::optional<std::int64_t> lastRoundLog;
    /// Every private-table round record fetched since the login, each batch newest first.
    std::vector<BoxRoundRecord> gameBoxRecordList;
    /// The lottery that costs a fee, from the lottery configuration.
    std::optional<int> collectionLotteryId;
};

} // namespace veruvu
