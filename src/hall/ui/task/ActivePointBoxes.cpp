/*
 * Draws the weekly boxes and the gift from quest records, with rowStateOf deciding both the look
 * and whether a tap is wired. A tap passes the widget and its quest to the page's
 * onGetRewardBtnClick, and onClaimed later uses the widget to tell which box to change. The
 * tooltips come from the same two helpers that serve the daily boxes.
 */
#include "base/Text.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/task/ActivePointPanel.h"
#include "hall/ui/task/TaskRules.h"
#include "hall/ui/task/TaskScene.h"
#include "host/Myself.h"

// The weekly boxes and the new-player gift of the activity-point panel, and how a claim changes a box.

namespace veruvu {

namespace {

constexpr std::string_view kCanGet = "images/TaskFull3/active_task/can_get_reward.png";
constexpr std::string_view kGotten = "images/TaskFull3/active_task/gettd_reward.png";

/// A claimable weekly box beats three times, and rests.
Action claimablePulse() {
    // One beat lasts 0.168 + 0.048 + 0.024 = 0.24 seconds and ends at scale 1, so the next starts
    // from the same size; a whole cycle is 0.72 seconds of beating and 1 of rest.
    const auto beat =
        act::sequence({act::scaleTo(0.168, 1.04), act::scaleTo(0.048, 0.98), act::scaleTo(0.024, 1)});
    return act::forever(act::sequence({act::repeat(beat, 3), act::delay(1)}));
}

} // namespace

void ActivePointPanel::formatBottomWeeklyActiveBtn(const std::vector<QuestRecord>& weekly) {
    _week.setText(std::to_string(theMyself->GetWeeklyActiveScore()));
    // Both boxes are hidden first, so with a single weekly quest the second box stays out of
    // sight.
    for (int index = 0; index < 2; ++index) {
        _weeklyBoxes[index]->setVisible(false);
        _weeklyLights[index]->setVisible(false);
    }
    // The quests arrive sorted by target, so the first box gets the lowest one; quests after the
    // second are not drawn.
    for (std::size_t index = 0; index < std::min<std::size_t>(weekly.size(), 2); ++index) {
        const auto& quest = weekly[index];
        auto& box = *_weeklyBoxes[index];
        auto& light = *_weeklyLights[index];
        auto& count = box.find<Label>("count");
        auto& text = box.find<ImageView>("text");
        // A redraw may catch the pulse in mid-beat, so it is stopped before the scale is reset.
        // The old tap handler goes too, since it holds a copy of the quest drawn before.
        box.stopActionByTag(kBoxAnimationTag);
        box.setScale(1);
        box.setVisible(true);
        box.onTap({});
        count.setText(std::to_string(targetOf(quest)));
        const auto state = rowStateOf(quest);
        count.setVisible(state == QuestRowState::InProgress);
        light.setVisible(state == QuestRowState::Claimable);
        box.setEnabled(state != QuestRowState::Rewarded);
        // A box in progress shows its target alone; "can get" is for a box that can be claimed.
        text.setVisible(state != QuestRowState::InProgress);
        text.loadTexture(state == QuestRowState::Rewarded ? kGotten : kCanGet);
        if (state == QuestRowState::Claimable) {
            box.runWhileSeen(claimablePulse(), kBoxAnimationTag);
            // The quest is captured by value because the vector it comes from is a temporary of
            // setActiveProcessBar.
            box.onTap([this, &box, quest] { _page.onGetRewardBtnClick(box, quest); });
        }
        setBoxRewardList(box, quest);
        showTooltipWhileTouched(box, box);
    }
}

void ActivePointPanel::onClaimed(int questId, Node& widget) {
    // Daily boxes are told apart by their child button: their taps pass the container, not the
    // button itself.
    if (auto* box = dynamic_cast<Button*>(widget.childByName("box"))) {
        box->stopAllActions();
        box->setEnabled(false);
        widget.find("light").setVisible(false);
        return;
    }
    for (int index = 0; index < 2; ++index) {
        if (&widget != _weeklyBoxes[index])
            continue;
        auto& box = *_weeklyBoxes[index];
        box.setScale(1);
        box.setEnabled(false);
        box.onTap({});
        box.find("count").setVisible(false);
        auto& text = box.find<ImageView>("text");
        text.setVisible(true);
        text.loadTexture(kGotten);
        _weeklyLights[index]->setVisible(false);
        return;
    }
    // The gift is given once; a given gift is not shown.
    const auto& gift = theHallDataMgr->giftTaskInfo;
    // Either the widget or the task id is enough to recognise the gift.
    if (&widget == &_gift || (gift && gift->QuestId == questId))
        _gift.setVisible(false);
}

void ActivePointPanel::handleTaskGift(const ApiAnswer<QuestRecord>& answer) {
    if (!answer.succeeded())
        return;
    const auto& quest = *answer.data;
    const auto state = rowStateOf(quest);
    // A gift already given stays hidden, as requestGift left it.
    if (state == QuestRowState::Rewarded)
        return;
    // The reference cast throws std::bad_cast if the gift node is no Widget, whereas the picture
    // below is changed only if the node is an ImageView.
    auto& picture = dynamic_cast<Widget&>(_gift);
    picture.setTouchEnabled(true);
    const bool claimable = state == QuestRowState::Claimable;
    _gift.find("get_text").setVisible(claimable);
    _gift.find("point_text").setVisible(!claimable);
    _gift.find("Text_2").setVisible(!claimable);
    picture.onTap({});
    if (claimable)
        picture.onTap([this, quest] { _page.onGetRewardBtnClick(_gift, quest); });
    setBoxRewardList(_gift, quest);
    showTooltipWhileTouched(_gift, _gift);
    _gift.setVisible(true);
    const auto& config = theConfigMgr->taskGift();
    if (auto* image = dynamic_cast<ImageView*>(&_gift);
        image && config && theResources->exists(config->taskImg))
        image->loadTexture(config->taskImg);
    // Filled from the kept layout text and not from the label, whose placeholders are gone after
    // the first drawing. Progress 30 of 100 puts 30 for $point$ and 100 for $sumpoint$.
    _gift.find<Label>("point_text")
        .setText(fill(_giftText, {{"$point$", std::to_string(progressOf(quest))},
                                  {"$sumpoint$", std::to_string(targetOf(quest))}}));
}

} // namespace veruvu
