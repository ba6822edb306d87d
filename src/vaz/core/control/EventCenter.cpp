/*
 * Binds handlers to the room session, the game frame and the app shell, and turns their callbacks
 * into named events. Where a callback changes the table's state, the data centre is written before
 * the event is posted, so that listeners read the new state. Room and frame handlers capture this
 * centre and post through post(), which the ignore flag can silence; the app-shell handlers
 * capture nothing and post directly. destoryInstance() must run while the bound session and frame
 * still exist, since both are held as plain pointers.
 */
#include "vaz/core/control/EventCenter.h"

#include "host/AppShell.h"
#include "vaz/core/control/DataCenter.h"
#include "vaz/core/control/EventDefine.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/core/control/StrTip.h"

namespace veruvu::vaz {

using namespace EventDefine;

namespace {

using Room = RoomSession::EventType;
using Frame = GameFrame::EventType;

// One list of ids serves both binding and clearing, so an id added here is also cleared in
// destoryInstance().
constexpr std::array kIdleRoomEvents{
    Room::EVENT_MATCH_RESULT.id,
    Room::EVENT_MATCHING_CHAIR_USER_COUNT_UPDATE.id,
    Room::EVENT_MATCH_LOSE_SCORE_UPDATED.id,
    Room::EVENT_MATCH_INSTANCE_UPDATED.id,
    Room::EVENT_MATCH_OBJECT_CREATE.id,
    Room::EVENT_MATCH_OBJECT_UPDATED.id,
};

} // namespace

DataCenter* EventCenter::data() {
    return DataCenter::getInstance();
}

// The flag is tested at each post, after the handler has updated the data centre, so ignoring
// events silences the listeners without letting the table's state go stale.
template <class Event, class... Payload>
void EventCenter::post(Event event, const Payload&... payload) {
    if (!_ignoreEvents)
        EventModule::postEventEx(event, payload...);
}

// Compares user ids, not objects; without a data centre nobody counts as the local user.
bool EventCenter::isMe(const RoomUser& user) const {
    auto* centre = data();
    return centre && user.GetId() == centre->getMyself().GetId();
}

void EventCenter::registRoomEvents() {
    auto* centre = data();
    if (!centre)
        return;
    auto& room = centre->getRoomSession();
    // Remembered so that destoryInstance() clears the handlers on this same session without asking
    // data(), which may be null by then.
    _boundSession = &room;
    room.RegisterScriptHandler(Room::USER_SITDOWN, [this](int code) { post(E_SIT_RESULT, code); });
    room.RegisterScriptHandler(Room::EVENT_USER_DISMISSBOX, [this] {
        // Set before the post; from then on a return to the foreground sends no resynchronisation.
        data()->setGameDismissed(true);
        post(E_DISMISS_BOX);
    });
    room.RegisterScriptHandler(Room::EVENT_TABLE_UPDATE, [this] { post(E_TABLE_UPDATE); });
    room.RegisterScriptHandler(Room::EVENT_ROOM_MSG, [this](int type, int flags, const std::string& text) {
        post(E_ROOM_MSG, type, flags, text);
    });
    // The match events have nothing to do while the game runs; binding them keeps a match daemon's out.
    room.RegisterScriptHandler(Room::EVENT_SIGN_MATCH, [] {});
    room.RegisterScriptHandler(Room::EVENT_QUIT_MATCH, [] {});
    room.RegisterScriptHandler(Room::EVENT_MATCH_STATUS, [] {});
    room.RegisterScriptHandler(Room::EVENT_MATCH_ENDED, [] {});
    for (const int id : kIdleRoomEvents)
        room.RegisterScriptHandler(Event<>{id}, [] {});
}

void EventCenter::registGameFrameEvents() {
    auto* centre = data();
    if (!centre)
        return;
    auto& frame = centre->getClient().frame();
    _boundFrame = &frame;
    frame.RegisterScriptHandler(Frame::FRAME_INIT_COMPLETE, [this] { HandleGameInitComplete(); });
    // Between a reset and the following reinit the data counts as invalid, so a listener that asks
    // isDataInvalidate() gets true.
    frame.RegisterScriptHandler(Frame::EVENT_FRAME_RESET, [this] {
        data()->setDataValid(false);
        post(E_FRAME_RESET);
    });
    frame.RegisterScriptHandler(Frame::EVENT_FRAME_REINIT, [this] {
        // The chair may differ after a reinit, so it is read again before the data is declared
        // valid and the views are told.
        data()->updateMyChairId();
        data()->setDataValid(true);
        post(E_FRAME_REINIT);
    });
    frame.RegisterScriptHandler(Frame::EVENT_GAME_DISMISS, [this](int value) {
        data()->setGameDismissed(true);
        post(E_GAME_DISMISS, value);
    });
    frame.RegisterScriptHandler(Frame::EVENT_USER_COME,
                                [this](const RoomUser& user) { HandleUserCome(user); });
    // Builds a handler that passes the user on unchanged under the given event. The inner lambda
    // copies the event, because it runs long after relayUser has returned.
    const auto relayUser = [this](NamedEvent<RoomUser> event) {
        return [this, event](const RoomUser& user) { post(event, user); };
    };
    frame.RegisterScriptHandler(Frame::EVENT_USER_LEFT, relayUser(E_USER_LEFT));
    frame.RegisterScriptHandler(Frame::EVENT_USER_SIT, relayUser(E_USER_SIT));
    frame.RegisterScriptHandler(Frame::EVENT_USER_READY, relayUser(E_USER_READY));
    frame.RegisterScriptHandler(Frame::EVENT_USER_PLAY, relayUser(E_USER_PLAY));
    frame.RegisterScriptHandler(Frame::EVENT_USER_OFFLINE, relayUser(E_USER_OFFLINE));
    frame.RegisterScriptHandler(Frame::EVENT_USER_RECONNECTED, relayUser(E_USER_RECONNECT));
    frame.RegisterScriptHandler(Frame::EVENT_USER_UPDATE, relayUser(E_USER_UPDATE));
    frame.RegisterScriptHandler(Frame::EVENT_USER_CHAT,
                                [this](const ChatLine& line) { post(E_USER_CHAT, line.sendUser, line.msg); });
    // A kick by the system always concerns the local user, hence the fixed USER_SELF and true.
    frame.RegisterScriptHandler(Frame::EVENT_KICKED_BY_SYSTEM, [this](int reason) {
        HandleKicked(StrTip::kickReason(reason), StrTip::USER_SELF, StrTip::USER_SYSTEM, true);
    });
    // Serves both kicks below with the same wording, reason 0 and USER_MASTER as the kicker. The
    // frame reports these for other players too, so isMe decides whether the local user is the one
    // removed.
    const auto kickedByMaster = [this](const RoomUser& user) {
        HandleKicked(StrTip::kickReason(0), user.GetNickName(), StrTip::USER_MASTER, isMe(user));
    };
    frame.RegisterScriptHandler(Frame::EVENT_KICKED_BY_MASTER, kickedByMaster);
    frame.RegisterScriptHandler(Frame::EVENT_KICKED_BY_USER, kickedByMaster);
    frame.RegisterScriptHandler(Frame::EVENT_SAFE_STAND_UP,
                                [this](int value) { post(E_SAFE_STANDUP, value); });
    frame.RegisterScriptHandler(Frame::EVENT_STAND_UP_REQ,
                                [this](const RoomUser& user, int value, int seconds, int mask) {
                                    post(E_GAME_STANDUP_REQ, user, value, seconds, mask);
                                });
    frame.RegisterScriptHandler(Frame::EVENT_STAND_UP_ANS, [this](bool agrees, const RoomUser& user) {
        post(E_GAME_STANDUP_ANS, agrees, user);
    });
    frame.RegisterScriptHandler(Frame::EVENT_SYS_MSG, [] {});
    frame.RegisterScriptHandler(Frame::EVENT_CURRNET_ROUND_CHALLENGE_UPDATED, [] {});
    frame.RegisterScriptHandler(Frame::EVENT_PLAYER_FINISHED_ROUND_CHALLENGE, [] {});
    frame.RegisterScriptHandler(Frame::EVENT_UPDATE_ROUND, [this] { post(E_UPDATE_ROUND); });
    frame.RegisterScriptHandler(Frame::EVENT_USE_INTERACTIVE_ITEM, [this] { post(E_USE_ITEM); });
    for (const auto idle : {Frame::EVENT_COMPLAIN, Frame::EVENT_PLAYER_CALL, Frame::EVENT_USER_LOOKON,
                            Frame::EVENT_USER_LOOKON_CTRL_REQUEST, Frame::EVENT_WEB_MSG})
        frame.RegisterScriptHandler(idle, [] {});
}

void EventCenter::registAppEvent() {
    if (!theAppDelegateBase)
        return;
    // Without a connection name, so the next game's registration takes this one's place. They act on
    // whatever game runs then, and on nothing after its release.
    theAppDelegateBase->setCustomFaceDownloadedCallback(
        [](const std::string&) { EventModule::postEventEx(E_APP_FACE_DOWNLOADED); }, "");
    // Marks the data invalid while the app is in the background. Posted directly, so
    // setIgnoreEvents() does not hold it back.
    theAppDelegateBase->setAppDidEnterBackgroundCallback(
        [] {
            if (auto* centre = data()) {
                centre->setDataValid(false);
                EventModule::postEventEx(E_APP_DID_ENTER_BACKGROUND);
            }
        },
        "");
    // The data becomes valid and the views hear of the return before the data centre asks for a
    // resynchronisation, so its answer finds them already active.
    theAppDelegateBase->setAppWillEnterForegroundCallback(
        [] {
            if (auto* centre = data()) {
                centre->setDataValid(true);
                EventModule::postEventEx(E_APP_WILL_ENTER_FOREGROUND);
                centre->onAppWillEnterForeground();
            }
        },
        "");
}

// Ends a table change: the flag is cleared and the new chair is stored before onFrameInited() and
// the listeners run, since both may ask for either.
void EventCenter::HandleGameInitComplete() {
    auto* centre = data();
    centre->setIsInChangeTable(false);
    centre->updateMyChairId();
    centre->onFrameInited();
    post(E_FRAME_INIT);
}

// The local user's arrival updates the stored chair before anyone is told. During a table change
// it also requests the new table's state; the flag stays on until the frame reports its
// initialisation. Other users are only announced.
void EventCenter::HandleUserCome(const RoomUser& user) {
    if (isMe(user)) {
        data()->updateMyChairId();
        if (data()->isInChangeTable())
            data()->sendInitGame();
    }
    post(E_USER_COME, user);
}

// Joins the parts into one finished text, so listeners get a message ready to show and a flag that
// tells whether it concerns the local user.
void EventCenter::HandleKicked(std::string_view reason, std::string_view user, std::string_view kicker,
                               bool me) {
    post(E_USER_KICKED, StrTip::kickMessage(reason, user, kicker), me);
}

// Undoes registRoomEvents() and registGameFrameEvents(). Each pointer is nulled after its handlers
// are cleared, so a second call, or one before any binding, does nothing. A handler newly bound to
// the room must be cleared here by name unless its id is in kIdleRoomEvents. Frame handlers are
// cleared by id range, so a new one must lie between FRAME_INIT_COMPLETE and USE_INTERACTIVE_ITEM.
// The app-shell callbacks stay in place.
void EventCenter::destoryInstance() {
    if (_boundSession) {
        for (const int id : kIdleRoomEvents)
            _boundSession->RegisterScriptHandler(Event<>{id}, nullptr);
        _boundSession->RegisterScriptHandler(Room::USER_SITDOWN, nullptr);
        _boundSession->RegisterScriptHandler(Room::EVENT_USER_DISMISSBOX, nullptr);
        _boundSession->RegisterScriptHandler(Room::EVENT_TABLE_UPDATE, nullptr);
        _boundSession->RegisterScriptHandler(Room::EVENT_ROOM_MSG, nullptr);
        _boundSession->RegisterScriptHandler(Room::EVENT_SIGN_MATCH, nullptr);
        _boundSession->RegisterScriptHandler(Room::EVENT_QUIT_MATCH, nullptr);
        _boundSession->RegisterScriptHandler(Room::EVENT_MATCH_STATUS, nullptr);
        _boundSession->RegisterScriptHandler(Room::EVENT_MATCH_ENDED, nullptr);
        _boundSession = nullptr;
    }
    if (_boundFrame) {
        // Every frame event with a handler; the five idle ones stay, as the frame ends with the game app.
        for (int id = Frame::FRAME_INIT_COMPLETE.id; id <= Frame::EVENT_USE_INTERACTIVE_ITEM.id; ++id)
            _boundFrame->RegisterScriptHandler(Event<>{id}, nullptr);
        _boundFrame = nullptr;
    }
}

} // namespace veruvu::vaz
