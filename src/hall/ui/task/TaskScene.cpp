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
using HallConstants::SwitchOption;

constexpr std::string_view kScreenLabel = "task_layer";
constexpr std::string_view kClaimButton = "images/TaskFull3/task_list/get_reward_btn.png";
constexpr std::string_view kGoButton = "images/TaskFull3/task_list/goto_btn.png";
constexpr std::string_view kDefaultPicture = "images/Package3/default.png";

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
    takeLineTemplate(*_normalList);
    _activity = std::make_unique<ActivePointPanel>(*this, ui);
    for (const auto& category : theConfigMgr->getTaskCfg()) {
        theHallDataMgr->taskInfo.erase(category.CategoryId);
        theVqApiRequest->requestTaskInfo(category.CategoryId);
        auto& tab = _tabs->insertItem(_tabTemplate->clone<Button>(), _tabs->itemCount());
        tab.setName(fmt::format("task_tab_{}", category.CategoryId));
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
    bus.registerUiHandler(EVENT_SIGNININFO, *this, [this](const ApiAnswer<SignInInfo>&) {
        if (auto* list = std::exchange(_signInWaiting, nullptr))
            insertSigninItem(*list);
    });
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

void TaskScene::showWaiting(bool shown) {
    if (shown == _waitingShown)
        return;
    _waitingShown = shown;
    theWaitingLayer->show(shown);
}

void TaskScene::onTypeListItemClicked(Button& tab, int categoryId) {
    if (_selectedTab)
        _selectedTab->setEnabled(true);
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

void TaskScene::onTaskInfoUpdate(const ApiAnswer<QuestList>&, std::optional<int> categoryId) {
    if (!categoryId || categoryId != _awaited)
        return;
    _awaited.reset();
    theHallEventMgr->removeUiHandler(*this, EVENT_TASK.id);
    showWaiting(false);
    fillCategory(*categoryId);
}

ListView& TaskScene::listOf(int categoryId) const {
    return categoryId == kActivityCategory ? *_activeList : *_normalList;
}

void TaskScene::fillCategory(int categoryId) {
    auto& list = listOf(categoryId);
    const auto found = theHallDataMgr->taskInfo.find(categoryId);
    setTaskListInfo(list, found == theHallDataMgr->taskInfo.end() ? QuestList{} : found->second);
    if (categoryId == kSignInCategory)
        insertSignInAndReliefItem(list);
}

void TaskScene::setTaskListInfo(ListView& list, const QuestList& quests) {
    list.removeAllChildren();
    for (const auto index : taskRowOrder(quests)) {
        auto& row = list.insertItem(_rowTemplate->clone(), list.itemCount());
        setTaskListItem(row, quests[index]);
    }
}

void TaskScene::setTaskListItem(Node& row, const QuestRecord& quest) {
    const int questId = quest.QuestId.value_or(0);
    row.setName(fmt::format("task_row_{}", questId));
    row.find<Label>("task_title").setText(quest.Title);
    row.find<Label>("task_info").setText(quest.Details);
    row.find<Label>("sum_count").setText(fmt::format("/{}", targetOf(quest)));
    row.find<Label>("finish_cont").setText(std::to_string(progressOf(quest)));
    auto& rewards = row.find<ListView>("reward_list");
    const auto line = takeLineTemplate(rewards);
    const auto& items = quest.Package ? quest.Package->PackageItem : std::vector<QuestPackageItem>{};
    const auto drawn = line ? fillRewardLines(rewards, *line, items) : std::vector<PackageLook>{};
    auto& picture = row.find<ImageView>("reward_img");
    if (!quest.logo.empty())
        picture.loadTexture(quest.logo);
    else if (items.size() > 1)
        picture.loadTexture(kDefaultPicture);
    else if (!drawn.empty())
        picture.loadTexture(drawn.back().rowPicture);
    auto& button = row.find<Button>("task_btn");
    auto& finished = row.find("finish_img");
    const auto state = rowStateOf(quest);
    finished.setVisible(state == QuestRowState::Rewarded);
    button.setVisible(state != QuestRowState::Rewarded);
    if (state == QuestRowState::Claimable) {
        button.loadTextureNormal(kClaimButton);
        button.onTap([this, &row, quest] { onGetRewardBtnClick(row, quest); });
    } else if (state == QuestRowState::InProgress) {
        button.loadTextureNormal(kGoButton);
        button.onTap([this, quest] { onGotoFinishBtnClick(quest); });
    }
}

Node& TaskScene::newRow(ListView& list, bool onTop) {
    return list.insertItem(_rowTemplate->clone(), onTop ? 0 : list.itemCount());
}

void TaskScene::insertSignInAndReliefItem(ListView& list) {
    if (!theHostConfig->HasSwitchOption(SwitchOption::SWITCH_OPT_SIGN_HIDE)) {
        if (!theHallDataMgr->signInInfo) {
            showWaiting(true);
            _signInWaiting = &list;
            theVqApiRequest->requestSignInInfo();
        } else {
            insertSigninItem(list);
        }
    }
    if (!theHostConfig->HasSwitchOption(SwitchOption::SWITCH_OPT_RELIEF_WEALTH_HIDE))
        insertReliefWealthItem(list);
}

void TaskScene::insertSigninItem(ListView& list) {
    showWaiting(false);
    const bool signedToday = theHallDataMgr->signInInfo && isSignedToday(*theHallDataMgr->signInInfo);
    auto& row = newRow(list, !signedToday);
    row.setName("signin_row");
    row.find<ImageView>("reward_img").loadTexture("images/Task3/signin.png");
    row.find("reward_list").setVisible(false);
    row.find<Label>("task_title").setText("每日签到");
    row.find<Label>("task_info").setText(ClientString::STRING_SIGN_TIP);
    row.find<Label>("sum_count").setText("/1");
    row.find<Label>("finish_cont").setText(signedToday ? "1" : "0");
    row.find("finish_img").setVisible(signedToday);
    auto& button = row.find<Button>("task_btn");
    button.setVisible(!signedToday);
    button.loadTextureNormal(kGoButton);
    button.onTap([this] { onGotoSigninBtnClick(); });
}

void TaskScene::insertReliefWealthItem(ListView& list) {
    const auto& relief = theHallDataMgr->reliefWealthInfo;
    if (!relief)
        return;
    const int left = relief->CurrentCount.value_or(0);
    const int total = relief->TotalCount.value_or(0);
    const Amount wealth = relief->Wealth.value_or(0);
    auto& row = newRow(list, left > 0);
    row.setName("relief_row");
    row.find<ImageView>("reward_img").loadTexture("images/Task3/relief.png");
    row.find("task_info").setVisible(false);
    row.find<Label>("task_title")
        .setText(fill(ClientString::STRING_RELIEF_WEALTH_TESK, {{"$Wealth$", std::to_string(wealth)}}));
    row.find<Label>("sum_count").setText(fmt::format("/{}", total));
    row.find<Label>("finish_cont").setText(std::to_string(total - left));
    auto& rewards = row.find<ListView>("reward_list");
    if (const auto line = takeLineTemplate(rewards))
        fillRewardLines(rewards, *line, {{.PackageType = 0, .Param1 = wealth, .Param2 = {}, .Name = ""}});
    auto& button = row.find<Button>("task_btn");
    row.find("finish_img").setVisible(left <= 0);
    button.setVisible(left > 0);
    button.setEnabled(isPoorEnoughForRelief(*relief, theMyself->GetWealth(), theHallDataMgr->BankWealth));
    button.onTap([this] { onGetReliefBtnClick(); });
}

void TaskScene::onGotoSigninBtnClick() {
    theAudioMgr->playClick();
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_SIGNIN, kScreenLabel);
    openSignIn();
    onClose();
}

void TaskScene::onGetReliefBtnClick() {
    theAudioMgr->playClick();
    if (offerMobileBindingForRelief([page = weak_from_this()] {
            if (auto shown = std::static_pointer_cast<TaskScene>(page.lock()))
                shown->onClose();
        }))
        return;
    openRelief();
    onClose();
}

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
    keepClaimed(questId);
    if (widget) {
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
