/*
 * Runs the task dialog from its slide-in to its close and keeps the answered quest list behind the
 * rows. Once the enter animation ends the tasks are requested; the answer comes back through the
 * event bus, is stored in _quests and drawn as rows, with the sign-in and relief rows placed
 * around them. Taps carry a quest id, which is looked up in _quests again before a claim is sent
 * or a link is followed. A claim answer marks the stored quest, changes the row's button and opens
 * the reward popup. Closing is guarded by _closing and drops the bus handlers before the animation
 * starts.
 */
#include "hall/ui/task/TaskLayer.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "engine/layout/Layout.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/task/TaskOpeners.h"
#include "hall/ui/task/TaskRules.h"
#include "host/AppShell.h"
#include "host/Myself.h"

namespace veruvu {

namespace {

using namespace HallEventType;
using HallConstants::SwitchOption;

constexpr std::string_view kPopupName = "task";
constexpr std::string_view kScreenLabel = "task_layer";
constexpr std::string_view kClaimedButton = "images/Task3/getted_text.png";
constexpr int kBackButtonZOrder = 100;

} // namespace

// The list's first child serves as the pattern for open rows. It is taken out here because
// updateQuestInfo empties the list, and the shared pointer keeps it alive for cloning. The pattern
// for finished rows stays in the panel and is held by a plain pointer, so it lives as long as the
// layout does.
void TaskLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("quest_bg_img");
    auto& back = _panel->find<Button>("back_btn");
    back.setZOrder(kBackButtonZOrder);
    back.onTap([this] { onClose(); });
    _list = &ui.find<ListView>("quest_list");
    _openTemplate = _list->children().front();
    _openTemplate->removeFromParent();
    _completeTemplate = &_panel->find("quest_item_complete");
}

void TaskLayer::onEnter() {
    auto& bus = *theHallEventMgr;
    bus.registerUiHandler(EVENT_TASK, *this,
                          [this](const ApiAnswer<QuestList>& answer, std::optional<int>) { iniUI(answer); });
    bus.registerUiHandler(EVENT_TASK_REWARD, *this,
                          [this](const ApiAnswer<TaskRewardAnswer>& answer, const TaskRewardContext&) {
                              handleQuestReward(answer);
                          });
    // The answer itself is not read here: insertSigninItem looks at the record held by
    // theHallDataMgr. By the time it arrives the relief row may already stand, so _taskCount puts
    // a signed row right after the tasks. With 4 tasks it goes in at 4 and moves the relief row to
    // 5.
    bus.registerUiHandler(EVENT_SIGNININFO, *this,
                          [this](const ApiAnswer<SignInInfo>&) { insertSigninItem(_taskCount); });
    // The request waits for the end of the animation, so the rows are not built while the panel is
    // still moving.
    showEnterAnimation(*_panel, [this] {
        showWaitingLayer(true);
        theVqApiRequest->requestTaskInfo();
    });
    auto& config = *theConfigMgr;
    // The day is noted on opening the dialog, whether or not the task list is answered later.
    config.user().lastTaskClickDate = theClock->today();
    config.writeStringUserConfig(CONFIG_STRING_LAST_TASK_CLICK_DATE);
}

// Covers an exit that did not come through handleCloseCallBack; the handlers capture this and must
// not outlive the layer.
void TaskLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void TaskLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location))
        onClose();
}

void TaskLayer::onClose() {
    // The flag is only read here. Setting it would make handleCloseCallBack return at its own
    // check, and the dialog would never close.
    if (_closing)
        return;
    theAudioMgr->playClick();
    handleCloseCallBack();
}

void TaskLayer::handleCloseCallBack() {
    // The exchange tests and sets the flag in one step, so a second call during the animation does
    // nothing.
    if (std::exchange(_closing, true))
        return;
    // Handlers go before the animation, so that an answer arriving meanwhile does not build rows
    // in a closing dialog.
    theHallEventMgr->removeUiHandler(*this);
    showWaitingLayer(false);
    _completeTemplate->setVisible(false);
    runCloseAnimationAndRemove(*_panel, [] { theHallEventMgr->removePopUpHandler(kPopupName); });
}

void TaskLayer::showWaitingLayer(bool shown) {
    _waiting.show(*_panel, shown);
}

void TaskLayer::iniUI(const ApiAnswer<QuestList>& answer) {
    showWaitingLayer(false);
    // A failed or empty answer leaves the list as it stands and does not ask for the sign-in
    // record either.
    if (!answer.ok || !answer.data || answer.data->empty())
        return;
    _quests = *answer.data;
    updateQuestInfo();
}

