/*
 * Splits the held task records into daily and weekly quests, then draws the daily boxes, the
 * filling of the bar and the weekly boxes, in that order. The order matters because
 * updateActiveProcess reads its targets from _boxes, which formatProcessBarBtn has just rebuilt.
 * The box template taken from the layout in the constructor is both the source of the daily boxes
 * and the measure for the tooltips. Once release has dropped it, setActiveProcessBar draws
 * nothing.
 */
#include "hall/ui/task/ActivePointPanel.h"

#include "base/Text.h"
#include "engine/graphics/Textures.h"
#include "engine/layout/Layout.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/task/RewardLine.h"
#include "hall/ui/task/TaskScene.h"
#include "host/Myself.h"

#include <cmath>

namespace veruvu {

namespace {

using ServiceString::UpdateDefine::UserField;

// The values of TimeLimitType that are drawn here; a record with another value is in neither
// group.
constexpr int kDaily = 1;
constexpr int kWeekly = 2;
constexpr int kBarAnimationTag = 71;
constexpr std::string_view kReached = "images/TaskFull3/active_task/point.png";
/// How much wider than its widest line a tooltip is.
constexpr double kTipPadding = 50;
/// The tooltip's margin around its list, top and bottom together.
constexpr double kTipFrame = 13.6;

/// A claimable daily box hops, shakes three times, and rests.
Action claimableHop() {
    // The jump has no offset, so the box hops four times in place, and the turns of 10 and -10
    // cancel out, leaving it upright. A cycle takes 1 + 3 * 0.4 + 2 = 4.2 seconds.
    return act::forever(act::sequence(
        {act::jumpBy(1, {0, 0}, 10, 4),
         act::repeat(act::sequence({act::rotateBy(0.2, 10), act::rotateBy(0.2, -10)}), 3), act::delay(2)}));
}

std::vector<QuestRecord> byTarget(const QuestList& quests, int timeLimit) {
    std::vector<QuestRecord> chosen;
    std::ranges::copy_if(quests, std::back_inserter(chosen),
                         [&](const QuestRecord& quest) { return quest.TimeLimitType == timeLimit; });
    // The stable sort keeps quests of equal target in the order of the records, so their boxes do
    // not swap places between redraws.
    std::ranges::stable_sort(chosen, {}, [](const QuestRecord& quest) { return targetOf(quest); });
    return chosen;
}

// Each picture is checked by itself; a box for which one is missing keeps the template's look for
// that state.
void loadIfExists(Button& button, const std::string& normal, const std::string& disabled) {
    if (theResources->exists(normal))
        button.loadTextureNormal(normal);
    if (theResources->exists(disabled))
        button.setDisabledLook(theTextures->get(disabled));
}

} // namespace

double activePercent(Amount score, const std::vector<Amount>& sortedTargets) {
    if (sortedTargets.empty())
        return 0;
    // With targets 20, 50 and 100 a segment is 33.3 percent. A score of 35 fills the first segment
    // and (35 - 20) / (50 - 20) = half of the second, which makes 50 percent.
    const double segment = 100.0 / static_cast<double>(sortedTargets.size());
    double percent = 0;
    Amount previous = 0;
    for (const Amount target : sortedTargets) {
        if (score >= target) {
            percent += segment;
            previous = target;
            continue;
        }
        // Guards the division: the gap is not positive when, for example, a first target of 0
        // meets a negative score.
        if (target > previous)
            percent +=
                static_cast<double>(score - previous) / static_cast<double>(target - previous) * segment;
        break;
    }
    // A negative score gives a negative share, and adding up rounded segments may go slightly past
    // 100.
    return std::clamp(percent, 0.0, 100.0);
}

ActivePointPanel::ActivePointPanel(TaskScene& page, Node& ui)
    : _page(page), _panel(ui.find("active_task_panel")), _bar(_panel.find<LoadingBar>("active_process")),
      _today(_panel.find<Label>("active_count_today")), _week(_panel.find<Label>("active_point")),
      _gift(ui.find("new_player_reward_img")) {
    _bar.setPercent(0);
    auto& point = _bar.find("process_point");
    // The point is cloned before it leaves the bar, so the bar later holds just the boxes drawn
    // from records.
    _boxTemplate = point.clone();
    point.removeFromParent();
    for (int index = 0; index < 2; ++index) {
        _weeklyBoxes[index] = &_panel.find<Button>(fmt::format("week_reward_box_{}", index + 1));
        _weeklyLights[index] = &_panel.find(fmt::format("week_reward_light_{}", index + 1));
    }
    // Read before the first fill, while the text still has its placeholders.
    _giftText = _gift.find<Label>("point_text").text();
    _gift.setVisible(false);
}

void ActivePointPanel::release() {
    _boxTemplate.reset();
}

void ActivePointPanel::showToday() {
    _today.setText(std::to_string(theMyself->GetActiveScore()));
}

void ActivePointPanel::drawFromCacheOrRequest() {
    const auto& held = theHallDataMgr->activeTaskInfo;
    // An empty list counts as not held, and is asked for again.
    if (held && !held->empty())
        return setActiveProcessBar(false);
    theVqApiRequest->requestActiveTaskInfo();
}

void ActivePointPanel::requestGift() {
    // The gift stays hidden until handleTaskGift shows it; without a configured task id nothing is
    // asked for and it remains so.
    _gift.setVisible(false);
    const auto& gift = theConfigMgr->taskGift();
    if (gift && gift->taskId != 0)
        theVqApiRequest->requestGiftTaskInfo(gift->taskId);
}

void ActivePointPanel::handleTaskActive() {
    setActiveProcessBar(true);
}

void ActivePointPanel::setActiveProcessBar(bool animate) {
    const auto& held = theHallDataMgr->activeTaskInfo;
    if (!held || held->empty() || !_boxTemplate)
        return;
    formatProcessBarBtn(byTarget(*held, kDaily));
    updateActiveProcess(animate);
    formatBottomWeeklyActiveBtn(byTarget(*held, kWeekly));
}

void ActivePointPanel::formatProcessBarBtn(const std::vector<QuestRecord>& daily) {
    // _boxes keeps plain pointers to the bar's children, so the two are emptied together.
    _bar.removeAllChildren();
    _boxes.clear();
    const auto count = static_cast<int>(daily.size());
    _bar.setVisible(count > 0);
    for (int index = 0; index < count; ++index) {
        const auto& quest = daily[index];
        auto container = _boxTemplate->clone<Button>();
        container->setName(fmt::format("process_point_{}", index + 1));
        auto& box = container->find<Button>("box");
        // The pictures are numbered from 1 by the box's place in target order, not by quest id.
        loadIfExists(box, fmt::format("task/box/d{}.2.png", index + 1),
                     fmt::format("task/box/d{}.1.png", index + 1));
        auto& light = container->find("light");
        light.setVisible(false);
        const auto state = rowStateOf(quest);
        if (state != QuestRowState::InProgress)
            container->loadTextureNormal(kReached);
        box.setEnabled(state != QuestRowState::Rewarded);
        if (state == QuestRowState::Claimable) {
            light.setVisible(true);
            box.runWhileSeen(claimableHop(), kBoxAnimationTag);
            // The container owns the box and the box owns this handler, so a shared pointer here
            // would keep the container alive for good; a plain one does not.
            box.onTap([this, widget = container.get(), quest] { _page.onGetRewardBtnClick(*widget, quest); });
        }
        setBoxRewardList(*container, quest);
        showTooltipWhileTouched(box, *container);
        container->find<Label>("acitive_process_num").setText(std::to_string(targetOf(quest)));
        // Spread along the bar at even steps, however wide the window makes it.
        container->setY(_boxTemplate->position().y);
        // Four boxes stand at 25, 50, 75 and 100 percent. These are the segment ends of
        // activePercent, so the filling reaches a box just when its target is met.
        container->setPlacement({.horizontal = {.position = Length{.share = (index + 1.0) / count}}});
        _bar.addChild(container);
        _boxes.push_back({container.get(), quest});
    }
}

void ActivePointPanel::updateActiveProcess(bool animate) {
    if (_boxes.empty())
        return;
    std::vector<Amount> targets;
    for (const auto& box : _boxes)
        targets.push_back(targetOf(box.quest));
    const double percent = activePercent(theMyself->GetActiveScore(), targets);
    if (!animate)
        return _bar.setPercent(percent);
    startPlayProcessAni(percent);
}

void ActivePointPanel::startPlayProcessAni(double target) {
    // An earlier run is stopped first, or two of them would move the bar at once.
    _bar.stopActionByTag(kBarAnimationTag);
    const int ticks = static_cast<int>(std::floor(std::abs(target - _bar.percent())));
    if (ticks == 0)
        return;
    // The count sits behind a shared pointer, so that copies of the step go on with the same
    // count.
    auto done = std::make_shared<int>(0);
    auto step = [this, target, ticks, done] {
        const double now = _bar.percent();
        // The last tick sets the exact target, which whole steps would miss: from 30 to 72.4 there
        // are 42 ticks, of which 41 lead to 71 and the last jumps to 72.4, after 2.1 seconds.
        if (++*done == ticks || std::abs(target - now) < ActivePointPanel::kTickSeconds)
            return _bar.setPercent(target);
        _bar.setPercent(now + (target > now ? 1 : -1));
    };
    _bar.runAction(act::repeat(act::sequence({act::delay(kTickSeconds), act::call(step)}), ticks),
                   kBarAnimationTag);
}

void ActivePointPanel::setBoxRewardList(Node& widget, const QuestRecord& quest) {
    auto& tip = widget.find("reward");
    auto& list = tip.find<ListView>("box_reward_list");
    // Every tooltip is sized from the layout's, so that one drawn again keeps its height.
    auto& layoutTip = _boxTemplate->find("reward");
    auto& layoutList = layoutTip.find<ListView>("box_reward_list");
    // The template's list must hold at least one line; it is copied for each row and is also the
    // least width of the tooltip.
    const auto& line = *layoutList.children().front();
    list.setScrollBarEnabled(false);
    const auto& items = quest.Package ? quest.Package->PackageItem : std::vector<QuestPackageItem>{};
    fillRewardLines(list, line, items, kTipPadding);
    double width = line.size().width;
    for (const auto& drawn : list.children())
        width = std::max(width, drawn->size().width);
    // The frame keeps its margins beside the widest row.
    const double sides = layoutTip.size().width - layoutList.size().width;
    const auto rows = static_cast<double>(list.children().size());
    // Only the part inside the frame grows with the rows: a layout tooltip 53.6 high has 40 per
    // row, so three rows give 133.6. Without rows just the frame's 13.6 is left.
    tip.setSize({width + sides, (layoutTip.size().height - kTipFrame) * rows + kTipFrame});
    list.setSize({list.size().width, rows * layoutList.size().height});
    tip.setVisible(false);
}

void ActivePointPanel::showTooltipWhileTouched(Node& widget, Node& holder) {
    auto* touched = dynamic_cast<Widget*>(&widget);
    if (!touched)
        return;
    // The holder is captured by reference and must live as long as the touched widget; here it is
    // that widget itself or the container around it. A touch phase other than Began hides the
    // tooltip.
    touched->onTouch([&holder](TouchPhase phase, const Touch&) {
        auto& tip = holder.find("reward");
        const bool hasLines = !tip.find("box_reward_list").children().empty();
        tip.setVisible(phase == TouchPhase::Began && hasLines);
    });
}

void ActivePointPanel::onUserUpdate() {
    // If both scores change at once just this branch runs, and the weekly number is set when the
    // weekly boxes are next drawn.
    if (theMyself->IsFieldUpdate(UserField::USER_FIELD_ACTIVE_SCORE)) {
        showToday();
        theVqApiRequest->requestActiveTaskInfo();
    } else if (theMyself->IsFieldUpdate(UserField::USER_FIELD_ACTIVE_SCORE_WEEKLY)) {
        _week.setText(std::to_string(theMyself->GetWeeklyActiveScore()));
    }
}

} // namespace veruvu
