/*
 * Drives one match room as a chain of answers to session events. A tap reaches signMatch(), which
 * connects if needed; a successful connection sends the login, and the arrival of the room's data
 * picks the run to follow, binds the match events and returns to signMatch(). From then on,
 * status, user and message events keep _currentInstance and the countdown up to date. _roomSession
 * carries the whole chain and is null after a reset or a failed creation, so the calls made from
 * outside test it, directly or through roomUser().
 */
#include "hall/controller/MatchRoomDaemon.h"

#include "base/Log.h"
#include "engine/core/Shell.h"
#include "engine/scene/Director.h"
#include "hall/config/ClientString.h"
#include "hall/controller/MatchTexts.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqAppHelper.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "host/Popups.h"

namespace veruvu {

using namespace HallConstants;
using namespace ServiceString::GameDefine;
using Room = RoomSession::EventType;
namespace Ui = HallEventType;

namespace {

constexpr int kClientType = 2;
/// Entry is allowed this long before the start, unless the match says otherwise.
constexpr int kEntryWindowSeconds = 60;

bool isPlaying(const MatchInstance& instance) {
    const auto stage = instance.GetMatchStage();
    return stage == MATCH_STATUS_STAGE_ACCEPTSIGN || stage == MATCH_STATUS_STAGE_MATCHING;
}

std::int64_t secondsOf(UnixTime time) {
    return std::stoll(thePlazaController->formatTimeToString(time));
}

} // namespace

// The daemon has to be owned by a shared_ptr: dialogs and countdown are handed shared_from_this(),
// which throws when no shared_ptr holds the object.
std::shared_ptr<MatchDaemon> MatchRoomDaemon::make(const RoomInfo& room) {
    return std::make_shared<MatchRoomDaemon>(room);
}

// The copy gives _roomInfo a target that lives as long as the daemon, even if the caller's room is
// a temporary. As the pointer may lead into the object itself, the daemon is not copyable.
MatchRoomDaemon::MatchRoomDaemon(const RoomInfo& room) : _ownRoom(room), _roomInfo(&_ownRoom) {
    // The host's own record follows the plaza's reports of the room's stage and count; a copy would not.
    if (theObjectMgr && theObjectMgr->GetRoom(room.GetId()) == &room)
        _roomInfo = &room;
    buildSession();
}

// The bus handlers capture a plain this, so they have to be gone before the object is.
MatchRoomDaemon::~MatchRoomDaemon() {
    if (theHallEventMgr)
        theHallEventMgr->removeUiHandler(*this);
    if (_roomSession)
        _roomSession->UnregisterScriptHandler();
}

// Prepares a session without connecting it, so that handlers and client identity are in place
// before connect() opens it. If no session can be made, nothing is subscribed and connect() does
// nothing.
void MatchRoomDaemon::buildSession() {
    _roomSession = theSessionMgr ? theSessionMgr->CreateRoomSession(*_roomInfo) : nullptr;
    if (!_roomSession)
        return;
    bindSessionEvents();
    subscribe();
    auto& session = *_roomSession;
    session.SetClientVersion(thePlazaController->getPlazaAppInfo().GetAppVersion());
    session.SetClientId(theHostConfig->GetAppName() + ".mobile." + theVqAppHelper->getAppChannel());
    session.SetClientType(kClientType);
    session.SetDeviceName(theVqAppHelper->getDeviceName().value_or(""));
    session.SetAppId(theHostConfig->GetAppId());
    session.SetOsName(VqAppHelper::platformName());
}

// Binds what must be heard before the room's data arrive; the other match events wait for
// bindMatchEvents(). The match status is bound here already, so that a room without a run still
// learns of the first one to open.
void MatchRoomDaemon::bindSessionEvents() {
    auto& session = *_roomSession;
    session.RegisterScriptHandler(Room::EVENT_CONNECT_SUCCESS,
                                  whileAlive(&MatchRoomDaemon::onConnectSuccess));
    session.RegisterScriptHandler(Room::EVENT_CONNECT_CLOSED, whileAlive(&MatchRoomDaemon::onConnectClosed));
    session.RegisterScriptHandler(
        Room::EVENT_CONNECT_FAILED, whileAlive([this](int first, const std::string& second) {
            theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_CONNECT_FAILED, first, second, roomId());
            _isConnect = false;
            theWaitingLayer->show(false);
        }));
    session.RegisterScriptHandler(Room::EVENT_LOGIN_SUCCESS, whileAlive([this] {
                                      theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_LOGIN_SUCCESS, roomId());
                                  }));
    session.RegisterScriptHandler(Room::EVENT_LOGIN_ERROR, whileAlive(&MatchRoomDaemon::onLoginError));
    session.RegisterScriptHandler(Room::EVENT_INFO_INIT_FINISHED,
                                  whileAlive(&MatchRoomDaemon::onInfoInitFinished));
    session.RegisterScriptHandler(Room::EVENT_MATCH_STATUS, whileAlive(&MatchRoomDaemon::onMatchStatus));
}

