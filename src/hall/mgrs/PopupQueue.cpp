/*
 * Works through a queue of dialogs in a loop. `PopUpEvent` leads to `runHead`, which picks a check
 * by the kind of the first entry; the check opens a screen, or skips the entry and returns to
 * `runHead`. An open screen pauses the loop until `removePopUpHandler` drops its entry and a timer
 * finds it gone. An empty queue leads to the guest guide. `registerPopUpHandler` has to fill the
 * queue beforehand, and `checkStoreRating` stands apart from it.
 */
#include "hall/mgrs/PopupQueue.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/core/Shell.h"
#include "engine/scene/Director.h"
#include "engine/storage/Preferences.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/LayerNames.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqAppHelper.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"

#include <algorithm>
#include <utility>

namespace veruvu {

namespace {

using HallConstants::SwitchOption;

// Compared with the `event` of an entry, so they have to match the spelling in the data. An entry
// of another kind goes to `checkOther`.
constexpr std::string_view kSignIn = "signIn";
constexpr std::string_view kActivity = "activity";
constexpr std::string_view kTask = "task";
constexpr std::string_view kLottery = "lottery";
constexpr std::string_view kGuide = "guide";

/// The guest guide comes on every second day that the check runs, from the third on.
constexpr int kGuestDaysBetweenGuides = 2;

/// How often the queue looks whether the pop-up on screen has left.
constexpr double kLeaveCheckSeconds = 0.1;

constexpr std::string_view kEvaluatedVersion = "evaluated-version";
constexpr std::string_view kLastLoginDate = "last-login-date";
constexpr std::string_view kLoginCount = "login-count";

// The switches have opposite senses: three features are left out when their flag is off, the
// sign-in when its option is set. Other kinds, the guide among them, always pass.
bool leftOut(const PopupEntry& entry) {
    const auto& host = *theHostConfig;
    return (entry.event == kActivity && !host.GetBoolConfig(CONFIG_BOOL_SHOW_ACTIVITY)) ||
           (entry.event == kTask && !host.GetBoolConfig(CONFIG_BOOL_SHOW_TASK)) ||
           (entry.event == kLottery && !host.GetBoolConfig(CONFIG_BOOL_SHOW_LOTTERY)) ||
           (entry.event == kSignIn && host.HasSwitchOption(SwitchOption::SWITCH_OPT_SIGN_HIDE));
}

/// A data file may name a screen by its module path; the last segment is the registered name.
NodePtr makeNamed(std::string_view name) {
    // The full name is tried first: "a.b.Task" is looked up as it stands and then as "Task".
    if (auto layer = theScreenOpeners->makeLayer(name))
        return layer;
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? nullptr : theScreenOpeners->makeLayer(name.substr(dot + 1));
}

} // namespace

// `_shown` is kept, so a pop-up still on the stage holds back a newly filled queue too.
void PopupQueue::cleanAllPopUpHandler() {
    _queue.clear();
    _pendingRun.cancel();
    _awaitingInit = false;
}

void PopupQueue::registerPopUpHandler() {
    if (!theHostConfig->HasSwitchOption(SwitchOption::SWITCH_OPT_POPUP_HIDE))
        return;
    auto entries = theConfigMgr->getPopupJson();
    // Stable, so entries with equal `sortId` keep the order of the file. They are appended to the
    // queue, which has to be cleaned first if it is to be rebuilt.
    std::ranges::stable_sort(entries, {}, &PopupEntry::sortId);
    for (const auto& entry : entries) {
        if (leftOut(entry))
            continue;
        cclog("popup_event:{}", entry.event);
        _queue.push_back(entry);
    }
}

void PopupQueue::PopUpEvent() {
    // Noted before the early returns, because the runs they leave for later compare the running
    // scene with it.
    _hall = theDirector->runningScene().weak_from_this();
    // The pop-up on screen lets the queue go on when it closes, and a run that waits for it stays.
    if (shownIsOpen())
        return;
    // The call to `runHead` below takes the place of a scheduled run; both together could open the
    // head twice.
    _pendingRun.cancel();
    // A hall may come up before the login's last steps when its frames are slow.
    if (!thePlazaController->isPlazaInitFinished()) {
        _awaitingInit = true;
        return;
    }
    runHead();
}

void PopupQueue::onPlazaInitFinished() {
    // The flag is cleared first, so an init that no hall waited for starts nothing.
    if (std::exchange(_awaitingInit, false))
        PopUpEvent();
}

void PopupQueue::removePopUpHandler(std::optional<std::string_view> kind) {
    // True means that the queue was empty before the call, so a stray close does not start the
    // guest-guide check again.
    if (drop(kind))
        return;
    // The pop-up that calls this may still be on the stage, in its exit hook or its closing animation.
    runOnceShownHasLeft(0);
}

void PopupQueue::runOnceShownHasLeft(double delay) {
    // The first look comes after `delay`, the next ones every 0.1 seconds: after a first look at
    // 0, a closing animation of 0.25 seconds lets the queue go on at about 0.3.
    _pendingRun = theScheduler->after(delay, [this] {
        if (shownIsOpen())
            return runOnceShownHasLeft(kLeaveCheckSeconds);
        runHead();
    });
}

void PopupQueue::runHead() {
    if (!inAskingHall())
        return;
    if (_queue.empty())
        return checkGuestGuide();
    // A copy, because the checks hold a reference to the entry while `skip` removes it from the
    // queue.
    const PopupEntry head = _queue.front();
    if (head.event == kSignIn)
        checkOncePerDay(head, CONFIG_STRING_LAST_LOGIN_DATE, layerName::kSignIn);
    else if (head.event == kActivity)
        checkOncePerDay(head, CONFIG_STRING_LAST_ACTIVITY_DATE, layerName::kActivity);
    else if (head.event == kTask)
        checkOncePerDay(head, CONFIG_STRING_LAST_TASK_DATE, layerName::kTaskList);
    else if (head.event == kLottery)
        checkOncePerDay(head, CONFIG_STRING_LAST_LOTTERY_DATE, layerName::kDailyLottery);
    else if (head.event == kGuide)
        checkGuide(head);
    else
        checkOther(head);
}

void PopupQueue::checkOncePerDay(const PopupEntry& entry, ConfigStringValues dayMark,
                                 std::string_view defaultLayer) {
    if (theConfigMgr->isToday(dayMark))
        return skip(entry.event);
    // Marked before opening, so the day counts as used even if the screen cannot be made.
    theConfigMgr->markToday(dayMark);
    open(entry, defaultLayer);
}

void PopupQueue::checkGuide(const PopupEntry& entry) {
    // Depends on whether a first login date exists at all, not on whether it is today's.
    if (!theConfigMgr->user().firstLoginDate.empty())
        return skip(kGuide);
    theConfigMgr->markToday(CONFIG_STRING_FIRST_LOGIN_DATE);
    open(entry, layerName::kGuide);
}

void PopupQueue::checkOther(const PopupEntry& entry) {
    // These kinds have no default screen, so they need a `src`. They share one mark, stored when
    // the queue runs empty, instead of a day mark each.
    if (entry.src.empty() || theConfigMgr->isToday(CONFIG_STRING_LAST_POPUP_FINISH_DATE))
        return skip(entry.event);
    open(entry, {});
}

void PopupQueue::open(const PopupEntry& entry, std::string_view defaultLayer) {
    auto layer = makeNamed(entry.src.empty() ? defaultLayer : std::string_view(entry.src));
    if (!layer) {
        logWarning("the pop-up \"{}\" has no screen", entry.event);
        return skip(entry.event);
    }
    // Only a weak reference is kept, taken before the layer is moved into the scene.
    _shown = layer;
    addToRunningScene(std::move(layer));
}

void PopupQueue::skip(std::string_view kind) {
    drop(kind);
    runHead();
}

// Without a kind the head goes. A kind that is not queued removes nothing. Dropping the last entry
// still returns false, which lets the caller go on to the guest guide.
bool PopupQueue::drop(std::optional<std::string_view> kind) {
    if (_queue.empty()) {
        theConfigMgr->markToday(CONFIG_STRING_LAST_POPUP_FINISH_DATE);
        return true;
    }
    if (!kind || kind->empty()) {
        _queue.pop_front();
    } else if (const auto found = std::ranges::find(_queue, *kind, &PopupEntry::event);
               found != _queue.end()) {
        _queue.erase(found);
    }
    if (_queue.empty())
        theConfigMgr->markToday(CONFIG_STRING_LAST_POPUP_FINISH_DATE);
    return false;
}

bool PopupQueue::inAskingHall() const {
    const auto hall = _hall.lock();
    return hall && hall.get() == &theDirector->runningScene();
}

bool PopupQueue::shownIsOpen() const {
    const auto shown = _shown.lock();
    // A pop-up that is still referenced somewhere but has no parent counts as gone.
    return shown && shown->parent();
}

void PopupQueue::checkGuestGuide() {
    if (theMyself->GetUserType() != ServiceString::UserDefine::UT_GUEST ||
        theHostConfig->HasSwitchOption(SwitchOption::SWITCH_OPT_GUEST_GUIDE_HIDE))
        return;
    auto& config = *theConfigMgr;
    if (config.isToday(CONFIG_STRING_GUEST_LOGIN_DATE))
        return;
    config.markToday(CONFIG_STRING_GUEST_LOGIN_DATE);
    int& count = config.user().guestLoginCount;
    // From a count of 0, the first two days raise it to 1 and 2. The third finds 2, shows the
    // guide and sets 1, so the fifth day is the next one.
    const bool guideIsDue = count >= kGuestDaysBetweenGuides;
    count = guideIsDue ? 1 : count + 1;
    config.writeIntUserConfig(CONFIG_UINT32_GUEST_LOGIN_COUNT);
    if (!guideIsDue)
        return;
    const auto& maker = theScreenOpeners->guestGuideLayer;
    if (!maker || !addToRunningScene(maker()))
        logWarning("no guest guide is registered");
}

void PopupQueue::checkStoreRating() {
    if (!theHostConfig->HasSwitchOption(SwitchOption::SWITCH_OPT_STORE_RATING_OPEN))
        return;
    const auto version =
        theShell->is(Platform::Windows) ? thePlazaController->getVersion() : theAppDelegateBase->getVersion();
    auto& preferences = *thePreferences;
    if (preferences.getString(kEvaluatedVersion) == version)
        return;
    const auto today = theClock->today();
    if (preferences.getString(kLastLoginDate) == today)
        return;
    // Stored before counting, so further logins on the same day do not raise the count.
    preferences.setString(kLastLoginDate, today);
    const int count = preferences.getInt(kLoginCount);
    // With a limit of 3, three days raise the count to 3 and the fourth opens the rating.
    if (count < theConfigMgr->loginDaytoStoreRating()) {
        preferences.setInt(kLoginCount, count + 1);
        return;
    }
    preferences.setInt(kLoginCount, 0);
    theVqAppHelper->openStoreRating();
    // Ends the checks for this version; a new version counts again from 0.
    preferences.setString(kEvaluatedVersion, version);
}

} // namespace veruvu
