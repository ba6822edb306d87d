#pragma once

#include "base/Record.h"
#include "base/TimeRange.h"
#include "host/HallConstants.h"
#include "host/ServiceString.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace veruvu {

class RoomSession;

using UserId = std::int64_t;
/// A balance, a price or a count of items.
using Amount = std::int64_t;
using Gender = ServiceString::UserDefine::Gender;
using LoginType = ServiceString::GlobalDef::LoginType;
using StrStrMap = std::map<std::string, std::string>;

enum class ScoreType : int { WEALTH, NORMAL, PRACTICE, HAPPYBEAN, MATCH };

/// One room. The host keeps it, and the nodes of the game tree, at one address for the whole run, and changes
/// it there as the plaza reports the room's stage and count.
struct RoomInfo {
    int id = 0;
    int gameId = 0;
    std::string name;
    ScoreType scoreType = ScoreType::WEALTH;
    Amount minScore = 0;
    Amount maxScore = 0;
    std::string displayField1;
    std::string displayField2;
    std::string matchName;
    HallConstants::MatchMode matchMode{};
    HallConstants::MatchStage matchStage{};
    int matcherCount = 0;
    HallConstants::MatchSignMode matchSignMode{};
    int matchSignValue = 0;
    HallConstants::MatchFeeType matchFeeType{};
    /// The amount of the fee, or the item's id.
    Amount matchFeeValue = 0;
    int matchFeeCount = 0;
    UnixTime validTime = 0;
    UnixTime invalidTime = 0;
    std::string rewardDetail;
    std::string matchDetail;

    int GetId() const { return id; }
    int GetGameId() const { return gameId; }
    const std::string& GetName() const { return name; }
    ScoreType GetScoreType() const { return scoreType; }
    Amount GetMinScore() const { return minScore; }
    Amount GetMaxScore() const { return maxScore; }
    const std::string& GetDisplayField1() const { return displayField1; }
    const std::string& GetDisplayField2() const { return displayField2; }
    const std::string& GetMatchName() const { return matchName; }
    HallConstants::MatchMode GetMatchMode() const { return matchMode; }
    HallConstants::MatchStage GetMatchStage() const { return matchStage; }
    int GetMatcherCount() const { return matcherCount; }
    HallConstants::MatchSignMode GetMatchSignMode() const { return matchSignMode; }
    int GetMatchSignValue() const { return matchSignValue; }
    HallConstants::MatchFeeType GetMatchFeeType() const { return matchFeeType; }
    Amount GetMatchFeeValue() const { return matchFeeValue; }
    int GetMatchFeeCount() const { return matchFeeCount; }
    UnixTime GetValidTime() const { return validTime; }
    UnixTime GetInvalidTime() const { return invalidTime; }
    const std::string& GetRewardDetail() const { return rewardDetail; }
    const std::string& GetMatchDetail() const { return matchDetail; }

    VERUVU_FIELDS(id, gameId, name, scoreType, minScore, maxScore, displayField1, displayField2, matchName,
                  matchMode, matchStage, matcherCount, matchSignMode, matchSignValue, matchFeeType,
                  matchFeeValue, matchFeeCount, validTime, invalidTime, rewardDetail, matchDetail)
};

/// A category of the game tree.
struct CategoryInfo {
    int id = 0;
    ServiceString::GameDefine::CategoryType type{};

    int GetID() const { return id; }
    ServiceString::GameDefine::CategoryType GetType() const { return type; }

    VERUVU_FIELDS(id, type)
};

/// A station, category, game or room in the tree that the plaza sends at login.
struct GameTreeNode {
    int id = 0;
    ServiceString::GameDefine::NodeType type{};
    /// The id of the game, room or category that the node stands for.
    int data = 0;
    std::string name;
    int sort = 0;
    int uiBehaveId = 0;
    int options = 0;
    /// Two numbers joined by "~".
    std::string validWealthRange;
    std::string blackChannel;
    const GameTreeNode* parent = nullptr;
    std::vector<GameTreeNode> children;

    int GetId() const { return id; }
    ServiceString::GameDefine::NodeType GetType() const { return type; }
    int GetData() const { return data; }
    const std::string& GetName() const { return name; }
    int GetSort() const { return sort; }
    int GetUiBehaveId() const { return uiBehaveId; }
    const std::string& GetValidWealthRange() const { return validWealthRange; }
    const std::string& GetBlackChannel() const { return blackChannel; }
    const GameTreeNode* GetParent() const { return parent; }
    bool HasOption(ServiceString::GameDefine::NodeOption option) const { return (options & option) != 0; }
    bool HasChildren() const { return !children.empty(); }
    int GetChildCount() const { return static_cast<int>(children.size()); }
    const GameTreeNode& GetChild(int index) const { return children.at(index); }