// Called once chooseCurrentInstance() has found a run, after a login and again on return to the
// hall, so the same events may be registered repeatedly on one session.
void MatchRoomDaemon::bindMatchEvents() {
    auto& session = *_roomSession;
    session.RegisterScriptHandler(Room::EVENT_SIGN_MATCH, whileAlive(&MatchRoomDaemon::onSignAnswer));
    session.RegisterScriptHandler(Room::EVENT_QUIT_MATCH, whileAlive(&MatchRoomDaemon::onQuitAnswer));
    session.RegisterScriptHandler(Room::EVENT_USER_UPDATE, whileAlive(&MatchRoomDaemon::onUserUpdate));
    session.RegisterScriptHandler(Room::EVENT_LOGIN_OTHER_WHERE, whileAlive([this] {
                                      theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_LOGIN_OTHER_WHERE,
                                                                     roomId());
                                      theMessageBoxLayer->show(ClientString::STRING_LOGIN_OTHER_WHERE);
                                      theHallEventMgr->sendUiHandler(Ui::EVENT_MATCH_CLOSED);
                                  }));
    session.RegisterScriptHandler(Room::EVENT_MATCH_ENDED, whileAlive([this](int value) {
                                      theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_MATCH_ENDED, value,
                                                                     roomId());
                                  }));
    session.RegisterScriptHandler(Room::EVENT_ROOM_MSG, whileAlive(&MatchRoomDaemon::onRoomMessage));
    // The status may have been taken over by a game that ran on this session, and released with it.
    session.RegisterScriptHandler(Room::EVENT_MATCH_STATUS, whileAlive(&MatchRoomDaemon::onMatchStatus));
}

void MatchRoomDaemon::subscribe() {
    auto& bus = *theHallEventMgr;
    bus.registerUiHandler(Ui::EVENT_APP_RESET, *this, [this] { reset(); });
    bus.registerUiHandler(Ui::EVENT_SWITCH_HALL_SCENE, *this, [this] {
        // A game that ran on this session has released its bindings by now; hear the match again, and
        // catch up with the runs that went by while the game heard them instead. The runs' status is heard
        // even while the room has no run, so that the next one to open is not missed.
        if (_roomSession && _isConnect) {
            _roomSession->RegisterScriptHandler(Room::EVENT_MATCH_STATUS,
                                                whileAlive(&MatchRoomDaemon::onMatchStatus));
            if (chooseCurrentInstance())
                bindMatchEvents();
        }
        // Finishes the switch begun in startApp(), now that the other game has exited. The flag is
        // cleared as it is read, so a later return to the hall does not start the game again.
        if (std::exchange(_isSwitchGameApp, false))
            startApp();
    });
    bus.registerUiHandler(Ui::EVENT_START_APP, *this,
                          [this](bool started, int room, int) { onStartApp(started, room); });
}

// Handlers are unregistered before the session closes, because a close event reaching
// onConnectClosed() would reconnect a signed-up player. The session's id is still needed for
// theSessionMgr, so the pointer is dropped after that. _currentInstance and the countdown's name
// stay as they are.
void MatchRoomDaemon::reset() {
    if (theHallEventMgr)
        theHallEventMgr->removeUiHandler(*this);
    if (_roomSession) {
        _roomSession->UnregisterScriptHandler();
        _roomSession->Close();
        if (theSessionMgr)
            theSessionMgr->RemoveRoomSession(_roomSession->GetId());
    }
    _roomSession.reset();
    _isConnect = false;
}

