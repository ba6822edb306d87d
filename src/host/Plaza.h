#pragma once

#include "base/Event.h"
#include "host/Myself.h"

namespace veruvu {

/// The session with the plaza server. Each request is answered by an event, on a later frame.
class PlazaSession : public EventSource {
public:
    struct EventType {
        static constexpr Event<> EVENT_LOGIN_SUCCESS{0};
        static constexpr Event<> EVENT_PLAZA_INIT_FINISHED{1};
        static constexpr Event<> EVENT_USER_UPDATE{2};
        static constexpr Event<GameBoxInfo, bool /*updated*/> EVENT_UPDATE_GAMEBOXINFO{3};
        static constexpr Event<int> EVENT_MODIFY_PASSWORD{4};
        static constexpr Event<> EVENT_RECEIVE_GAME_TREE_BEFORE{5};
        static constexpr Event<> EVENT_RECEIVE_GAME_TREE{6};
        static constexpr Event<bool> EVENT_CHECK_BANK_PASS_INIT{7};
        static constexpr Event<int, Amount /*balance*/> EVENT_LOGIN_BANK{8};
        static constexpr Event<int> EVENT_DEPOSIT_WEALTH{9};
        static constexpr Event<int> EVENT_WITHDRAW_WEALTH{10};
        static constexpr Event<int> EVENT_MODIFY_BANK_PASS{11};
        static constexpr Event<GameBoxInfo> EVENT_QUERY_GAMEBOXINFO{12};
        static constexpr Event<int /*type*/, int /*flags*/, std::string> EVENT_PLAZA_MESSAGE{13};
        static constexpr Event<int> EVENT_BUY_ITEM{14};
        static constexpr Event<int> EVENT_MODIFY_NICKNAME{15};
        static constexpr Event<int /*itemId*/> EVENT_ITEM_UPDATE{16};
        static constexpr Event<GameBoxInfo, int /*roomId*/, int /*gameId*/> EVENT_USER_JOIN_BOX{17};
        static constexpr Event<> EVENT_NEW_LETTER{18};
        static constexpr Event<int, int> EVENT_UNREAD_LETTER_COUNT{19};
        static constexpr Event<> EVENT_PLAZA_SYS_MSGS{20};
        static constexpr Event<int, std::string> EVENT_USER_MOBILE_LOGIN_TOKEN{21};
        static constexpr Event<> EVENT_ROOM_INFO_UPDATED{22};
        static constexpr Event<std::vector<int> /*roomIds*/> EVENT_USER_MATCH_ROOM_SIGNED{23};
        static constexpr Event<Amount> EVENT_USER_GET_BANK_WEALTH{24};
        static constexpr Event<> EVENT_QUERY_ROOMS_OPENED{25};
        static constexpr Event<UserId, int /*count*/> EVENT_QUERY_QUEST_REWARD_COUNT{26};
        static constexpr Event<UserId, int /*change*/> EVENT_QUEST_REWARD_COUNT_CHANGE{27};
        static constexpr Event<UnixTime> EVENT_SERVER_TIME{28};
        static constexpr Event<int> EVENT_BUY_MALL{29};
    };
    using VerifyType = ServiceString::UserDefine::BankVerifyType;
    enum PayType : int { PAY_WITH_VB = 0, PAY_WITH_WEALTH = 1 };

    virtual ~PlazaSession() = default;

    /// In milliseconds; 0 when unknown.
    virtual int GetNetworkLag() const = 0;
    virtual void SendSysSync() = 0;
    virtual void SendModifyPassword(std::string_view oldPassword, std::string_view newPassword) = 0;
    virtual void SendModifyNickname(std::string_view nickname) = 0;
    virtual void SendModifyProfile(const PropertyData& properties) = 0;
    virtual void SendGetUserBankWealth(UserId user) = 0;
    virtual void SendCheckBankPassInit(UserId user) = 0;
    virtual void SendLoginBank(std::string_view password, VerifyType verifyType) = 0;
    virtual void SendDepositWealth(Amount amount) = 0;
    virtual void SendWithdrawWealth(std::string_view password, Amount amount, VerifyType verifyType) = 0;
    virtual void SendModifyBankPass(std::string_view oldPassword, std::string_view newPassword) = 0;
    virtual void SendBuyMallItem(int mallId, int count, PayType payType) = 0;
    virtual void SendBuyItemPacket(int itemId, int count) = 0;
    /// Has no answer of its own: an item update and a plaza message follow.
    virtual void SendSpeakOverAll(std::string_view text) = 0;
    virtual void SendUpdateBoxList() = 0;
    virtual void SendQuestShareWechat(int questId) = 0;
};

/// Logs in to the plaza, and manages the games' packages and the private tables.
class PlazaController : public EventSource {
public:
    struct EventType {
        static constexpr Event<> EVENT_SWITCH_HALL_SCENE{0};
        static constexpr Event<> EVENT_SWITCH_LOGIN_SCENE{1};
        static constexpr Event<> EVENT_ADD_CLOSE_LAYER{2};
        static constexpr Event<> EVENT_ADD_RECHARGE_LAYER{3};
        static constexpr Event<Amount /*roomMinimum*/> EVENT_ADD_QUICK_RECHARGE_LAYER{4};
        static constexpr Event<const GameAppInfo*> EVENT_GAMEAPP_UPDATE_STATUS_CHANGED{5};
        static constexpr Event<std::string, std::optional<double> /*seconds*/> EVENT_SHOW_TOAST_LAYER{6};
    };

