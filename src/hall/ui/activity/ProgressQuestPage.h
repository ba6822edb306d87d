#pragma once

#include "base/Json.h"
#include "engine/scene/Node.h"
#include "hall/config/ConfigRecords.h"
#include "hall/core/EngagementAnswers.h"
#include "hall/ui/activity/ProgressQuestRules.h"

namespace veruvu {

class Button;
class Label;
class ListView;
class LoadingBar;

/// The progress-quest page of an activity: a bar cut into one segment per quest with a treasure box at the
/// end of each, the rewards of the selected box, and one button that claims the box or goes to play. It
/// sends its own two requests and hears their answers itself, as long as it is shown.
class ProgressQuestPage final : public Node {
public:
    static constexpr std::string_view kLayout = "activities/uibehave_3/activity_rule_3";

    explicit ProgressQuestPage(ActivityEntry entry) : _entry(std::move(entry)) {}

    /// Lets go of the box template and stops hearing answers; later calls do nothing.
    void onClose();

private:
    struct Box {
        Button* widget = nullptr;
        /// The quest, its `Rewarded` changed by this page's claims.
        QuestRecord quest;
    };

    void onCreate() override;
    void onExit() override;
    TouchClaim onTouchBegan(const Touch&) override { return TouchClaim::Share; }
    void onTouchEnded(const Touch& touch) override;

    void layOutHeading();
    void placeHeadingRow();
    void requestGetActivity();
    void requestPostActivity(int box);
    void handleGetTeskList(bool ok, const std::optional<Json>& data);
    void handleGetRewardCallback(int box, bool ok, const std::optional<Json>& data);
    void setProcessPercent(Amount score);
    void formatProcessBarBtn();
    void onProcessBtnClicked(int box);
    void setUpActionButton(int box);
    void onGetRewardBtnClicked(int box);
    void onGotoPlayBtnClicked();
    void showRewardLayer(const ActivityRewardAnswer& answer);
    bool hears() const { return !_closed && isRunning(); }
    std::string apiUrl() const;

    ActivityEntry _entry;
    int _gameId = 0;
    Node* _ui = nullptr;
    Node* _help = nullptr;
    LoadingBar* _bar = nullptr;
    ListView* _rewards = nullptr;
    Button* _action = nullptr;
    Label* _progress = nullptr;
    std::shared_ptr<Node> _boxTemplate;
    std::vector<Box> _boxes;
    /// From 1; 0 while none is.
    int _selected = 0;
    bool _closed = false;
};

} // namespace veruvu
