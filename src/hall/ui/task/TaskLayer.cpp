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
constexpr std::string_view kClaimButton = "images/Common3/btn_3.png";
constexpr std::string_view kGoButton = "images/Common3/btn_4.png";
constexpr std::string_view kClaimText = "images/Task3/get_text.png";
constexpr std::string_view kGoText = "images/Task3/goto_text.png";
constexpr std::string_view kClaimedButton = "images/Task3/getted_text.png";
constexpr std::string_view kOwnBackground = "images/Task3/item_bg2.png";
constexpr int kBackButtonZOrder = 100;

} // namespace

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
    bus.registerUiHandler(EVENT_SIGNININFO, *this,
                          [this](const ApiAnswer<SignInInfo>&) { insertSigninItem(_taskCount); });
    showEnterAnimation(*_panel, [this] {
        showWaitingLayer(true);
        theVqApiRequest->requestTaskInfo();
    });
    auto& config = *theConfigMgr;
    config.user().lastTaskClickDate = theClock->today();
    config.writeStringUserConfig(CONFIG_STRING_LAST_TASK_CLICK_DATE);
}

void TaskLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void TaskLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location))
        onClose();
}

void TaskLayer::onClose() {
    if (_closing)
        return;
    theAudioMgr->playClick();
    handleCloseCallBack();
}

void TaskLayer::handleCloseCallBack() {
    if (std::exchange(_closing, true))
        return;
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
    if (!answer.ok || !answer.data || answer.data->empty())
        return;
    _quests = *answer.data;
    updateQuestInfo();
}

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

Node& TaskLayer::newRow(bool open, int position) {
    auto row = open ? _openTemplate->clone() : _completeTemplate->clone();
    row->setName(open ? "quest_item" : "quest_item_complete");
    row->setVisible(true);
    if (!open)
        row->find("item_get_reward").setVisible(false);
    return _list->insertItem(row, std::clamp(position, 0, _list->itemCount()));
}

void TaskLayer::setBar(Node& row, double share) {
    auto& track = row.find("process_bg");
    auto& bar = track.find("process");
    bar.setSize({track.size().width * share, bar.size().height});
    bar.setVisible(share > 0);
}

void TaskLayer::fillTask(Node& row, const QuestRecord& quest) {
    row.find<Label>("item_name_text").setText(quest.Title);
    row.find<Label>("num_sum").setText(fmt::format("/{}", targetOf(quest)));
    row.find<Label>("num_process").setText(std::to_string(progressOf(quest)));
    auto& picture = row.find<ImageView>("item_img");
    auto& amount = row.find<Label>("item_info_text");
    // The last reward of the package stands; it is the amount the row promises.
    std::optional<std::string> shownPicture;
    std::optional<Amount> shownAmount;
    if (quest.Package)
        for (const auto& item : quest.Package->PackageItem) {
            // Activity points come with most tasks; the row shows what else the task gives.
            if (item.PackageType == static_cast<int>(RewardType::ActivityPoints))
                continue;
            const auto look = packageLookOf(item);
            shownPicture = look.rowPicture;
            shownAmount = look.amount;
        }
    if (!quest.Logo.empty() && theResources->exists(quest.Logo))
        shownPicture = quest.Logo;
    if (shownPicture)
        picture.loadTexture(*shownPicture);
    row.find("item_info_bg").setVisible(shownAmount.value_or(0) > 0);
    if (shownAmount)
        amount.setText(std::to_string(*shownAmount));
    row.find("item_get_reward").setTag(quest.QuestId.value_or(0));
}

void TaskLayer::insertUncompleteItem(const QuestRecord& quest, int position) {
    auto& row = newRow(true, position);
    fillTask(row, quest);
    setBar(row, filledShare(progressOf(quest), targetOf(quest)));
    auto& button = row.find<Button>("item_get_reward");
    const int questId = quest.QuestId.value_or(0);
    const bool claimable = rowStateOf(quest) == QuestRowState::Claimable;
    button.loadTextureNormal(claimable ? kClaimButton : kGoButton);
    button.find<ImageView>("text").loadTexture(claimable ? kClaimText : kGoText);
    if (claimable)
        button.onTap([this, questId] { onGetRewardBtnClick(questId); });
    else
        button.onTap([this, questId] { onGotoPlayBtnClick(questId); });
}

void TaskLayer::insertCompleteItem(const QuestRecord& quest, int position) {
    auto& row = newRow(false, position);
    fillTask(row, quest);
    setBar(row, 1);
}

