#pragma once

#include "base/Event.h"
#include "base/Service.h"
#include "host/Plaza.h"
#include "host/RoomRecords.h"

namespace veruvu {

/// The table and the game messages of a room session, for as long as its game runs.
class GameFrame : public EventSource {
public:
    struct EventType {
        static constexpr Event<GamePacket> EVENT_GAME_OPCODE{0};
        static constexpr Event<GamePacket> EVENT_GAME_SCENE_OPCODE{1};
        static constexpr Event<> FRAME_INIT_COMPLETE{2};
        static constexpr Event<> EVENT_FRAME_RESET{3};
        static constexpr Event<> EVENT_FRAME_REINIT{4};
        static constexpr Event<int> EVENT_GAME_DISMISS{5};
        static constexpr Event<RoomUser> EVENT_USER_COME{6};
        static constexpr Event<RoomUser> EVENT_USER_LEFT{7};
        static constexpr Event<RoomUser> EVENT_USER_SIT{8};
        static constexpr Event<RoomUser> EVENT_USER_PLAY{9};
        static constexpr Event<RoomUser> EVENT_USER_OFFLINE{10};
        static constexpr Event<RoomUser> EVENT_USER_RECONNECTED{11};
        static constexpr Event<RoomUser> EVENT_USER_UPDATE{12};
        static constexpr Event<RoomUser> EVENT_USER_READY{13};
        static constexpr Event<ChatLine> EVENT_USER_CHAT{14};
        static constexpr Event<int /*reason*/> EVENT_KICKED_BY_SYSTEM{15};
        static constexpr Event<RoomUser> EVENT_KICKED_BY_MASTER{16};
        static constexpr Event<RoomUser> EVENT_KICKED_BY_USER{17};
        static constexpr Event<int> EVENT_SAFE_STAND_UP{18};
        static constexpr Event<RoomUser, int, int /*secondsLeft*/, int /*agreementMask*/> EVENT_STAND_UP_REQ{
            19};
        static constexpr Event<bool /*agrees*/, RoomUser> EVENT_STAND_UP_ANS{20};
        static constexpr Event<> EVENT_SYS_MSG{21};
        static constexpr Event<> EVENT_CURRNET_ROUND_CHALLENGE_UPDATED{22};
        static constexpr Event<> EVENT_PLAYER_FINISHED_ROUND_CHALLENGE{23};
        static constexpr Event<> EVENT_UPDATE_ROUND{24};
        static constexpr Event<> EVENT_USE_INTERACTIVE_ITEM{25};
        static constexpr Event<> EVENT_COMPLAIN{26};
        static constexpr Event<> EVENT_PLAYER_CALL{27};
        static constexpr Event<> EVENT_USER_LOOKON{28};
        static constexpr Event<> EVENT_USER_LOOKON_CTRL_REQUEST{29};
        static constexpr Event<> EVENT_WEB_MSG{30};
    };

    virtual ~GameFrame() = default;

    virtual const RoomUser& GetMyself() const = 0;
    /// Null while the player has no table.
    virtual const GameTable* GetTable() const = 0;
    virtual int GetGameScene() const = 0;
    virtual void SetGameScene(int phase) = 0;
    /// 0 before a private table's first hand.
    virtual int GetCurrentRound() const = 0;

    virtual void SendGamePacket(const GamePacket& packet) = 0;
    /// The game-scene message follows, then FRAME_INIT_COMPLETE.
    virtual void SendFrameInit(const GamePacket& packet) = 0;
    virtual void SendGetReady() = 0;
    virtual void SendStandUpReq(std::string_view text) = 0;
    virtual void SendStandUpAns(int requestingChair, bool agree) = 0;
    virtual void SendSafeStandUp() = 0;
    virtual void SendUserChat(std::string_view text) = 0;
};

/// One connection to the server of one room.
class RoomSession : public EventSource {
public:
    struct EventType {
        static constexpr Event<> EVENT_CONNECT_SUCCESS{0};
        static constexpr Event<int, std::string> EVENT_CONNECT_FAILED{1};
        static constexpr Event<> EVENT_CONNECT_CLOSED{2};
        static constexpr Event<> EVENT_LOGIN_SUCCESS{3};
        static constexpr Event<int /*code*/, std::string, int> EVENT_LOGIN_ERROR{4};
        static constexpr Event<> EVENT_INFO_INIT_FINISHED{5};
        static constexpr Event<> EVENT_LOGIN_OTHER_WHERE{6};
        static constexpr Event<MatchInstance> EVENT_MATCH_STATUS{7};
        static constexpr Event<int> EVENT_SIGN_MATCH{8};
        static constexpr Event<int> EVENT_QUIT_MATCH{9};
        static constexpr Event<RoomUser> EVENT_USER_UPDATE{10};
        static constexpr Event<int /*type*/, int /*flags*/, std::string> EVENT_ROOM_MSG{11};
        static constexpr Event<int> EVENT_MATCH_ENDED{12};
        static constexpr Event<int /*result*/> USER_SITDOWN{13};
        static constexpr Event<int> EVENT_USER_DISMISSBOX{14};
        static constexpr Event<> EVENT_TABLE_UPDATE{15};
        static constexpr Event<> EVENT_MATCH_RESULT{16};
        static constexpr Event<> EVENT_MATCHING_CHAIR_USER_COUNT_UPDATE{17};
        static constexpr Event<> EVENT_MATCH_LOSE_SCORE_UPDATED{18};
        static constexpr Event<> EVENT_MATCH_INSTANCE_UPDATED{19};
        static constexpr Event<> EVENT_MATCH_OBJECT_CREATE{20};
        static constexpr Event<> EVENT_MATCH_OBJECT_UPDATED{21};
    };

