#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/ApiAnswer.h"
#include "hall/core/EngagementAnswers.h"
#include "hall/ui/task/PanelWaiting.h"

namespace veruvu {

class Button;
class ListView;

/// The compact task dialog of the daily pop-ups: every task in one list, with the sign-in and relief rows,
/// claim buttons and go buttons. It keeps the list it was answered and its own waiting indicator.
class TaskLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/task_layer";

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    /// The normal close: the shrink-out, then the next daily pop-up.
    void handleCloseCallBack();
    void iniUI(const ApiAnswer<QuestList>& answer);
    void updateQuestInfo();
    void insertUncompleteItem(const QuestRecord& quest, int position);
    void insertCompleteItem(const QuestRecord& quest, int position);
    void insertSigninItem(int position);
    void insertReliefWealthItem(int position);
    void onGetRewardBtnClick(int questId);
    void handleQuestReward(const ApiAnswer<TaskRewardAnswer>& answer);
    void onGotoPlayBtnClick(int questId);
    void onGotoSigninBtnClick();
    void onGetReliefBtnClick();
    void showWaitingLayer(bool shown);
    void showRewardLayer(const TaskRewardAnswer& answer, const QuestRecord* claimed);

    Node& newRow(bool open, int position);
    void fillTask(Node& row, const QuestRecord& quest);
    static void setBar(Node& row, double share);
    const QuestRecord* questOf(int questId) const;

    Node* _panel = nullptr;
    ListView* _list = nullptr;
    Node* _completeTemplate = nullptr;
    std::shared_ptr<Node> _openTemplate;
    QuestList _quests;
    std::optional<int> _claimed;
    int _taskCount = 0;
    PanelWaiting _waiting;
    bool _closing = false;
};

} // namespace veruvu