    /// How the next login identifies the user. They stay until others are set.
    struct Credentials {
        LoginType loginType{};
        std::string userName;
        std::string userPwd;
        std::string guestSerialId;
        UserId userId = 0;
        std::string accessToken;
        std::string mobilephoneNum;
        int platformId = 0;
        bool remembersBankPassword = false;
    };

    virtual ~PlazaController() = default;

    void setLoginType(LoginType type) { _credentials.loginType = type; }
    void setUserName(std::string_view name) { _credentials.userName = name; }
    void setUserPwd(std::string_view storedForm) { _credentials.userPwd = storedForm; }
    void setGuestSerialId(std::string_view serial) { _credentials.guestSerialId = serial; }
    void setUserId(UserId user) { _credentials.userId = user; }
    void setAccessToken(std::string_view token) { _credentials.accessToken = token; }
    void setLoginMobilephoneNum(std::string_view number) { _credentials.mobilephoneNum = number; }
    void setThirdPlatform(UserId user, int platformId, std::string_view token, bool remembersBankPassword) {
        _credentials.userId = user;
        _credentials.platformId = platformId;
        _credentials.accessToken = token;
        _credentials.remembersBankPassword = remembersBankPassword;
    }
    LoginType getLoginType() const { return _credentials.loginType; }
    UserId getUserId() const { return _credentials.userId; }
    const std::string& getAccessToken() const { return _credentials.accessToken; }
    int getPlatformId() const { return _credentials.platformId; }
    const std::string& getGuestSerialId() const { return _credentials.guestSerialId; }

    /// Success comes as EVENT_LOGIN_SUCCESS of the session; the host shows a failure itself.
    virtual void connectPlaza() = 0;
    /// The same, with the last saved account.
    virtual void loginPlaza() = 0;
    virtual bool isPlazaInitFinished() const = 0;
    /// -1 while no reconnection runs.
    virtual int getReconnectTimes() const = 0;
    /// Saves the current user's account, with the remembered bank password.
    virtual void saveAccount() = 0;
    virtual void setUserInfoForPlugin() = 0;
    virtual std::string getSerialId(std::string_view macAddress) const = 0;
    /// The stored form of a password.
    virtual std::string getUserPassword(std::string_view password) const = 0;

    virtual std::string getVersion() const = 0;
    virtual PlazaAppInfo getPlazaAppInfo() const = 0;
    virtual bool is64bit() const = 0;
    /// Seconds since 1970 as decimal text; "0" when unset.
    std::string formatTimeToString(UnixTime time) const { return std::to_string(time); }
    virtual const GameAppInfo* getGameAppInfo(int gameId) = 0;
    virtual void checkUpdateGame(int gameId) = 0;
    virtual void updateGameApp(const GameAppInfo& app) = 0;
    /// Discards what was downloaded.
    virtual void resetRemoteAssets() = 0;

    virtual void setSelectGameId(int gameId) = 0;
    virtual void tryCreateGameBox(int gameId, int rounds, int baseScore, std::string_view options,
                                  int duration, int payRule, int chairCount, bool canStart) = 0;
    virtual void tryEnterGameBox(int boxCode) = 0;
    /// The code of the private table being played.
    virtual int getBoxId() const = 0;
    virtual void swithToHallScene() = 0;

protected:
    Credentials& credentials() { return _credentials; }

private:
    Credentials _credentials;
};

/// What the plaza has sent. A lookup gives null for an id that it does not know.
class ObjectMgr {
public:
    virtual ~ObjectMgr() = default;

    virtual const GameTreeNode* GetGameTreeRoot() const = 0;
    virtual const GameInfo* GetGame(int gameId) const = 0;
    virtual const RoomInfo* GetRoom(int roomId) const = 0;
    virtual const ItemPrototype* FindItemPrototype(int itemId) const = 0;
    virtual const std::map<int, ItemPrototype>& GetItemPrototypeMap() const = 0;
    virtual const std::vector<PlazaSysMsg>& GetPlazaSysMsgs() const = 0;
};

/// What a node of the game tree stands for.
class ScriptMgr {
public:
    virtual ~ScriptMgr() = default;

    virtual const RoomInfo* GetRoomInfoPtr(const GameTreeNode& node) const = 0;
    virtual const CategoryInfo* GetCategoryInfoPtr(const GameTreeNode& node) const = 0;
};

inline Service<PlazaSession> thePlazaSession;
inline Service<PlazaController> thePlazaController;
inline Service<ObjectMgr> theObjectMgr;
inline Service<ScriptMgr> theScriptMgr;

} // namespace veruvu
