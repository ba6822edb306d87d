#pragma once

#include "base/Clock.h"
#include "hall/core/ApiAnswer.h"
#include "host/Records.h"

#include <vector>

namespace veruvu {

// The answers of the task, sign-in, relief-money, lottery and activity requests.

/// The target and the progress of a task.
struct QuestEvent {
    std::optional<Amount> EventCount;
    std::optional<Amount> CurrentCount;

    VERUVU_FIELDS(EventCount, CurrentCount)
};

struct QuestPackageItem {
    /// A RewardType code.
    std::optional<int> PackageType;
    /// The amount, or the item id for items.
    std::optional<Amount> Param1;
    /// The count, for items.
    std::optional<Amount> Param2;
    std::string Name;

    VERUVU_FIELDS(PackageType, Param1, Param2, Name)
};

struct QuestPackage {
    std::string Name;
    std::vector<QuestPackageItem> PackageItem;

    VERUVU_FIELDS(Name, PackageItem)
};

/// One task. A single task asked for by its id also carries `IsSuccess`.
struct QuestRecord {
    bool IsSuccess = false;
    std::string Message;
    std::optional<int> QuestId;
    /// The id that a finished share is reported under.
    std::optional<int> TaskId;
    std::string Title;
    std::string Details;
    std::string Logo;
    /// The same picture, under the name that some servers use.
    std::string logo;
    std::optional<ServiceString::QuestDefine::QuestStatus> Status;
    bool Rewarded = false;
    std::vector<QuestEvent> Events;
    std::optional<QuestPackage> Package;
    /// 1 daily, 2 weekly.
    std::optional<int> TimeLimitType;
    /// The app link of the task's go button.
    std::string DoQuestUrl;

    VERUVU_FIELDS(IsSuccess, Message, QuestId, TaskId, Title, Details, Logo, logo, Status, Rewarded, Events,
                  Package, TimeLimitType, DoQuestUrl)
};

using QuestList = std::vector<QuestRecord>;

struct RewardedItem {
    std::optional<int> ItemId;
    std::optional<Amount> ItemCount;

    VERUVU_FIELDS(ItemId, ItemCount)
};

/// What claiming a task's reward granted.
struct TaskRewardAnswer {
    bool IsSuccess = false;
    std::string Message;
    std::optional<Amount> WealthCount;
    std::optional<Amount> DiamondCount;
    std::optional<Amount> TicketCount;
    std::vector<RewardedItem> Items;

    VERUVU_FIELDS(IsSuccess, Message, WealthCount, DiamondCount, TicketCount, Items)
};

/// What the claimer of a reward hands in, and gets back unchanged with the answer, to find its row again.
struct TaskRewardContext {
    /// The name of the row that asked; empty when the claimer gave none.
    std::string rowName;
    std::optional<QuestRecord> quest;
};

struct SignInReward {
    std::string Name;

    VERUVU_FIELDS(Name)
};

struct SignInInfo {
    bool IsSuccess = false;
    std::string Message;
    /// The server's time.
    std::optional<UnixTime> Today;
    /// The past sign-ins, the latest last.
    std::vector<UnixTime> SignInDates;
    std::optional<int> ContSignInTimes;
    std::optional<int> TotalSignInTimes;
    std::optional<int> MaxContSignInTimes;
    std::vector<SignInReward> Rewards;
    /// The sign-in must carry a picture code.
    bool IsVerify = false;

    VERUVU_FIELDS(IsSuccess, Message, Today, SignInDates, ContSignInTimes, TotalSignInTimes,
                  MaxContSignInTimes, Rewards, IsVerify)
};

struct SignInGift {
    /// A RewardType code.
    std::optional<int> Type;
    std::optional<Amount> Count;
    std::optional<int> ItemId;
    std::string iconPath;

    VERUVU_FIELDS(Type, Count, ItemId, iconPath)
};

/// What one day in a row gives.
struct SignInDayReward {
    std::string Name;
    std::vector<SignInGift> Gifts;

    VERUVU_FIELDS(Name, Gifts)
};

struct SignInResult {
    bool IsSuccess = false;
    std::string Message;
    std::optional<int> ContSignInTimes;
    std::vector<SignInDayReward> HasGivenReward;

    VERUVU_FIELDS(IsSuccess, Message, ContSignInTimes, HasGivenReward)
};

/// The daily handout for players who ran out of coins.
struct ReliefWealthInfo {
    bool IsSuccess = false;
    std::string Message;
    /// Relief is offered while wallet and bank together hold less.
    std::optional<Amount> Wealth;
    /// Claims left today.
    std::optional<int> CurrentCount;
    /// Claims a day.
    std::optional<int> TotalCount;

    VERUVU_FIELDS(IsSuccess, Message, Wealth, CurrentCount, TotalCount)
};

struct LotteryDraws {
    std::optional<int> Id;
    /// Draws left.
    std::optional<int> Count;

    VERUVU_FIELDS(Id, Count)
};

struct LoginUserInfo {
    bool IsSuccess = false;
    std::string Message;
    std::vector<LotteryDraws> Lottery;

    VERUVU_FIELDS(IsSuccess, Message, Lottery)
};

struct LotteryDrawAnswer {
    bool IsSuccess = false;
    std::string Message;
    /// The prize hit: 0 for none, else a lottery item of the lottery configuration.
    std::optional<int> ItemId;
    /// Draws left.
    std::optional<int> Opportunities;

    VERUVU_FIELDS(IsSuccess, Message, ItemId, Opportunities)
};

struct LotteryWinRecord {
    std::string Nickname;
    std::string ItemName;

    VERUVU_FIELDS(Nickname, ItemName)
};

struct LotteryDrawResults {
    bool IsSuccess = false;
    std::string Message;
    std::vector<LotteryWinRecord> Records;

    VERUVU_FIELDS(IsSuccess, Message, Records)
};

struct LotteryFeeAnswer {
    bool IsSuccess = false;
    std::string Message;
    /// 0 lucky bag, 1 coins, 2 diamonds, 3 award tickets.
    std::optional<int> FeeType;
    /// The price of one draw.
    std::optional<Amount> FeeValue;

    VERUVU_FIELDS(IsSuccess, Message, FeeType, FeeValue)
};

struct ExchangeCheck {
    /// This exchange is open.
    bool Check = false;
    /// 1, 2 or 3: which of the three exchanges.
    std::optional<int> Type;

    VERUVU_FIELDS(Check, Type)
};

struct ExchangeCheckAnswer {
    bool IsSuccess = false;
    std::string Message;
    std::vector<ExchangeCheck> Items;

    VERUVU_FIELDS(IsSuccess, Message, Items)
};

} // namespace veruvu
