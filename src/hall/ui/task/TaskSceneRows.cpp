/*
 * Draws the rows of the task page's lists, each cloned from _rowTemplate and filled from a quest,
 * the sign-in record or the relief record. setTaskListInfo empties a list and rebuilds its quest
 * rows, after which fillCategory may have insertSignInAndReliefItem add the two special rows. The
 * sign-in row may come later than the rest: without a cached record, the list is remembered in
 * _signInWaiting and the row is inserted when EVENT_SIGNININFO arrives.
 */
#include "base/Text.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/task/RewardLine.h"
#include "hall/ui/task/TaskScene.h"
#include "host/AppShell.h"
#include "host/Myself.h"

// The rows of the task centre's lists: the tasks, and the sign-in and relief rows of one category.

namespace veruvu {

namespace {

using HallConstants::SwitchOption;

constexpr std::string_view kClaimButton = "images/TaskFull3/task_list/get_reward_btn.png";
constexpr std::string_view kGoButton = "images/TaskFull3/task_list/goto_btn.png";
constexpr std::string_view kDefaultPicture = "images/Package3/default.png";

} // namespace

void TaskScene::setTaskListInfo(ListView& list, const QuestList& quests) {
    list.removeAllChildren();
    // taskRowOrder yields indexes into quests, so the rows are ordered without changing the cached
    // list.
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
    // Progress and target are separate labels: 3 of 5 is written as "3" and "/5".
    row.find<Label>("sum_count").setText(fmt::format("/{}", targetOf(quest)));
    row.find<Label>("finish_cont").setText(std::to_string(progressOf(quest)));
    auto& rewards = row.find<ListView>("reward_list");
    const auto line = takeLineTemplate(rewards);
    const auto& items = quest.Package ? quest.Package->PackageItem : std::vector<QuestPackageItem>{};
    const auto drawn = line ? fillRewardLines(rewards, *line, items) : std::vector<PackageLook>{};
    // The quest's own logo comes first, then the default picture for a package of several items,
    // then the picture of a single drawn item. With none of these the template's picture stays, as
    // when a quest has no logo and no package.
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
        // The quest is captured by value, because the list passed in may be a temporary that ends
        // with fillCategory. The row can be captured by reference, since the button is its child.
        button.onTap([this, &row, quest] { onGetRewardBtnClick(row, quest); });
    } else if (state == QuestRowState::InProgress) {
        button.loadTextureNormal(kGoButton);
        button.onTap([this, quest] { onGotoFinishBtnClick(quest); });
    }
}

Node& TaskScene::newRow(ListView& list, bool onTop) {
    return list.insertItem(_rowTemplate->clone(), onTop ? 0 : list.itemCount());
}

// Rows put on top push down those already there. With the sign-in record cached and both rows
// open, relief ends up above sign-in; if the record is still awaited, the sign-in row arrives last
// and takes the top.
void TaskScene::insertSignInAndReliefItem(ListView& list) {
    if (!theHostConfig->HasSwitchOption(SwitchOption::SWITCH_OPT_SIGN_HIDE)) {
        if (!theHallDataMgr->signInInfo) {
            showWaiting(true);
            // Set before the request goes out, so that the answer finds the list to insert into.
            _signInWaiting = &list;
            theVqApiRequest->requestSignInInfo();
        } else {
            insertSigninItem(list);
        }
    }
    if (!theHostConfig->HasSwitchOption(SwitchOption::SWITCH_OPT_RELIEF_WEALTH_HIDE))
        insertReliefWealthItem(list);
}

// Serves both the cached record and the late answer, and lowers the indicator raised for the
// latter. If there is still no record, the player counts as not signed in today and the row offers
// the go button.
void TaskScene::insertSigninItem(ListView& list) {
    showWaiting(false);
    const bool signedToday = theHallDataMgr->signInInfo && isSignedToday(*theHallDataMgr->signInInfo);
    // A row with something left to do goes to the top, a finished one to the bottom.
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

// Adds no row until the relief record is known. Missing counts are read as 0, which shows the row
// as finished.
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
    // The record counts what is left, the row what is used: a total of 3 with 1 left reads "2" and
    // "/3".
    row.find<Label>("finish_cont").setText(std::to_string(total - left));
    auto& rewards = row.find<ListView>("reward_list");
    if (const auto line = takeLineTemplate(rewards))
        fillRewardLines(rewards, *line, {{.PackageType = 0, .Param1 = wealth, .Param2 = {}, .Name = ""}});
    auto& button = row.find<Button>("task_btn");
    row.find("finish_img").setVisible(left <= 0);
    button.setVisible(left > 0);
    // The button can be visible yet disabled: claims are left, but the player's wealth and bank
    // together with the record do not pass the check.
    button.setEnabled(isPoorEnoughForRelief(*relief, theMyself->GetWealth(), theHallDataMgr->BankWealth));
    button.onTap([this] { onGetReliefBtnClick(); });
}

} // namespace veruvu
