#pragma once

#include "engine/scene/Node.h"
#include "hall/core/ApiAnswer.h"
#include "hall/core/EngagementAnswers.h"

#include <array>
#include <vector>

namespace veruvu {

class Button;
class Label;
class LoadingBar;
class TaskScene;

/// The share of the bar, in percent, that `score` points fill: one equal segment per daily target, each
/// filled in proportion to the points between the target before it and its own.
double activePercent(Amount score, const std::vector<Amount>& sortedTargets);

/// The activity-point panel of the task centre: today's points on a bar with one box per daily
/// activity-point task, the two weekly boxes, and the new-player gift. Every box is claimed through the
/// page's claim.
class ActivePointPanel {
public:
    static constexpr double kTickSeconds = 0.05;
    static constexpr int kBoxAnimationTag = 72;

    ActivePointPanel(TaskScene& page, Node& ui);

    /// Draws from the held records without animation, or asks for them.
    void drawFromCacheOrRequest();
    void requestGift();
    void handleTaskActive();
    void handleTaskGift(const ApiAnswer<QuestRecord>& answer);
    void onUserUpdate();
    void showToday();
    /// A claim of that task succeeded; `widget` is the box or gift that asked.
    void onClaimed(int questId, Node& widget);
    void release();

private:
    struct Box {
        Node* widget = nullptr;
        QuestRecord quest;
    };

    void setActiveProcessBar(bool animate);
    void formatProcessBarBtn(const std::vector<QuestRecord>& daily);
    void updateActiveProcess(bool animate);
    void startPlayProcessAni(double target);
    void setBoxRewardList(Node& widget, const QuestRecord& quest);
    void formatBottomWeeklyActiveBtn(const std::vector<QuestRecord>& weekly);
    static void showTooltipWhileTouched(Node& widget, Node& holder);

    TaskScene& _page;
    Node& _panel;
    LoadingBar& _bar;
    Label& _today;
    Label& _week;
    Node& _gift;
    std::string _giftText;
    std::shared_ptr<Node> _boxTemplate;
    std::vector<Box> _boxes;
    std::array<Button*, 2> _weeklyBoxes{};
    std::array<Node*, 2> _weeklyLights{};
};

} // namespace veruvu