    /// The parent is not part of the record: whoever builds the tree links it.
    VERUVU_FIELDS(id, type, data, name, sort, uiBehaveId, options, validWealthRange, blackChannel, children)
};

/// One game of the centre.
struct GameInfo {
    std::string name;
    const GameTreeNode* gameTreeNode = nullptr;

    const std::string& GetName() const { return name; }
    const GameTreeNode* GetGameTreeNode() const { return gameTreeNode; }
};

/// A kind of item. A price or a mall id of 0 means that there is none.
struct ItemPrototype {
    int itemId = 0;
    std::string name;
    std::string intro;
    int imageId = 0;
    bool canUse = false;
    Amount price = 0;
    Amount vbPrice = 0;
    int mallid = 0;
    bool onsale = false;
    bool hotFlag = false;
    bool newFlag = false;

    VERUVU_FIELDS(itemId, name, intro, imageId, canUse, price, vbPrice, mallid, onsale, hotFlag, newFlag)
};

/// How many of an item the user holds.
struct UserItem {
    Amount count = 0;
    UnixTime timeExpired = 0;
};

/// One of the user's private tables.
struct GameBoxInfo {
    int boxCode = 0;
    int gameId = 0;
    std::string settleContent;
    UnixTime createTime = 0;
    ServiceString::GameDefine::BoxTableState tableFlag{};
    int userCount = 0;
    bool updateMask = false;

    int GetBoxCode() const { return boxCode; }
    int GetGameId() const { return gameId; }
    const std::string& GetSettleContent() const { return settleContent; }
    UnixTime GetCreateTime() const { return createTime; }
    ServiceString::GameDefine::BoxTableState GetTableFlag() const { return tableFlag; }
    int GetUserCount() const { return userCount; }
    bool HasUpdateMask() const { return updateMask; }
};

/// A message that the plaza wants scrolled; 0 repeats means without limit.
struct PlazaSysMsg {
    std::string content;
    int repeatTimes = 0;
    TimeRange validTimeRange;
};

/// The package of a game.
struct GameAppInfo {
    enum UpdateStatus : int { IDLE = 0, UPDATING = 1, FAILED = 2, FINISHED = 3 };

    int gameId = 0;
    std::string appName;
    bool builtIn = false;
    bool installed = false;
    bool hasUpdate = false;
    bool appUpdateChecked = false;
    bool fastStartApp = false;
    bool directStartApp = false;
    UpdateStatus updateStatus = IDLE;
    int updatePercent = 0;
    std::string roomEntry;
    std::string replayEntry;
    std::function<void(RoomSession&)> StartAppOnSession;

    int GetGameId() const { return gameId; }
    const std::string& GetAppName() const { return appName; }
    UpdateStatus GetUpdateStatus() const { return updateStatus; }
    int GetUpdatePercent() const { return updatePercent; }
    const std::string& GetRoomEntry() const { return roomEntry; }
    const std::string& GetReplayEntry() const { return replayEntry; }
    bool IsBuiltIn() const { return builtIn; }
    bool IsInstalled() const { return installed; }
    bool IsAppUpdateChecked() const { return appUpdateChecked; }
    bool IsFastStartApp() const { return fastStartApp; }
    bool IsDirectStartApp() const { return directStartApp; }
    bool HasUpdate() const { return hasUpdate; }
};

/// The package of the hall itself.
struct PlazaAppInfo {
    std::string appVersion;

    const std::string& GetAppVersion() const { return appVersion; }
};

/// A saved login. The host keeps these sealed.
struct AccountRecord {
    UserId userId = 0;
    std::string userName;
    std::string userPasswd;
    int faceId = 0;
    std::string customFaceId;
    LoginType loginType{};
    std::string accessToken;
    UnixTime tokenExpireTime = 0;
    std::string bankPasswd;
    int thirdPlatformId = 0;

    VERUVU_FIELDS(userId, userName, userPasswd, faceId, customFaceId, loginType, accessToken, tokenExpireTime,
                  bankPasswd, thirdPlatformId)
};

/// The attributes of a profile change.
struct PropertyData {
    std::map<ServiceString::UserAttr::Attribute, std::uint32_t> values;

    void SetPropertyUint32(ServiceString::UserAttr::Attribute attribute, std::uint32_t value) {
        values[attribute] = value;
    }
};

} // namespace veruvu