void MatchRoomDaemon::connect() {
    if (!_roomSession)
        return;
    // Cancelling closes the pending session and puts a fresh, unconnected one in its place;
    // buildSession() also restores the bus subscriptions that reset() removed.
    theWaitingLayer->showCancellable(0, whileAlive([this](WaitingResult result) {
                                         if (result != WAITINGLAYER_RESULT_CANCEL)
                                             return;
                                         reset();
                                         buildSession();
                                     }));
    _roomSession->Connect();
}

void MatchRoomDaemon::reconnectSigned() {
    _isReConnect = true;
    _isRestartApp = true;
    connect();
}

void MatchRoomDaemon::onConnectSuccess() {
    theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_CONNECT_SUCCESS, roomId());
    _deviceId = theAppDelegateBase->getDeviceId();
    _isConnect = true;
    auto& session = *_roomSession;
    // The order of the tests matters: platform and mobile logins carry a token and are settled
    // first, so the guest test never sees them. Whatever is left logs in with id and password.
    const auto type = thePlazaController->getLoginType();
    using namespace ServiceString::GlobalDef;
    if (type == LOGIN_T_THIRD_PLATFORM)
        return session.SendThirdPlatformLogin(thePlazaController->getUserId(),
                                              thePlazaController->getPlatformId(),
                                              thePlazaController->getAccessToken(), _deviceId);
    if (type == LOGIN_T_MOBILE)
        return session.SendLoginWithToken(thePlazaController->getUserId(),
                                          thePlazaController->getAccessToken(), _deviceId);
    if (theMyself->GetPasswd() == EMPTY_MD5_STRING ||
        theMyself->GetUserType() == ServiceString::UserDefine::UT_GUEST || type == LOGIN_T_GUEST)
        return session.SendGuestLogin(thePlazaController->getGuestSerialId());
    session.SendLogin(theMyself->GetId(), theMyself->GetPasswd(), _deviceId);
}

// A success code can arrive here too and is relayed as a login success. On an error _isConnect
// falls back to false, so the next tap connects anew. A message that came with the event wins over
// the text looked up by code.
void MatchRoomDaemon::onLoginError(int code, const std::string& message, int third) {
    if (code == ServiceString::LoginResult::LOGIN_ERR_SUCCESS)
        return theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_LOGIN_SUCCESS, roomId());
    theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_LOGIN_ERROR, code, message, third, roomId());
    theWaitingLayer->show(false);
    _isConnect = false;
    theMessageBoxLayer->show(message.empty() ? roomLoginErrorText(code) : message);
}

const MatchInfo* MatchRoomDaemon::match() const {
    const auto* room = _roomSession ? _roomSession->GetGameRoom() : nullptr;
    return room ? room->GetMatch() : nullptr;
}

// A non-null result also proves that _roomSession is set; sign() relies on this.
const RoomUser* MatchRoomDaemon::roomUser() const {
    return _roomSession ? _roomSession->GetMyself() : nullptr;
}

