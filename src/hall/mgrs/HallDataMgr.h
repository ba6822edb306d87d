#pragma once

#include "base/Service.h"
#include "base/Tracked.h"
#include "hall/core/AccountAnswers.h"
#include "hall/core/EconomyAnswers.h"
#include "hall/core/EngagementAnswers.h"
#include "hall/core/SocialAnswers.h"
#include "host/Records.h"
#include "host/RoomRecords.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace veruvu {

/// One entry of the queue of scrolling system messages.
struct PlazaSysMsgEntry {
    std::string content;
    /// 0: without limit.
    int repeatTimes = 0;
    std::optional<TimeRange> validTimeRange;
    int playedTimes = 0;
    /// Only for a plaza message of the system type.
    std::optional<int> msgFlag;
    std::optional<int> msgType;
};

/// A broadcast that the ticker has shown.
struct PlazaMessageLogEntry {
    int msgType = 0;
    std::string context;
};

/// What the hall data needs of the controller of one match room, which keeps its own room session.
class MatchDaemon : public Tracked {
public:
    virtual ~MatchDaemon() = default;
    virtual int roomId() const = 0;
    virtual void setMatchName(std::string_view name) = 0;
    virtual void setSort(int sortKey) = 0;
    /// Connects again to a room that the player was signed up for before the app started.
    virtual void reconnectSigned() = 0;
    /// The floating timer that is due, if any.
    virtual std::optional<std::string> getMatchTimer() const = 0;
    virtual void addMatchTimer() = 0;
    /// Closes the session and drops every subscription.
    virtual void reset() = 0;
};

/// The room list that is open: its game and its node of the game tree.
struct OpenRoomList {
    int gameId = 0;
    const GameTreeNode* node = nullptr;
};

/// What the hall knows during one plaza login. It all goes back to these values at each login success.
struct HallLoginData {
    /// Kept only from a successful answer.
    std::optional<SignInInfo> signInInfo;
    std::vector<const GameTreeNode*> hallMainGame;
    std::vector<const GameTreeNode*> hallSubGame;
    std::optional<OpenRoomList> lastRoom;
    /// The bound phone number, as the last answer gave it.
    std::optional<std::string> mobilePhone;
    /// Every private-table round record fetched since the login, each batch newest first.
    std::vector<BoxRoundRecord> gameBoxRecordList;
    /// Kept until their `ExpirationTime`.
    RankBoardAnswer rankActiveList;
    RankBoardAnswer rankWinnerList;
    /// The broadcasts the ticker has shown, in arrival order.
    std::vector<PlazaMessageLogEntry> plazaMessageLog;
    std::optional<int> lotteryId;
    /// The lottery that costs a fee.
    std::optional<int> collectionLotteryId;
    /// The prize templates of the page last fetched.
    std::vector<PrizeTemplate> awards;
    std::optional<bool> bindedInviteCode;
    /// Nothing until asked; `IsSuccess` false once the user has bound a code.
    std::optional<InviteCodeInfo> inviteCodeInfo;
    /// The wallet when the hall first filtered its games by wealth; winnings do not change the games shown.
    std::optional<Amount> originalWealth;
    std::vector<PlazaSysMsgEntry> plazaSysMessage;
    /// The text of the toast on screen, so that a repeat of it is dropped.
    std::optional<std::string> toastMsg;
    /// The mark of the last round-log answer, sent with the next request so that only newer records come.
    std::optional<std::int64_t> lastRoundLog;
    /// The accounts bound to a phone number or a device.
    std::optional<std::vector<LoginAccountEntry>> accountList;
    struct Extra {
        /// The run for which each match room's last countdown was started, by room id.
        std::map<int, MatchInstance> lastMatchInstance;
    } extra;
    /// In the order they were made.
    std::vector<std::shared_ptr<MatchDaemon>> matchRoomDaemonList;
    std::map<int, std::shared_ptr<MatchDaemon>> matchRoomDaemonMap;
    std::vector<int> matchRoomsSigned;
    std::optional<ReliefWealthInfo> reliefWealthInfo;
    Amount BankWealth = 0;
    /// Task rewards waiting to be claimed.
    int QuestCount = 0;
    std::optional<bool> IsRecharged;
    /// The task lists by category id.
    std::map<int, QuestList> taskInfo;
    /// The activity-point tasks; nothing after a failed request.
    std::optional<QuestList> activeTaskInfo;
};

/// What outlives a change of account: values that screens set alone and keep.
struct HallKeptData {
    /// Set at the first plaza init in a UI mode other than the default.
    std::optional<bool> autoEnterGameBox;
    /// The task id that a finished share is reported under: the last share task of the first task list
    /// that holds one.
    std::optional<int> shareTeskId;
    /// The new-player gift task.
    std::optional<QuestRecord> giftTaskInfo;
    /// The last positive update check.
    std::optional<UpdateCheckAnswer> updateJson;
    /// Set by the payment flow before each payment result.
    bool replaceOrder = false;
    /// The prize of the last prize detail dialog, its template and its detail.
    std::optional<int> PrizeId;
    std::optional<int> PrizeTempId;
    std::optional<PrizeDetailAnswer> PrizeDetail;
    /// The paging of the prize lists, shared by the prize pages.
    /// Pages in all, the page last received and the one before it; nothing until a list has answered.
    std::optional<int> CurPageIndex;
    std::optional<int> TotalPageIndex;
    std::optional<int> BefPageIndex;
};

/// The one shared record of the hall's per-login data. Its fields are public: the feature that owns a piece
/// writes it, the others read it.
class HallDataMgr : public HallLoginData, public HallKeptData {
public:
    using DaemonMaker = std::function<std::shared_ptr<MatchDaemon>(const RoomInfo&)>;

    /// Resets every per-login field, then the game lists.
    void clean();
    void cleanTree();

    /// Makes the daemon of a match room, once per room. Without a node it has sort key -1 and no name.
    void addMatchRoomDaemon(const RoomInfo* room, const GameTreeNode* node = nullptr);
    /// Reconnects the daemons of the signed rooms, and forgets the signed rooms.
    void loadMatchRoomSigned();
    void checkMatchRoomTimerLayer();

    /// Set by the match feature; until then no daemon is made.
    void setDaemonMaker(DaemonMaker maker) { _makeDaemon = std::move(maker); }

private:
    DaemonMaker _makeDaemon;
};

inline Service<HallDataMgr> theHallDataMgr;

} // namespace veruvu
