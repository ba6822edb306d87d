/*
 * Builds the task page and runs its exchange with the server. loadUI drops the cached task lists,
 * requests them anew and makes one tab per configured category; selecting a tab fills its list
 * from theHallDataMgr or waits until the answer has put the data there. Answers arrive as events
 * on theHallEventMgr, which the page listens to from onEnter until onExit or onClose. A claim goes
 * from onGetRewardBtnClick through the request to handleTaskReward, which marks the shared data
 * first and the tapped widget after it.
 */
#include "hall/ui/task/TaskScene.h"

#include "base/Text.h"
#include "engine/graphics/Textures.h"
#include "engine/layout/Layout.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/VqApiRequest.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/task/ActivePointPanel.h"
#include "hall/ui/task/RewardLine.h"
#include "hall/ui/task/TaskOpeners.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Popups.h"

namespace veruvu {

namespace {

using namespace HallEventType;

constexpr std::string_view kScreenLabel = "task_layer";

// Look 1 is the selected picture and look 2 the normal one: type 3 gives Task/3_1.png and
// Task/3_2.png.
std::string tabPicture(const TaskCategoryEntry& category, int look) {
    return fmt::format("Task/{}_{}.png", category.taskType, look);
}

} // namespace

TaskScene::TaskScene() = default;
TaskScene::~TaskScene() = default;

void TaskScene::onCreate() {
    setName("TaskScene");
    loadUI();
}

void TaskScene::loadUI() {
    auto& ui = loadLayout(kLayout);
    ui.find<Button>("back_btn").onTap([this] {
        theAudioMgr->playClick();
        onClose();
    });
    _activePanel = &ui.find("active_task_panel");
    _normalPanel = &ui.find("normal_task_panel");
    _activePanel->setVisible(false);
    _normalPanel->setVisible(false);
    _activeList = &_activePanel->find<ListView>("task_list");
    _normalList = &_normalPanel->find<ListView>("task_list");
    _tabs = &ui.find<ListView>("task_type_list");
    _tabTemplate = takeLineTemplate(*_tabs);
    _rowTemplate = takeLineTemplate(*_activeList);
    // Rows of both lists are cloned from the active list's template, so the one taken here is not
    // kept.
    takeLineTemplate(*_normalList);
    // Must exist before the loop below, because selecting the first tab can already call showToday
    // on it.
    _activity = std::make_unique<ActivePointPanel>(*this, ui);
    for (const auto& category : theConfigMgr->getTaskCfg()) {
        // With the cached list gone, selecting the tab waits for new data instead of drawing what
        // an earlier visit left.
        theHallDataMgr->taskInfo.erase(category.CategoryId);
        theVqApiRequest->requestTaskInfo(category.CategoryId);
        auto& tab = _tabs->insertItem(_tabTemplate->clone<Button>(), _tabs->itemCount());
        tab.setName(fmt::format("task_tab_{}", category.CategoryId));
        // The selected tab is the disabled one, so its picture is set as the disabled look. If a
        // picture is not among the resources, the tab keeps the template's look.
        if (const auto selected = tabPicture(category, 1); theResources->exists(selected))
            tab.setDisabledLook(theTextures->get(selected));
        if (const auto normal = tabPicture(category, 2); theResources->exists(normal))
            tab.loadTextureNormal(normal);
        const int categoryId = category.CategoryId;
        tab.onTap([this, &tab, categoryId] { onTypeListItemClicked(tab, categoryId); });
        if (!_selectedTab)
            onTypeListItemClicked(tab, categoryId);
    }
    _activity->drawFromCacheOrRequest();
    _activity->requestGift();
}

void TaskScene::onEnter() {
    subscribe();
}

void TaskScene::subscribe() {
    auto& bus = *theHallEventMgr;
    bus.registerUiHandler(EVENT_USER_UPDATE, *this, [this] { _activity->onUserUpdate(); });
    bus.registerUiHandler(EVENT_TASK_REWARD, *this,
                          [this](const ApiAnswer<TaskRewardAnswer>& answer,
                                 const TaskRewardContext& context) { handleTaskReward(answer, context); });
    bus.registerUiHandler(EVENT_TASK_ACITVE, *this,
                          [this](const ApiAnswer<QuestList>&) { _activity->handleTaskActive(); });
    bus.registerUiHandler(EVENT_TASK_GIFT, *this, [this](const ApiAnswer<QuestRecord>& answer) {
        _activity->handleTaskGift(answer);
    });
    // The exchange clears the waiting list, so one answer inserts one row, and an answer that no
    // list waits for is ignored.
    bus.registerUiHandler(EVENT_SIGNININFO, *this, [this](const ApiAnswer<SignInInfo>&) {
        if (auto* list = std::exchange(_signInWaiting, nullptr))
            insertSigninItem(*list);
    });
    // The tab selected in loadUI may have left its category in _awaited before the page was
    // running. Its listener is added here, and again if the page is re-entered while still
    // waiting.
    if (_awaited)
        bus.registerUiHandler(EVENT_TASK, *this,
                              [this](const ApiAnswer<QuestList>& answer, std::optional<int> id) {
                                  onTaskInfoUpdate(answer, id);
                              });
}

void TaskScene::onExit() {
    theHallEventMgr->removeUiHandler(*this);
    showWaiting(false);
    _activity->release();
}

void TaskScene::onClose() {
    theHallEventMgr->removeUiHandler(*this);
    // The global indicator is shared; the page takes down what it put up, so that no answer is awaited
    // behind a shield after the page has gone.
    showWaiting(false);
    removeFromParent();
}

// Passes on changes only, so a repeated call with the same value does not reach the shared
// indicator, and the page lowers it only after raising it itself.
void TaskScene::showWaiting(bool shown) {
    if (shown == _waitingShown)
        return;
    _waitingShown = shown;
    theWaitingLayer->show(shown);
}

void TaskScene::onTypeListItemClicked(Button& tab, int categoryId) {
    if (_selectedTab)
        _selectedTab->setEnabled(true);
    // Disabling the tab gives it the selected look and keeps it from being tapped again while its
    // list is shown.
    tab.setEnabled(false);
    _selectedTab = &tab;
    _selectedCategory = categoryId;
    const bool activity = categoryId == kActivityCategory;
    _activePanel->setVisible(activity);
    _normalPanel->setVisible(!activity);
    if (activity)
        _activity->showToday();
    if (!theHallDataMgr->taskInfo.contains(categoryId)) {
        theVqApiRequest->requestTaskInfo(categoryId);
        // One EVENT_TASK listener serves whichever category is awaited, so it is added only when
        // none is awaited yet. Before the page runs, subscribe adds it instead.
        if (!_awaited && isRunning())
            theHallEventMgr->registerUiHandler(
                EVENT_TASK, *this, [this](const ApiAnswer<QuestList>& answer, std::optional<int> id) {
                    onTaskInfoUpdate(answer, id);
                });
        _awaited = categoryId;
        showWaiting(true);
        return;
    }
    fillCategory(categoryId);
}

// Uses the answer only as a signal, since fillCategory reads the list from theHallDataMgr. loadUI
// requests every category, so answers for those not awaited also come in and are passed over here.
void TaskScene::onTaskInfoUpdate(const ApiAnswer<QuestList>&, std::optional<int> categoryId) {
    if (!categoryId || categoryId != _awaited)
        return;
    _awaited.reset();
    theHallEventMgr->removeUiHandler(*this, EVENT_TASK.id);
    // Lowered before filling, because filling the sign-in category can raise the indicator again
    // for the sign-in record.
    showWaiting(false);
    fillCategory(*categoryId);
}

ListView& TaskScene::listOf(int categoryId) const {
    return categoryId == kActivityCategory ? *_activeList : *_normalList;
}

// A category without cached data is drawn as an empty list, which still clears the rows of the
// category shown before. The sign-in and relief rows go in last, since setTaskListInfo removes all
// children.
void TaskScene::fillCategory(int categoryId) {
    auto& list = listOf(categoryId);
    const auto found = theHallDataMgr->taskInfo.find(categoryId);
    setTaskListInfo(list, found == theHallDataMgr->taskInfo.end() ? QuestList{} : found->second);
    if (categoryId == kSignInCategory)
        insertSignInAndReliefItem(list);
}

void TaskScene::onGotoSigninBtnClick() {
    theAudioMgr->playClick();
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_SIGNIN, kScreenLabel);
    openSignIn();
    onClose();
}