void MatchRoomDaemon::onInfoInitFinished() {
    theWaitingLayer->show(false);
    theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_INFO_INIT_FINISHED, roomId());
    _roomSession->SetSendRequestId(1);
    const auto* info = match();
    const auto* me = roomUser();
    if (!info || !me)
        return;
    const MatchInstance* mine = me->GetMatchInstance();
    if (!mine && me->GetMatchInstIndex() != MatchInstance::kNoIndex)
        mine = info->GetInstance(me->GetMatchInstIndex());
    if (!chooseCurrentInstance())
        return;
    bindMatchEvents();
    theHallEventMgr->registerUiHandler(Ui::EVENT_ROOM_INFO_UPDATED, *this, [this] {
        theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_INFO_UPDATED_HAS_ROOMINFO, _roomInfo);
    });
    // Without the reconnect flag this continues the tap that led to connect(): _isConnect is set
    // now, so signMatch() goes on to the dialog, the entry or the game. After a drop the player is
    // signed up already, and only a report is sent.
    if (!_isReConnect)
        signMatch();
    else
        theHallEventMgr->sendUiHandler(Ui::EVENT_MATCH_LOGIN_SUCCESS, _roomInfo);
    // A player already in a run is taken further. With sign-up open and 40 seconds left of the
    // default 60-second window, the countdown gets its name and the prepare dialog opens; in a
    // running match a flagged matcher goes to the game.
    const auto stage = _currentInstance->GetMatchStage();
    if (stage == MATCH_STATUS_STAGE_ACCEPTSIGN && mine && isEnterRoom()) {
        setMatchTimerName();
        openMatchPrepareLayer();
    } else if (stage == MATCH_STATUS_STAGE_MATCHING && roomUser() &&
               roomUser()->HasMatchFlags(USER_MATCH_FLAG_MATCHER)) {
        startApp();
    }
    sendCanSign();
}

// If the player's run 3 is ending while run 4 takes sign-ups, run 4 is followed; the match's
// instance 0 is the last resort. The choice is stored as a copy, so it has to be refreshed by
// onMatchStatus() or another call. On false the former choice stays.
bool MatchRoomDaemon::chooseCurrentInstance() {
    const auto* info = match();
    const auto* me = roomUser();
    if (!info || !me)
        return false;
    const MatchInstance* mine = me->GetMatchInstance();
    if (!mine && me->GetMatchInstIndex() != MatchInstance::kNoIndex)
        mine = info->GetInstance(me->GetMatchInstIndex());
    const MatchInstance* current = mine && isPlaying(*mine) ? mine : info->GetPrepareInstance();
    if (!current && info->GetInstanceCount() > 0)
        current = info->GetInstance(0);
    if (!current)
        return false;
    _currentInstance = *current;
    return true;
}

void MatchRoomDaemon::sendCanSign() {
    theHallEventMgr->sendUiHandler(Ui::EVENT_MATCH_CAN_SIGN, canSignMatch());
}

// Unconnected, a tap only connects, and onInfoInitFinished() calls this again once the data are
// there. Signed up before the start, the player enters if the entry window is open and otherwise
// gets the match dialog; in a running match the game starts.
void MatchRoomDaemon::signMatch() {
    if (_isReConnect)
        return;
    if (!_isConnect)
        return connect();
    const auto* me = roomUser();
    const auto* mine = me ? me->GetMatchInstance() : nullptr;
    if (mine && mine->GetMatchStage() == MATCH_STATUS_STAGE_ACCEPTSIGN) {
        if (!confirmEntryMatch())
            openMatchInfoLayer();
        return;
    }
    if (mine && mine->GetMatchStage() == MATCH_STATUS_STAGE_MATCHING)
        return startApp();
    openMatchInfoLayer();
}

bool MatchRoomDaemon::sign() {
    const auto* me = roomUser();
    if (!match() || !me || (me->GetMatchInstance() && me->HasMatchFlags(USER_MATCH_FLAG_FINISHED)))
        return false;
    _roomSession->SendUserSignMatch();
    return true;
}

void MatchRoomDaemon::onSignAnswer(int code) {
    theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_SIGN_MATCH, code, roomId());
    theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_INFO_UPDATED_HAS_ROOMINFO, _roomInfo);
    if (code != SIGN_MATCH_ERR_SUCCESS) {
        theMessageBoxLayer->show(signMatchFailureText(code));
        return theHallEventMgr->sendUiHandler(Ui::EVENT_MATCH_SIGN_FAILED);
    }
    const auto* room = _roomSession->GetGameRoom();
    if (!room)
        return;
    theHallEventMgr->sendUiHandler(Ui::EVENT_MATCH_SIGN_SUCCESS, _roomInfo);
    showToast(ClientString::STRING_MATCH_SIGN_SUCCESS);
    if (_roomInfo->GetMatchMode() == MATCH_MODE_LOOP && room->HasRoomOption(ROOM_OPT_MATCH_TABLE_FOR_USER))
        _roomSession->SendMatchTable();
    // A sign-up inside the entry window leads straight into the match: with 30 seconds left and
    // the default window of 60, the game starts here. An earlier one gets false, which is ignored,
    // and waits for a room message or the match status.
    confirmEntryMatch();
}