// Builds the list anew from _quests. Rows go in by ascending position, so the row number is also
// the insert index. The sign-in row follows at once when its record is held, otherwise after the
// answer to the request made here. The relief row is appended at the current end.
void TaskLayer::updateQuestInfo() {
    _list->removeAllChildren();
    const auto order = taskRowOrder(_quests);
    for (std::size_t row = 0; row < order.size(); ++row) {
        const auto& quest = _quests[order[row]];
        if (rowStateOf(quest) == QuestRowState::Rewarded)
            insertCompleteItem(quest, static_cast<int>(row));
        else
            insertUncompleteItem(quest, static_cast<int>(row));
    }
    _taskCount = static_cast<int>(_quests.size());
    if (!theHostConfig->HasSwitchOption(SwitchOption::SWITCH_OPT_SIGN_HIDE)) {
        if (!theHallDataMgr->signInInfo) {
            showWaitingLayer(true);
            theVqApiRequest->requestSignInInfo();
        } else {
            insertSigninItem(_taskCount);
        }
    }
    if (!theHostConfig->HasSwitchOption(SwitchOption::SWITCH_OPT_RELIEF_WEALTH_HIDE))
        insertReliefWealthItem(_list->itemCount());
}

// The pointer leads into _quests and is valid until that list is replaced, so use it at once and
// do not keep it. A record without an id matches no number, not even 0.
const QuestRecord* TaskLayer::questOf(int questId) const {
    const auto found = std::ranges::find(_quests, std::optional(questId), &QuestRecord::QuestId);
    return found == _quests.end() ? nullptr : &*found;
}

void TaskLayer::onGetRewardBtnClick(int questId) {
    theAudioMgr->playClick();
    const auto* quest = questOf(questId);
    // Checked again at the tap, because the record may have changed since the row was drawn: after
    // a granted claim markRewarded makes canClaim fail.
    if (!quest || !canClaim(*quest))
        return;
    showWaitingLayer(true);
    // The answer's handler does not use its context, so the id is remembered here to find the row
    // again.
    _claimed = questId;
    theVqApiRequest->requestTaskReward(questId);
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_GET_REWARD_BTN_CLICKED,
                              {{"QuestId", std::to_string(questId)}}, kScreenLabel);
}

void TaskLayer::handleQuestReward(const ApiAnswer<TaskRewardAnswer>& answer) {
    showWaitingLayer(false);
    if (!answer.ok || !answer.data)
        return ToastLayer::show(ClientString::STRING_FAILED_TO_GET_DATA);
    if (!answer.data->IsSuccess)
        return ToastLayer::show(refusalText(answer.data->Message));
    const auto claimed = _claimed.value_or(0);
    // The claimed task stays claimed in the held list too, should the rows be drawn again.
    markRewarded(_quests, claimed);
    for (const auto& row : _list->children()) {
        // Rows are matched by the tag that fillTask set. The sign-in and relief buttons were
        // renamed and finished rows hide theirs, so neither is taken for the claimed row. The
        // popup opens from within the match, so without a matching row none is shown.
        auto* button = dynamic_cast<Button*>(row->seek("item_get_reward"));
        if (!button || button->tag() != claimed || !button->isVisible())
            continue;
        button->loadTextureNormal(kClaimedButton);
        button->find("text").setVisible(false);
        button->setTouchEnabled(false);
        showRewardLayer(*answer.data, questOf(claimed));
        return;
    }
}

// Granted items take precedence: when there are some, counts of diamonds, coins or tickets get no
// line. Without items claimRewards supplies at most one count line, and the quest's package is the
// last resort. If all three give nothing, no popup opens.
void TaskLayer::showRewardLayer(const TaskRewardAnswer& answer, const QuestRecord* claimed) {
    auto rewards = itemRewards(answer);
    if (answer.Items.empty()) {
        rewards = claimRewards(answer);
        // A claim that names no count is shown with the package's own first reward, never as "/0".
        if (rewards.empty() && claimed && claimed->Package && !claimed->Package->PackageItem.empty()) {
            const auto look = packageLookOf(claimed->Package->PackageItem.front());
            if (look.amount > 0)
                rewardConfig(rewards, look.amount, claimed->Logo.empty() ? look.icon : claimed->Logo,
                             claimed->Package->Name);
        }
    }
    if (!rewards.empty())
        addChild(make<ReceiveRewardsLayer>(std::move(rewards)));
}

void TaskLayer::onGotoPlayBtnClick(int questId) {
    theAudioMgr->playClick();
    const auto* quest = questOf(questId);
    // The link is a string of its own, so it does not depend on the quest record once it has been
    // made.
    const auto url = quest ? goUrlOf(*quest) : std::nullopt;
    if (!url)
        return;
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_GOTO_PLAY_BTN_CLICKED,
                              {{"QuestId", std::to_string(questId)}}, kScreenLabel);
    theVqClientLogic->processAppUrl(*url);
    // The dialog goes at once; its pop-up entry waits at the head of the queue for the hall's next run.
    theHallEventMgr->removeUiHandler(*this);
    showWaitingLayer(false);
    // Stands last, as the layer may not outlive its removal from the parent.
    removeFromParent();
}

void TaskLayer::onGotoSigninBtnClick() {
    theAudioMgr->playClick();
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_SIGNIN, kScreenLabel);
    openSignIn();
    // Called directly rather than through onClose, which would play the click a second time.
    handleCloseCallBack();
}

void TaskLayer::onGetReliefBtnClick() {
    theAudioMgr->playClick();
    // When the offer is made, the dialog stays open behind it and closes through the callback if
    // the player accepts.
    if (offerMobileBindingForRelief([this] { handleCloseCallBack(); }))
        return;
    openRelief();
    handleCloseCallBack();
}

} // namespace veruvu
