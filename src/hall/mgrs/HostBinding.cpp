/*
 * Connects five host objects to the hall's event hub: the app shell, the plaza session, the plaza
 * controller, the room controller and the game app runtime. A host event takes one of two main
 * routes. Those wrapped in `relay` name the hall event that stands for them, while those wrapped
 * in `whileAlive` call a handler that does the hall's own work. `registPlazaHandler` installs the
 * whole set, and `removePlazaHandler` takes bindings off again, by object for four of the hosts
 * and by connection name for the app shell.
 */
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/AppShell.h"
#include "host/Plaza.h"
#include "host/Rooms.h"

// Where each callback of the host goes. Every one is bound once, and does nothing once the hub is gone.

namespace veruvu {

// The five steps do not depend on each other's results, so their order is free. Each of them
// dereferences its host service at once, so the host objects have to exist before this runs.
void HallEventMgr::registPlazaHandler() {
    bindAppShell();
    bindPlazaSession();
    bindPlazaController();
    bindRoomController();
    bindGameAppRuntime();
}

// The shell has one setter for each callback and keeps each under a connection name, where the
// other hosts use an event id. The names come from `kOtherConnections` by position, 0 to 4, so
// that list needs at least five entries. A further callback needs a further name in the list,
// because `removePlazaHandler` finds the connections to remove by walking it.
void HallEventMgr::bindAppShell() {
    auto& shell = *theAppDelegateBase;
    const auto& names = kOtherConnections;
    // Closing has a connection name of its own and takes no index from the list.
    shell.setCloseCallback(whileAlive(&HallEventMgr::onClose), kCloseConnection);
    shell.setCustomFaceDownloadedCallback(relay(HallEventType::EVENT_CUSTOM_FACE_DOWNLOADED), names[0]);
    shell.setAppDidEnterBackgroundCallback(whileAlive(&HallEventMgr::onAppDidEnterBackground), names[1]);
    shell.setAppWillEnterForegroundCallback(whileAlive(&HallEventMgr::onAppWillEnterForeground), names[2]);
    shell.setGameReplayDownloadedCallback(relay(HallEventType::EVENT_GAME_REPLAY_DOWNLOADED), names[3]);
    shell.setAppResetCallback(relay(HallEventType::EVENT_APP_RESET), names[4]);
}

// `Host` is the event that the session raises and `Ui` the one that the hall publishes. They are
// separate sets of ids even where the names agree, so each pair is written out and an id of one
// must not be passed for the other.
void HallEventMgr::bindPlazaSession() {
    using Host = PlazaSession::EventType;
    namespace Ui = HallEventType;
    auto& session = *thePlazaSession;
    session.RegisterScriptHandler(Host::EVENT_LOGIN_SUCCESS, whileAlive(&HallEventMgr::onLoginSuccess));
    session.RegisterScriptHandler(Host::EVENT_PLAZA_INIT_FINISHED,
                                  whileAlive(&HallEventMgr::onPlazaInitFinished));
    session.RegisterScriptHandler(Host::EVENT_USER_UPDATE, relay(Ui::EVENT_USER_UPDATE));
    session.RegisterScriptHandler(Host::EVENT_UPDATE_GAMEBOXINFO, relay(Ui::EVENT_UPDATE_GAMEBOXINFO));
    session.RegisterScriptHandler(Host::EVENT_MODIFY_PASSWORD, relay(Ui::EVENT_MODIFY_PASSWORD));
    // The two game tree events take different routes: the one before the tree goes to a handler of
    // the hub, the tree itself is relayed to the screens.
    session.RegisterScriptHandler(Host::EVENT_RECEIVE_GAME_TREE_BEFORE,
                                  whileAlive(&HallEventMgr::onReceiveGameTreeBefore));
    session.RegisterScriptHandler(Host::EVENT_RECEIVE_GAME_TREE, relay(Ui::EVENT_RECEIVE_GAME_TREE));
    session.RegisterScriptHandler(Host::EVENT_CHECK_BANK_PASS_INIT, relay(Ui::EVENT_CHECK_BANK_PASS_INIT));
    session.RegisterScriptHandler(Host::EVENT_LOGIN_BANK, whileAlive(&HallEventMgr::onLoginBank));
    session.RegisterScriptHandler(Host::EVENT_DEPOSIT_WEALTH, relay(Ui::EVENT_DEPOSIT_WEALTH));
    session.RegisterScriptHandler(Host::EVENT_WITHDRAW_WEALTH, relay(Ui::EVENT_WITHDRAW_WEALTH));
    session.RegisterScriptHandler(Host::EVENT_MODIFY_BANK_PASS, relay(Ui::EVENT_MODIFY_BANK_PASS));
    session.RegisterScriptHandler(Host::EVENT_QUERY_GAMEBOXINFO, relay(Ui::EVENT_QUERY_GAMEBOXINFO));
    session.RegisterScriptHandler(Host::EVENT_PLAZA_MESSAGE, whileAlive(&HallEventMgr::onPlazaMessage));
    session.RegisterScriptHandler(Host::EVENT_BUY_ITEM, relay(Ui::EVENT_BUY_ITEM));
    session.RegisterScriptHandler(Host::EVENT_MODIFY_NICKNAME, relay(Ui::EVENT_MODIFY_NICKNAME));
    session.RegisterScriptHandler(Host::EVENT_ITEM_UPDATE, relay(Ui::EVENT_ITEM_UPDATE));
    session.RegisterScriptHandler(Host::EVENT_USER_JOIN_BOX, whileAlive(&HallEventMgr::onUserJoinBox));
    session.RegisterScriptHandler(Host::EVENT_NEW_LETTER, whileAlive(&HallEventMgr::onNewLetter));
    session.RegisterScriptHandler(Host::EVENT_UNREAD_LETTER_COUNT,
                                  whileAlive(&HallEventMgr::onUnreadLetterCount));
    session.RegisterScriptHandler(Host::EVENT_PLAZA_SYS_MSGS, whileAlive(&HallEventMgr::onPlazaSysMessage));
    // The names differ here: a screen that waits for the login token has to subscribe to
    // `EVENT_LOGIN_MOBILE_TOKEN_CALL_BACK`.
    session.RegisterScriptHandler(Host::EVENT_USER_MOBILE_LOGIN_TOKEN,
                                  relay(Ui::EVENT_LOGIN_MOBILE_TOKEN_CALL_BACK));
    session.RegisterScriptHandler(Host::EVENT_ROOM_INFO_UPDATED, relay(Ui::EVENT_ROOM_INFO_UPDATED));
    session.RegisterScriptHandler(Host::EVENT_USER_MATCH_ROOM_SIGNED,
                                  whileAlive(&HallEventMgr::onMatchRoomSigned));
    // This lambda publishes no hall event. It overwrites the stored balance, so an answer of 500
    // leaves `BankWealth` at 500 whatever it was before, and code that needs the value reads it
    // from `theHallDataMgr`.
    session.RegisterScriptHandler(Host::EVENT_USER_GET_BANK_WEALTH,
                                  whileAlive([](Amount balance) { theHallDataMgr->BankWealth = balance; }));
    session.RegisterScriptHandler(Host::EVENT_QUERY_ROOMS_OPENED, relay(Ui::EVENT_QUERY_ROOMS_OPENED));
    // The queried reward count and a later change of it arrive as separate host events and have
    // separate handlers, so a change to how one is treated does not reach the other.
    session.RegisterScriptHandler(Host::EVENT_QUERY_QUEST_REWARD_COUNT,
                                  whileAlive(&HallEventMgr::onQueryQuestRewardCount));
    session.RegisterScriptHandler(Host::EVENT_QUEST_REWARD_COUNT_CHANGE,
                                  whileAlive(&HallEventMgr::onQueryQuestRewardCountChanged));
    session.RegisterScriptHandler(Host::EVENT_SERVER_TIME, relay(Ui::EVENT_SERVER_TIME));
    session.RegisterScriptHandler(Host::EVENT_BUY_MALL, relay(Ui::EVENT_BUY_MALL));
}

// These are mostly requests to switch the scene or to add a layer, which the hub carries out in
// its own handlers. The update status of a game app is the exception: it is relayed, so the
// screens that show it have to subscribe.
void HallEventMgr::bindPlazaController() {
    using Host = PlazaController::EventType;
    auto& controller = *thePlazaController;
    controller.RegisterScriptHandler(Host::EVENT_SWITCH_HALL_SCENE,
                                     whileAlive(&HallEventMgr::onSwitchToHallScene));
    controller.RegisterScriptHandler(Host::EVENT_SWITCH_LOGIN_SCENE,
                                     whileAlive(&HallEventMgr::onSwitchToLoginScene));
    controller.RegisterScriptHandler(Host::EVENT_ADD_CLOSE_LAYER, whileAlive(&HallEventMgr::onAddCloseLayer));
    controller.RegisterScriptHandler(Host::EVENT_ADD_RECHARGE_LAYER,
                                     whileAlive(&HallEventMgr::onAddRechargeLayer));
    controller.RegisterScriptHandler(Host::EVENT_ADD_QUICK_RECHARGE_LAYER,
                                     whileAlive(&HallEventMgr::onAddQuickRechargeLayer));
    controller.RegisterScriptHandler(Host::EVENT_GAMEAPP_UPDATE_STATUS_CHANGED,
                                     relay(HallEventType::EVENT_GAMEAPP_UPDATE_STATUS_CHANGED));
    controller.RegisterScriptHandler(Host::EVENT_SHOW_TOAST_LAYER,
                                     whileAlive(&HallEventMgr::onShowTostLayer));
}

// An event that needs no reaction gets an empty callback here instead of being left out, so that
// it is visibly handled. Such a callback touches no member and therefore needs no `whileAlive`.
void HallEventMgr::bindRoomController() {
    using Host = RoomController::EventType;
    auto& controller = *theRoomController;
    controller.RegisterScriptHandler(Host::EVENT_ADD_RECHARGE_MESSAGE_LAYER,
                                     whileAlive(&HallEventMgr::onAddRechargeMessageLayer));
    // The hall has nothing to show for these two.
    controller.RegisterScriptHandler(Host::EVENT_ADD_UPDATA_ACCOUNT_LAYER, [] {});
    controller.RegisterScriptHandler(Host::EVENT_SWITCH_TABLE_SCENE, [] {});
    controller.RegisterScriptHandler(Host::EVENT_ENTER_GAMEBOX_ERROR,
                                     relay(HallEventType::EVENT_ENTER_GAMEBOX_ERROR));
}

// The start of a game app is relayed to subscribers, while its exit goes through the hub's own
// handler first.
void HallEventMgr::bindGameAppRuntime() {
    using Host = GameAppRuntime::EventType;
    auto& runtime = *theGameAppRuntime;
    runtime.RegisterScriptHandler(Host::EVENT_START_APP, relay(HallEventType::EVENT_START_APP));
    runtime.RegisterScriptHandler(Host::EVENT_EXIT_APP, whileAlive(&HallEventMgr::onExitGameApp));
}

// The four script hosts are cleared with one call each that names no event, so a new event in
// their bind methods needs no change here.
void HallEventMgr::removePlazaHandler() {
    thePlazaSession->UnregisterScriptHandler();
    thePlazaController->UnregisterScriptHandler();
    theRoomController->UnregisterScriptHandler();
    theGameAppRuntime->UnregisterScriptHandler();
    // The shell is asked to drop its connections one name at a time, so a callback bound under a
    // name outside this list is not reached by the loop.
    for (const auto name : kOtherConnections)
        theAppDelegateBase->removeConnection(name);
}

} // namespace veruvu