void MatchRoomDaemon::quit() {
    if (_roomSession)
        _roomSession->SendQuitMatch();
}

// The countdown goes only on success, since a refused player is still signed up. The box is shown
// either way, as quitMatchText() has a text for success too.
void MatchRoomDaemon::onQuitAnswer(int code) {
    theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_QUIT_MATCH, code, roomId());
    theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_INFO_UPDATED_HAS_ROOMINFO, _roomInfo);
    if (code == QUIT_MATCH_ERR_SUCCESS) {
        theHallEventMgr->sendUiHandler(Ui::EVENT_MATCH_QUIT_SUCCESS, _roomInfo);
        removeMatchTimer();
    }
    theMessageBoxLayer->show(quitMatchText(code));
}

// A player who has a run cannot sign up again. In the MATCHING stage the answer is true for a loop
// match and false for other modes.
bool MatchRoomDaemon::canSignMatch() const {
    const auto* me = roomUser();
    if (!_roomSession || _roomSession->IsClosed() || !_currentInstance || !me || me->GetMatchInstance())
        return false;
    const auto stage = _currentInstance->GetMatchStage();
    if (_roomInfo->GetMatchMode() == MATCH_MODE_LOOP)
        return isPlaying(*_currentInstance);
    return stage == MATCH_STATUS_STAGE_ACCEPTSIGN;
}

bool MatchRoomDaemon::isSignedMatch() const {
    const auto* me = roomUser();
    return me && me->GetMatchInstance();
}

bool MatchRoomDaemon::isEnterRoom() const {
    if (!_roomSession)
        return false;
    const auto left = _currentInstance
                          ? std::int64_t{_currentInstance->GetMatchStageRemainSeconds()}
                          : secondsOf(_roomInfo->GetValidTime()) - secondsOf(_roomSession->GetServerTime());
    const auto* info = match();
    const int minutes = info ? info->GetMinSignStageEndingMins() : 0;
    // A setting of 5 minutes gives 300 seconds; 0 or no match data gives 60. With the default, 60
    // seconds left is inside the window and 61 is not; a negative remainder passes too.
    const std::int64_t window = minutes > 0 ? std::int64_t{minutes} * 60 : kEntryWindowSeconds;
    return left <= window;
}

// isEnterRoom() is false without a session, which covers the use of _roomSession below. The
// confirmation is sent before the game takes over the session.
bool MatchRoomDaemon::confirmEntryMatch() {
    if (!isEnterRoom())
        return false;
    removeMatchTimer();
    _roomSession->SendConfirmEntryMatch();
    startApp();
    return true;
}

bool MatchRoomDaemon::gameRunsHere() const {
    const auto* running = theGameAppRuntime->IsStarted() ? theGameAppRuntime->GetRoomSession() : nullptr;
    return running && _roomSession && running == _roomSession.get();
}

// If a game already runs on this session, repeated calls do nothing. If it runs on another, the
// player is asked, and a yes only exits that game; the start follows from the
// EVENT_SWITCH_HALL_SCENE handler, so the flag is set before Exit().
void MatchRoomDaemon::startApp() {
    if (theGameAppRuntime->IsStarted()) {
        if (!gameRunsHere())
            theMessageBoxLayer->confirm(ClientString::STRING_SWITCH_OTHER_GAMEROOM, whileAlive([this] {
                                            _isSwitchGameApp = true;
                                            theGameAppRuntime->Exit();
                                        }));
        return;
    }
    const auto* app = thePlazaController->getGameAppInfo(_roomInfo->GetGameId());
    if (!app || !app->StartAppOnSession || !_roomSession)
        return theMessageBoxLayer->show(ClientString::STRING_START_GAME_FAILD);
    // Set before the call, so that onStartApp() recognises a failure reported while
    // StartAppOnSession() is still running.
    _isStarting = true;
    app->StartAppOnSession(*_roomSession);
}