void TaskScene::onGetReliefBtnClick() {
    theAudioMgr->playClick();
    // The message box can outlast the page, so the callback holds it weakly and does nothing once
    // it is gone. If the offer is made, the relief screen is not opened.
    if (offerMobileBindingForRelief([page = weak_from_this()] {
            if (auto shown = std::static_pointer_cast<TaskScene>(page.lock()))
                shown->onClose();
        }))
        return;
    openRelief();
    onClose();
}

// A quest without a link does nothing beyond the click sound; the event is logged only when there
// is somewhere to go.
void TaskScene::onGotoFinishBtnClick(const QuestRecord& quest) {
    theAudioMgr->playClick();
    const auto url = goUrlOf(quest);
    if (!url)
        return;
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_GOTO_PLAY_BTN_CLICKED,
                              {{"QuestId", std::to_string(quest.QuestId.value_or(0))}}, kScreenLabel);
    theVqClientLogic->processAppUrl(*url);
}

void TaskScene::onGetRewardBtnClick(Node& widget, const QuestRecord& quest) {
    theAudioMgr->playClick();
    if (!canClaim(quest))
        return;
    const int questId = quest.QuestId.value_or(0);
    showWaiting(true);
    // Held weakly because the row may be removed when its list is refilled before the answer
    // comes. The quest travels in the request's context, which handleTaskReward uses to find this
    // entry again.
    _claiming[questId] = widget.weak_from_this();
    theVqApiRequest->requestTaskReward(questId, {.rowName = std::to_string(questId), .quest = quest});
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_GET_REWARD_BTN_CLICKED,
                              {{"QuestId", std::to_string(questId)}}, kScreenLabel);
}