void TaskLayer::insertSigninItem(int position) {
    showWaitingLayer(false);
    if (_closing)
        return;
    const bool signedToday = theHallDataMgr->signInInfo && isSignedToday(*theHallDataMgr->signInInfo);
    auto& row = newRow(!signedToday, signedToday ? position : 0);
    row.setName("signin_item");
    row.find<ImageView>("item_bg").loadTexture(kOwnBackground);
    row.find<ImageView>("item_img").loadTexture("images/Task3/signin.png");
    row.find("item_info_bg").setVisible(false);
    row.find<Label>("item_name_text").setText("每日签到");
    row.find<Label>("num_sum").setText("/1");
    row.find<Label>("num_process").setText(signedToday ? "1" : "0");
    setBar(row, signedToday ? 1 : 0);
    if (signedToday)
        return;
    auto& button = row.find<Button>("item_get_reward");
    button.setName("signin_btn_go");
    button.loadTextureNormal(kGoButton);
    button.find<ImageView>("text").loadTexture(kGoText);
    button.onTap([this] { onGotoSigninBtnClick(); });
}

void TaskLayer::insertReliefWealthItem(int position) {
    const auto& relief = theHallDataMgr->reliefWealthInfo;
    if (!relief)
        return;
    const int total = relief->TotalCount.value_or(0);
    const int left = relief->CurrentCount.value_or(0);
    const Amount wealth = relief->Wealth.value_or(0);
    auto& row = newRow(left > 0, position);
    row.setName("relief_item");
    row.find<ImageView>("item_bg").loadTexture(kOwnBackground);
    row.find<ImageView>("item_img").loadTexture("images/Task3/relief.png");
    row.find<Label>("item_name_text")
        .setText(fill(ClientString::STRING_RELIEF_WEALTH_TESK, {{"$Wealth$", std::to_string(wealth)}}));
    row.find<Label>("num_sum").setText(fmt::format("/{}", total));
    row.find<Label>("num_process").setText(std::to_string(total - left));
    row.find("item_info_bg").setVisible(true);
    row.find<Label>("item_info_text").setText(std::to_string(wealth));
    setBar(row, filledShare(total - left, total));
    if (left <= 0)
        return;
    auto& button = row.find<Button>("item_get_reward");
    button.setName("relief_btn_go");
    button.find<ImageView>("text").loadTexture(kClaimText);
    button.loadTextureNormal(kClaimButton);
    button.setEnabled(isPoorEnoughForRelief(*relief, theMyself->GetWealth(), theHallDataMgr->BankWealth));
    button.onTap([this] { onGetReliefBtnClick(); });
}

const QuestRecord* TaskLayer::questOf(int questId) const {
    const auto found = std::ranges::find(_quests, std::optional(questId), &QuestRecord::QuestId);
    return found == _quests.end() ? nullptr : &*found;
}

void TaskLayer::onGetRewardBtnClick(int questId) {
    theAudioMgr->playClick();
    const auto* quest = questOf(questId);
    if (!quest || !canClaim(*quest))
        return;
    showWaitingLayer(true);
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

void TaskLayer::showRewardLayer(const TaskRewardAnswer& answer, const QuestRecord* claimed) {
    RewardList rewards;
    for (const auto& item : answer.Items) {
        const int itemId = item.ItemId.value_or(0);
        rewardConfig(rewards, item.ItemCount.value_or(0), itemPicture(itemId), itemName(itemId));
    }
    if (answer.Items.empty()) {
        rewards = claimRewards(answer);
        // A claim that names no count is shown with the package's own first reward, never as "/0".
        if (rewards.empty() && claimed && claimed->Package && !claimed->Package->PackageItem.empty()) {
            const auto look = packageLookOf(claimed->Package->PackageItem.front());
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
    const auto url = quest ? goUrlOf(*quest) : std::nullopt;
    if (!url)
        return;
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_GOTO_PLAY_BTN_CLICKED,
                              {{"QuestId", std::to_string(questId)}}, kScreenLabel);
    theVqClientLogic->processAppUrl(*url);
    // The dialog goes at once; its pop-up entry waits at the head of the queue for the hall's next run.
    theHallEventMgr->removeUiHandler(*this);
    showWaitingLayer(false);
    removeFromParent();
}

void TaskLayer::onGotoSigninBtnClick() {
    theAudioMgr->playClick();
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_SIGNIN, kScreenLabel);
    openSignIn();
    handleCloseCallBack();
}

void TaskLayer::onGetReliefBtnClick() {
    theAudioMgr->playClick();
    if (offerMobileBindingForRelief([this] { handleCloseCallBack(); }))
        return;
    openRelief();
    handleCloseCallBack();
}

} // namespace veruvu