// A report about another room stops before std::exchange and so leaves _isStarting set for this
// room's own answer.
void MatchRoomDaemon::onStartApp(bool started, int room) {
    if (started || room != roomId() || !std::exchange(_isStarting, false))
        return;
    theMessageBoxLayer->show(ClientString::STRING_START_GAME_FAILD);
}

void MatchRoomDaemon::onMatchStatus(const MatchInstance& reported) {
    theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_MATCH_STATUS, reported, roomId());
    theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_INFO_UPDATED_HAS_ROOMINFO, _roomInfo);
    // A copy, because the run to follow may differ from the one reported. If run 3 reports its end
    // to a player in no run while run 4 takes sign-ups, instance becomes run 4 and the daemon
    // moves on to it.
    MatchInstance instance = reported;
    const auto* me = roomUser();
    if (me && (!me->GetMatchInstance() || me->HasMatchFlags(USER_MATCH_FLAG_FINISHED))) {
        // Out of any run, the daemon follows the run that takes sign-ups.
        const auto* prepare = match() ? match()->GetPrepareInstance() : nullptr;
        if (prepare && prepare->GetIndex() != reported.GetIndex())
            instance = *prepare;
        if (!_currentInstance || _currentInstance->GetIndex() != instance.GetIndex())
            _currentInstance = instance;
    }
    // For a player inside a run, reports about other runs end here, already relayed. With nothing
    // followed, the run at hand is adopted.
    if (_currentInstance && _currentInstance->GetIndex() != instance.GetIndex())
        return;
    _currentInstance = instance;
    // Forgetting the ended run lets the next report be adopted whatever its index, since the test
    // above passes when nothing is followed.
    if (instance.GetMatchStage() == MATCH_STATUS_STAGE_ENDING) {
        _currentInstance.reset();
        return;
    }
    if (instance.GetMatchStage() == MATCH_STATUS_STAGE_MATCHING) {
        removeMatchTimer();
        if (me && me->HasMatchFlags(USER_MATCH_FLAG_MATCHER))
            startApp();
    }
    const bool loop = _roomInfo->GetMatchMode() == MATCH_MODE_LOOP;
    const auto stage = instance.GetMatchStage();
    theHallEventMgr->sendUiHandler(
        Ui::EVENT_MATCH_CAN_SIGN,
        me && !me->GetMatchInstance() &&
            (stage == MATCH_STATUS_STAGE_ACCEPTSIGN || (loop && stage == MATCH_STATUS_STAGE_MATCHING)));
}

void MatchRoomDaemon::onUserUpdate(const RoomUser& user) {
    theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_USER_UPDATE, user, roomId());
    const auto* me = roomUser();
    if (!user.IsFieldUpdate(ServiceString::UpdateDefine::USER_GAME_FIELD_MATCH_INST_INDEX) || !me ||
        user.GetId() != me->GetId())
        return;
    if (_currentInstance) {
        // The mode decides which count is compared, and only a difference is announced: with 12 in
        // the run and 11 in the room's record, 12 is sent.
        const int count = _roomInfo->GetMatchMode() == MATCH_MODE_LOOP
                              ? _currentInstance->GetMatchingUserCount()
                              : _currentInstance->GetMatcherCount();
        if (count != _roomInfo->GetMatcherCount())
            theHallEventMgr->sendUiHandler(Ui::EVENT_MATCHER_COUNT_CHANGED, _roomInfo, count);
    }
    theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_INFO_UPDATED_HAS_ROOMINFO, _roomInfo);
}

void MatchRoomDaemon::onRoomMessage(int type, int flags, const std::string& text) {
    theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_MSG, type, flags, text, roomId());
    if (type != MSG_TYPE_MATCH || !isSignedMatch())
        return;
    if (flags == MSG_FLAG_SHOW_INFO) {
        cclog("还有1分钟开赛: {}", roomId());
        // While the countdown has its name, a further message leaves name and record alone and
        // only opens the dialog.
        if (!_matchTimerName && _currentInstance) {
            setMatchTimerName();
            setTimerLastMatchInstance(*_currentInstance);
        }
        openMatchPrepareLayer();
    } else if (flags == MSG_FLAG_SHOW_SCROLLER) {
        cclog("还有5分钟开赛: {}", roomId());
        theHallEventMgr->sendUiHandler(Ui::EVENT_PLAZA_MESSAGE, int{MSG_TYPE_SYSTEM},
                                       int{MSG_FLAG_SHOW_SCROLLER}, text);
    }
}