void TaskScene::handleTaskReward(const ApiAnswer<TaskRewardAnswer>& answer,
                                 const TaskRewardContext& context) {
    showWaiting(false);
    if (!answer.ok || !answer.data)
        return ToastLayer::show(ClientString::STRING_FAILED_TO_GET_DATA);
    if (!answer.data->IsSuccess)
        return ToastLayer::show(refusalText(answer.data->Message));
    const int questId = context.quest ? context.quest->QuestId.value_or(0) : 0;
    const auto widget = _claiming[questId].lock();
    _claiming.erase(questId);
    // Runs even when the widget is gone, so that a list filled later from the shared data shows
    // the task as rewarded.
    keepClaimed(questId);
    if (widget) {
        // The swap is made only on widgets that have both children, as task rows do; others are
        // left to the panel's onClaimed.
        if (auto* button = widget->childByName("task_btn"); button && widget->childByName("finish_img")) {
            button->setVisible(false);
            widget->find("finish_img").setVisible(true);
        }
        widget->stopAllActions();
        _activity->onClaimed(questId, *widget);
    }
    if (auto rewards = claimRewards(*answer.data); !rewards.empty())
        addChild(make<ReceiveRewardsLayer>(std::move(rewards)));
}

// The same quest can be held in several places, so each category's list, the active list and the
// gift are all marked, whichever one the claim came from.
void TaskScene::keepClaimed(int questId) {
    // A tab selected again, or the panel drawn again, shows the claim as taken.
    auto& data = *theHallDataMgr;
    for (auto& [category, quests] : data.taskInfo)
        markRewarded(quests, questId);
    if (data.activeTaskInfo)
        markRewarded(*data.activeTaskInfo, questId);
    if (data.giftTaskInfo && data.giftTaskInfo->QuestId == questId)
        data.giftTaskInfo->Rewarded = true;
}

} // namespace veruvu
