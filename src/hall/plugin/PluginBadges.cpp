/*
 * Drives the badges of four buttons from state kept elsewhere: the day marks and the unread count
 * in the configuration, the quest count and the invite-code answer in the hall data. The buttons
 * hold no copy of it and read it again whenever they redraw. Handlers are registered in onEnter
 * and dropped by the base class in onExit, so a class here that gains its own onExit must still
 * call the base.
 */
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/LayerNames.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/plugin/PluginActions.h"
#include "hall/plugin/PluginButtons.h"
#include "hall/plugin/PluginSwitches.h"

namespace veruvu {

using namespace HallEventType;
using plugin::isSwitchedOn;

MessageBtnLayer::MessageBtnLayer() : PluginBtnLayer(pluginTraits("Message")) {}

void MessageBtnLayer::onCreate() {
    // The base must run first, because it finds the badge; before that, showBadge returns without
    // drawing anything.
    PluginBtnLayer::onCreate();
    refresh();
}

void MessageBtnLayer::onEnter() {
    theHallEventMgr->registerUiHandler(EVENT_UNREAD_LETTER_COUNT, *this, [this] {
        if (isSwitchedOn(CONFIG_BOOL_SHOW_MESSAGE))
            refresh();
    });
}

void MessageBtnLayer::refresh() {
    const int unread = theConfigMgr->user().unreadLetterCount;
    // Two reasons light the dot, but only the count gives it a number: 0 unread and no visit today
    // is a bare dot, 3 unread after a visit is a dot with 3.
    showBadge(!theConfigMgr->isToday(CONFIG_STRING_LAST_MESSAGE_CLICK_DATE) || unread != 0, unread);
}

TaskBtnLayer::TaskBtnLayer() : PluginBtnLayer(pluginTraits("Task")) {}

void TaskBtnLayer::onEnter() {
    // A change of the count alone says whether rewards wait; the day's first look no longer matters.
    theHallEventMgr->registerUiHandler(EVENT_QUEST_AWARD_COUNT_CHANGED, *this, [this] {
        const int waiting = theHallDataMgr->QuestCount;
        showBadge(waiting > 0, waiting);
    });
}

// Differs from the event handler at a count of 0: this lights a bare dot if the day is not marked
// yet, while the handler hides it.
void TaskBtnLayer::refresh() {
    const int waiting = theHallDataMgr->QuestCount;
    showBadge(!theConfigMgr->isToday(CONFIG_STRING_LAST_TASK_CLICK_DATE) || waiting != 0, waiting);
}

ActivityBtnLayer::ActivityBtnLayer() : PluginBtnLayer(pluginTraits("Activity")) {}

void ActivityBtnLayer::onCreate() {
    PluginBtnLayer::onCreate();
    showBadge(!theConfigMgr->isToday(CONFIG_STRING_LAST_ACTIVE_CLICK_DATE));
}

void ActivityBtnLayer::open() {
    plugin::openNamed(layerName::kActivity);
    // onCreate tests this same mark, so a button built again later in the day starts without the
    // dot.
    theConfigMgr->markToday(CONFIG_STRING_LAST_ACTIVE_CLICK_DATE);
    showBadge(false);
}

RecommendBtnLayer::RecommendBtnLayer() : PluginBtnLayer(pluginTraits("Recommend")) {}

void RecommendBtnLayer::onEnter() {
    theHallEventMgr->registerUiHandler(EVENT_CHECK_BIND_INVITE_CODE, *this,
                                       [this](const ApiAnswer<InviteCodeInfo>& answer) {
                                           // A failed check counts as no code bound.
                                           auto& data = *theHallDataMgr;
                                           data.inviteCodeInfo = answer.data;
                                           // IsSuccess being false is what marks a code as bound.
                                           // With IsSuccess true, or with no data, the flag
                                           // becomes false and the dot lights up.
                                           data.bindedInviteCode = answer.data && !answer.data->IsSuccess;
                                           refresh();
                                       });
}

void RecommendBtnLayer::onEnterTransitionFinish() {
    const auto& data = *theHallDataMgr;
    // An answer already held in the hall data is reused, so coming back to the hall does not ask
    // again. The refresh below draws what is known so far, and the handler draws once more when an
    // answer comes.
    if (!data.inviteCodeInfo && !data.bindedInviteCode)
        theVqApiRequest->requestCheckBindInviteCode();
    refresh();
}

void RecommendBtnLayer::refresh() {
    showBadge(theHallDataMgr->bindedInviteCode == false);
}

void RecommendBtnLayer::open() {
    if (theHallDataMgr->bindedInviteCode == true)
        return showToast(ClientString::STRING_BINDED_INVITE_CODE);
    if (const auto& maker = theScreenOpeners->inviteCodeLayer)
        addToRunningScene(maker());
}

} // namespace veruvu
