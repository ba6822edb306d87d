/*
 * Applies the host's session, message, task and app events to the shared hall data and tells the
 * screens through the event bus. Data changes before the event goes out, because an event without
 * a payload leaves the screen to read the new value itself. A login success resets the per-login
 * data, and closing unhooks the host.
 */
#include "hall/mgrs/HallEventMgr.h"

#include "base/Clock.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/VqApiRequest.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"

namespace veruvu {

void HallEventMgr::onLoginSuccess() {
    // Goes first, since the answers to the requests below land in the fields it resets. It also
    // empties the system message queue, so the old login's timer has nothing left to show.
    theHallDataMgr->clean();
    theVqClientLogic->stopPlazaSysMsgTimer();
    cleanAllPopUpHandler();
    registerPopUpHandler();
    // Loaded before the event, because onSwitchToHallScene picks the hall from lastHallScene in
    // these values.
    theConfigMgr->loadUserConfigValue();
    theConfigMgr->loadConfig();
    // The login scene replaces itself with a hall while this runs.
    sendUiHandler(HallEventType::EVENT_LOGIN_SUCCESS);
    theVqApiRequest->requestActiveTaskInfo();
    theVqApiRequest->requestGetReliefWealthInfo();
    theVqApiRequest->requestIsRecharged();
    thePlazaSession->SendGetUserBankWealth(theMyself->GetId());
}

void HallEventMgr::onPlazaInitFinished() {
    auto& autoEnter = theHallDataMgr->autoEnterGameBox;
    // Tests whether the optional holds a value, not which one. clean() leaves it alone, so a
    // second login does not follow the link again.
    if (theHostConfig->GetUInt32Config(CONFIG_UINT32_UI_BEHAVE) != UI_BEHAVE_DEFAULT && !autoEnter) {
        // Once a run: the app link that started the app may name a private table.
        autoEnter = true;
        theAppDelegateBase->addNewScheme();
    }
    sendUiHandler(HallEventType::EVENT_PLAZA_INIT_FINISHED);
    // After the hall has cleared its dialogs for the init.
    _popups.onPlazaInitFinished();
}

void HallEventMgr::onReceiveGameTreeBefore() {
    // The lists hold raw node pointers, so they are emptied before the screens hear that a new
    // tree is coming.
    theHallDataMgr->cleanTree();
    sendUiHandler(HallEventType::EVENT_RECEIVE_GAME_TREE_BEFORE);
}

void HallEventMgr::onPlazaMessage(int type, int flags, const std::string& text) {
    if (type != ServiceString::GameDefine::MSG_TYPE_SYSTEM)
        return sendUiHandler(HallEventType::EVENT_PLAZA_MESSAGE, type, flags, text);
    // System messages wait their turn in the scroller.
    theHallDataMgr->plazaSysMessage.push_back({.content = text, .repeatTimes = 1, .msgFlag = flags});
    theVqClientLogic->startPlazaSysMsgTimer();
}

void HallEventMgr::onPlazaSysMessage() {
    const auto now = theClock->now();
    for (const auto& message : theObjectMgr->GetPlazaSysMsgs()) {
        // An invalid range means no time limit. With a range of 10:00 to 11:00, a message is
        // dropped at 12:00 but kept at 9:00, with its range.
        const auto& range = message.validTimeRange;
        if (range.IsValid() && range.IsAfterRange(now))
            continue;
        theHallDataMgr->plazaSysMessage.push_back(
            {.content = message.content, .repeatTimes = message.repeatTimes, .validTimeRange = range});
    }
    theVqClientLogic->startPlazaSysMsgTimer();
}

void HallEventMgr::onMatchRoomSigned(const std::vector<int>& roomIds) {
    auto& data = *theHallDataMgr;
    // Stored first, because loadMatchRoomSigned takes the list and reconnects only daemons that
    // exist by then. A null room gets no daemon, and a known room keeps its old one.
    data.matchRoomsSigned = roomIds;
    for (const int roomId : roomIds)
        data.addMatchRoomDaemon(theObjectMgr->GetRoom(roomId));
    data.loadMatchRoomSigned();
    sendUiHandler(HallEventType::EVENT_USER_MATCH_ROOM_SIGNED);
}

void HallEventMgr::onNewLetter() {
    ++theConfigMgr->user().unreadLetterCount;
    sendUiHandler(HallEventType::EVENT_UNREAD_LETTER_COUNT);
}

void HallEventMgr::onUnreadLetterCount(int unread, int more) {
    // The total is stored even when the event is held back: 3 unread and 2 more give 5, and the
    // next new letter makes 6.
    theConfigMgr->user().unreadLetterCount = unread + more;
    if (theHostConfig->GetBoolConfig(CONFIG_BOOL_SHOW_MESSAGE))
        sendUiHandler(HallEventType::EVENT_UNREAD_LETTER_COUNT);
}

void HallEventMgr::onQueryQuestRewardCount(UserId user, int count) {
    if (user != theMyself->GetId())
        return;
    theHallDataMgr->QuestCount = count;
    sendUiHandler(HallEventType::EVENT_QUEST_AWARD_COUNT_CHANGED);
}

void HallEventMgr::onQueryQuestRewardCountChanged(UserId user, int change) {
    if (user != theMyself->GetId())
        return;
    // A difference, unlike the full count above: 3 with a change of -1 becomes 2.
    theHallDataMgr->QuestCount += change;
    sendUiHandler(HallEventType::EVENT_QUEST_AWARD_COUNT_CHANGED);
}

void HallEventMgr::onAppDidEnterBackground() {
    if (theAudioMgr->isBGMStarted())
        theAudioMgr->stopBGM();
}

void HallEventMgr::onAppWillEnterForeground() {
    if (theAudioMgr->isBGMStarted())
        theAudioMgr->playBGM();
}

void HallEventMgr::onExitGameApp() {
    theAudioMgr->restoreAfterGame();
    sendUiHandler(HallEventType::EVENT_EXIT_APP);
}

void HallEventMgr::onClose() {
    // Unhooked before the timer stops, so that no late plaza message can start it again.
    removePlazaHandler();
    theVqClientLogic->stopPlazaSysMsgTimer();
}

} // namespace veruvu
