/*
 * Builds the rows of the task list by cloning one of two patterns, one for open and one for
 * finished entries, and filling in the clone's named children. Task rows get their texts, picture
 * and amount from the quest record, while the sign-in and relief rows read records held by
 * theHallDataMgr. The patterns must have been set up in onCreate before a row is made. The
 * button's name and tag matter beyond drawing, since the claim answer finds its row by them.
 * Button taps lead back to the dialog's click methods.
 */
#include "base/Text.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/task/TaskLayer.h"
#include "hall/ui/task/TaskRules.h"
#include "host/Myself.h"

#include <fmt/core.h>

// The rows of the daily task dialog: open and finished tasks, and the sign-in and relief rows.

namespace veruvu {

namespace {

constexpr std::string_view kClaimButton = "images/Common3/btn_3.png";
constexpr std::string_view kGoButton = "images/Common3/btn_4.png";
constexpr std::string_view kClaimText = "images/Task3/get_text.png";
constexpr std::string_view kGoText = "images/Task3/goto_text.png";
constexpr std::string_view kOwnBackground = "images/Task3/item_bg2.png";

} // namespace

// The position is clamped to the present length, so a position past the end appends: 7 in a list
// of 3 becomes 3. The clone is shown explicitly, so it does not depend on whether its pattern is
// visible. A finished row has nothing to tap, hence its hidden button.
Node& TaskLayer::newRow(bool open, int position) {
    auto row = open ? _openTemplate->clone() : _completeTemplate->clone();
    row->setName(open ? "quest_item" : "quest_item_complete");
    row->setVisible(true);
    if (!open)
        row->find("item_get_reward").setVisible(false);
    return _list->insertItem(row, std::clamp(position, 0, _list->itemCount()));
}

// The fill is measured against the track, not against its own former width, so repeated calls do
// not add up. A track 200 wide with a share of 0.25 gives a bar of 50. At 0 the bar is hidden
// instead of being drawn with no width.
void TaskLayer::setBar(Node& row, double share) {
    auto& track = row.find("process_bg");
    auto& bar = track.find("process");
    bar.setSize({track.size().width * share, bar.size().height});
    bar.setVisible(share > 0);
}

// Shared by open and finished rows. A package of 10 diamonds, 5 activity points and 200 coins
// shows the coin picture and 200, because later items overwrite earlier ones and points are
// skipped. With points alone no amount is set and the amount's background is hidden.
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
    // The quest's own logo wins over the package picture, but only if the resource exists; with
    // neither, the picture of the layout stays.
    if (!quest.Logo.empty() && theResources->exists(quest.Logo))
        shownPicture = quest.Logo;
    if (shownPicture)
        picture.loadTexture(*shownPicture);
    row.find("item_info_bg").setVisible(shownAmount.value_or(0) > 0);
    if (shownAmount)
        amount.setText(std::to_string(*shownAmount));
    // handleQuestReward compares this tag with the claimed id, so it must be the same id that the
    // tap passes on.
    row.find("item_get_reward").setTag(quest.QuestId.value_or(0));
}

void TaskLayer::insertUncompleteItem(const QuestRecord& quest, int position) {
    auto& row = newRow(true, position);
    fillTask(row, quest);
    setBar(row, filledShare(progressOf(quest), targetOf(quest)));
    auto& button = row.find<Button>("item_get_reward");
    // The taps capture the id by value and not the record, because _quests can be replaced while
    // the row is still there.
    const int questId = quest.QuestId.value_or(0);
    const bool claimable = rowStateOf(quest) == QuestRowState::Claimable;
    button.loadTextureNormal(claimable ? kClaimButton : kGoButton);
    button.find<ImageView>("text").loadTexture(claimable ? kClaimText : kGoText);
    // One button serves both uses, so picture, caption and tap must be chosen by the same
    // condition. For a quest without a link the go tap ends in onGotoPlayBtnClick without doing
    // anything.
    if (claimable)
        button.onTap([this, questId] { onGetRewardBtnClick(questId); });
    else
        button.onTap([this, questId] { onGotoPlayBtnClick(questId); });
}

void TaskLayer::insertCompleteItem(const QuestRecord& quest, int position) {
    auto& row = newRow(false, position);
    fillTask(row, quest);
    // A rewarded task gets a full bar whatever its counts say, while the numbers still show the
    // recorded progress.
    setBar(row, 1);
}

// Reached from the list drawing and from the sign-in answer. The waiting indicator is taken down
// first, even when closing. A missing record counts as not signed, so a failed request still gives
// a row with a go button.
void TaskLayer::insertSigninItem(int position) {
    showWaitingLayer(false);
    if (_closing)
        return;
    const bool signedToday = theHallDataMgr->signInInfo && isSignedToday(*theHallDataMgr->signInInfo);
    // The position passed in holds for a signed row only; an unsigned one goes to the top, above
    // the claimable tasks.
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
    // The new name keeps this button out of the search for "item_get_reward" after a claim.
    button.setName("signin_btn_go");
    button.loadTextureNormal(kGoButton);
    button.find<ImageView>("text").loadTexture(kGoText);
    button.onTap([this] { onGotoSigninBtnClick(); });
}

// CurrentCount is used as the claims left, so progress is the total minus it. With a total of 3
// and 1 left the row reads 2/3 and the bar is two thirds full; with 0 left it becomes a finished
// row at 3/3. Without a relief record there is no row.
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
    // Decided once from the balances at drawing time; a later change of balance does not reach the
    // button until the row is built again.
    button.setEnabled(isPoorEnoughForRelief(*relief, theMyself->GetWealth(), theHallDataMgr->BankWealth));
    button.onTap([this] { onGetReliefBtnClick(); });
}

} // namespace veruvu