// A signed-up player is reconnected at once. The flag is set before connect(), so that the coming
// room data lead to a report and not to a new sign-up. The way back to the hall is for players not
// signed up whose game ran on this session.
void MatchRoomDaemon::onConnectClosed() {
    theHallEventMgr->sendUiHandler(Ui::EVENT_ROOM_CONNECT_CLOSED, roomId());
    _isConnect = false;
    _isRestartApp = false;
    removeMatchTimer();
    theWaitingLayer->show(false);
    theHallEventMgr->sendUiHandler(Ui::EVENT_CONNECT_CLOSED, _roomInfo);
    if (isSignedMatch()) {
        theMessageBoxLayer->show(ClientString::STRING_ROOM_CONNECT_CLOSED2);
        _isReConnect = true;
        return connect();
    }
    if (gameRunsHere())
        theMessageBoxLayer->show(ClientString::STRING_ROOM_CONNECT_CLOSED2, MSGBOX_TYPE_OK,
                                 [](MessageBoxResult) { thePlazaController->swithToHallScene(); });
}

// The name doubles as the sign that a countdown is due: addMatchTimer() does nothing without it,
// and removeMatchTimer() clears it. Room 12 gives "MatchTimerLayer12", which keeps the countdowns
// of several matches apart in one scene.
void MatchRoomDaemon::setMatchTimerName() {
    if (!_matchTimerName)
        _matchTimerName = fmt::format("{}{}", kTimerPrefix, roomId());
}

void MatchRoomDaemon::addMatchTimer() {
    if (gameRunsHere() || !_matchTimerName || !theDirector)
        return;
    auto& scene = theDirector->runningScene();
    // Only a layer in the running scene counts, so after a scene change a new one is made.
    if (auto layer = _timerLayer.lock(); layer && scene.childByName(*_matchTimerName) == layer.get())
        return;
    const auto& maker = theScreenOpeners->matchTimerLayer;
    auto layer = maker ? maker(shared_from_this()) : nullptr;
    // A countdown that finds another run as it is made ends at once and takes the due countdown with it.
    if (!layer || !_matchTimerName)
        return;
    layer->setName(*_matchTimerName);
    // Recorded after the maker has run, so that a countdown reading the record while it is made
    // still finds the earlier run.
    if (_currentInstance)
        setTimerLastMatchInstance(*_currentInstance);
    _timerLayer = layer;
    scene.addChild(std::move(layer));
}

void MatchRoomDaemon::removeMatchTimer() {
    if (!_matchTimerName)
        return;
    if (theDirector)
        if (auto* layer = theDirector->runningScene().childByName(*_matchTimerName))
            layer->removeFromParent();
    _matchTimerName.reset();
    _timerLayer.reset();
}

void MatchRoomDaemon::setTimerLastMatchInstance(const MatchInstance& instance) {
    // One record per room: a countdown of one match never mistakes another match's run for a new one.
    theHallDataMgr->extra.lastMatchInstance.insert_or_assign(roomId(), instance);
}

// Empty until a run has been recorded for this room; the result is a copy that later records do
// not alter.
std::optional<MatchInstance> MatchRoomDaemon::getTimerLastMatchInstace() const {
    const auto& recorded = theHallDataMgr->extra.lastMatchInstance;
    const auto found = recorded.find(roomId());
    return found == recorded.end() ? std::nullopt : std::optional(found->second);
}

void MatchRoomDaemon::openMatchPrepareLayer() {
    if (_roomSession)
        _roomSession->SendSysSync();
    if (const auto& maker = theScreenOpeners->matchPrepareLayer)
        addToRunningScene(maker(shared_from_this()));
}

void MatchRoomDaemon::openMatchInfoLayer() {
    if (const auto& maker = theScreenOpeners->matchInfoLayer)
        addToRunningScene(maker(shared_from_this()));
}

} // namespace veruvu
