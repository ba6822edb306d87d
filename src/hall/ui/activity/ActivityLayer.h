#pragma once

#include "hall/common/DialogBase.h"

#include <map>

namespace veruvu {

class Button;
class ListView;

/// Where the activity centre was opened: from the daily pop-ups or by the plug-in bar's button. The two
/// differ only in the events they send.
enum class ActivityVariant { Hall, Plugin };

/// The activity centre: one tab per activity on offer, and the page of the selected one. A page is built
/// the first time its tab is shown and kept, hidden, while the dialog lives.
class ActivityLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/activity_layer";
    static constexpr std::string_view kPopupName = "activity";

    explicit ActivityLayer(ActivityVariant variant = ActivityVariant::Hall) : _variant(variant) {}

    /// Builds the tabs of the activities that this channel lists today, and shows the first one's page.
    void reloadActivityList();
    void onActivityBtnClick(Button& tab);
    void showActivityLayer(int activityId);

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void addTab(int activityId, std::string_view caption);
    static void setTabSelected(Button& tab, bool selected);

    ActivityVariant _variant;
    Node* _panel = nullptr;
    ListView* _tabs = nullptr;
    Node* _pagePanel = nullptr;
    std::shared_ptr<Node> _tabTemplate;
    /// By activity id.
    std::map<int, NodePtr> _pages;
    Node* _shownPage = nullptr;
    Button* _selectedTab = nullptr;
    bool _closing = false;
};

} // namespace veruvu
