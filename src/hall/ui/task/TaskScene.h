#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/ApiAnswer.h"
#include "hall/core/EngagementAnswers.h"

#include <map>

namespace veruvu {

class ActivePointPanel;
class Button;
class ListView;

/// The hall's task page: the player's tasks in categories chosen with tabs, claims of finished tasks and
/// go buttons to where unfinished ones are done. One category also lists the sign-in and relief rows; the
/// activity-point category shows the activity-point panel above its list.
class TaskScene final : public SceneBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/task_full_layer";
    static constexpr int kActivityCategory = 1;
    static constexpr int kSignInCategory = 2;

    TaskScene();
    ~TaskScene() override;

    /// Claims the reward of a task, box or gift; `widget` is what turns claimed when the answer comes.
    void onGetRewardBtnClick(Node& widget, const QuestRecord& quest);

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;

    void loadUI();
    void subscribe();
    void onTypeListItemClicked(Button& tab, int categoryId);
    void onTaskInfoUpdate(const ApiAnswer<QuestList>& answer, std::optional<int> categoryId);
    void fillCategory(int categoryId);
    ListView& listOf(int categoryId) const;
    void setTaskListInfo(ListView& list, const QuestList& quests);
    void setTaskListItem(Node& row, const QuestRecord& quest);
    void insertSignInAndReliefItem(ListView& list);
    void insertSigninItem(ListView& list);
    void insertReliefWealthItem(ListView& list);
    Node& newRow(ListView& list, bool onTop);
    void onGotoSigninBtnClick();
    void onGetReliefBtnClick();
    void onGotoFinishBtnClick(const QuestRecord& quest);
    void handleTaskReward(const ApiAnswer<TaskRewardAnswer>& answer, const TaskRewardContext& context);
    void keepClaimed(int questId);
    void showWaiting(bool shown);

    ListView* _tabs = nullptr;
    Node* _activePanel = nullptr;
    Node* _normalPanel = nullptr;
    ListView* _activeList = nullptr;
    ListView* _normalList = nullptr;
    std::shared_ptr<Node> _tabTemplate;
    std::shared_ptr<Node> _rowTemplate;
    Button* _selectedTab = nullptr;
    std::optional<int> _selectedCategory;
    std::optional<int> _awaited;
    /// The list that the sign-in row goes to when its record comes.
    ListView* _signInWaiting = nullptr;
    /// What each claim in flight turns claimed, by task.
    std::map<int, std::weak_ptr<Node>> _claiming;
    std::unique_ptr<ActivePointPanel> _activity;
    bool _waitingShown = false;
};

} // namespace veruvu