    virtual ~RoomSession() = default;

    virtual void SetClientVersion(std::string_view version) = 0;
    virtual void SetClientId(std::string_view id) = 0;
    virtual void SetClientType(int type) = 0;
    virtual void SetDeviceName(std::string_view name) = 0;
    virtual void SetAppId(int appId) = 0;
    virtual void SetOsName(std::string_view name) = 0;
    virtual void SetSendRequestId(int id) = 0;

    virtual void Connect() = 0;
    virtual void Close() = 0;
    virtual bool IsClosed() const = 0;
    virtual void SendLogin(UserId user, std::string_view passwordDigest, std::string_view deviceId) = 0;
    virtual void SendLoginWithToken(UserId user, std::string_view token, std::string_view deviceId) = 0;
    virtual void SendThirdPlatformLogin(UserId user, int platformId, std::string_view token,
                                        std::string_view deviceId) = 0;
    virtual void SendGuestLogin(std::string_view serial) = 0;

    /// The room's id.
    virtual int GetId() const = 0;
    /// These answer from EVENT_INFO_INIT_FINISHED on; `GetMyself` also after a close.
    virtual const GameRoom* GetGameRoom() const = 0;
    virtual const RoomUser* GetMyself() const = 0;
    virtual GameFrame& GetGameFrame() = 0;
    virtual UnixTime GetServerTime() const = 0;
    virtual int GetNetworkLag() const = 0;

    virtual void SendUserSignMatch() = 0;
    virtual void SendQuitMatch() = 0;
    virtual void SendMatchTable() = 0;
    virtual void SendConfirmEntryMatch() = 0;
    virtual void SendSysSync() = 0;
    virtual void SendSitdown(int tableId, int chairId, std::string_view password) = 0;
    virtual void SendDismissBox() = 0;
    virtual void SendUpdateGeolocation(double latitude, double longitude) = 0;
};

/// Makes the sessions of match rooms.
class SessionMgr {
public:
    virtual ~SessionMgr() = default;

    /// An unconnected session, or null.
    virtual std::shared_ptr<RoomSession> CreateRoomSession(const RoomInfo& room) = 0;
    virtual void RemoveRoomSession(int roomId) = 0;
};

/// Enters rooms and starts their games.
class RoomController : public EventSource {
public:
    struct EventType {
        static constexpr Event<> EVENT_ADD_RECHARGE_MESSAGE_LAYER{0};
        static constexpr Event<> EVENT_ADD_UPDATA_ACCOUNT_LAYER{1};
        static constexpr Event<> EVENT_SWITCH_TABLE_SCENE{2};
        static constexpr Event<int /*code*/, std::string> EVENT_ENTER_GAMEBOX_ERROR{3};
    };

    virtual ~RoomController() = default;

    virtual void EnterRoom(const RoomInfo& room) = 0;
    virtual void FastStartGame(const GameTreeNode& game) = 0;
    /// While the room list is not known, EVENT_QUERY_ROOMS_OPENED of the plaza session asks for another try.
    virtual void TryEnterRoom(const GameTreeNode& room) = 0;
    virtual void Reset() = 0;
};

/// The entry of a game module that the app is built with. The runtime runs it at every start of the game,
/// in the hall's state and on the main thread; it throws when the game could not be started.
using GameModuleEntry = std::function<void()>;

/// Starts and ends game modules.
class GameAppRuntime : public EventSource {
public:
    struct EventType {
        static constexpr Event<bool /*started*/, int /*roomId*/, int> EVENT_START_APP{0};
        static constexpr Event<> EVENT_EXIT_APP{1};
    };

    virtual ~GameAppRuntime() = default;

    virtual PlazaSession& GetPlazaSession() = 0;
    virtual bool IsStarted() const = 0;
    /// Null while no game runs.
    virtual RoomSession* GetRoomSession() = 0;
    virtual void StartCustomRoomScene(const GameAppInfo& app, const GameTreeNode& game) = 0;
    virtual void StartReplay(const GameAppInfo& app, std::string_view file) = 0;
    virtual void Exit() = 0;
    virtual void _Reset() = 0;

    /// Game modules are compiled in and found by their folder word ("vaz"); no code comes from files.
    void RegisterGameModule(std::string folder, GameModuleEntry entry) {
        _modules.insert_or_assign(std::move(folder), std::move(entry));
    }

protected:
    /// Null for a folder word that no module was registered under.
    const GameModuleEntry* FindGameModule(std::string_view folder) const {
        const auto found = _modules.find(folder);
        return found == _modules.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, GameModuleEntry, std::less<>> _modules;
};

inline Service<SessionMgr> theSessionMgr;
inline Service<RoomController> theRoomController;
inline Service<GameAppRuntime> theGameAppRuntime;

} // namespace veruvu
