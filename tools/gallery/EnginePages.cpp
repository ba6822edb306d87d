/*
 * Registers a single page that shows a task dialog, with no login step. Opening it adds
 * ShowcaseLayer to the scene, whose onCreate loads the layout, makes one list row per entry of
 * kSampleTasks and wires the tabs. The driver then settles, so that the dialog is at rest when the
 * page's opener returns.
 */
#include "gallery/EnginePages.h"

#include "engine/widget/Widgets.h"

namespace veruvu::gallery {

namespace {

struct SampleTask {
    std::string_view name;
    std::string_view icon;
    int done;
    int needed;
    std::string_view reward;
    enum { Claim, Go, Claimed } state;
};

constexpr SampleTask kSampleTasks[] = {
    {"完成 1 局挤黑五", "wealth", 1, 1, "×2000", SampleTask::Claim},
    {"赢得 3 局游戏", "diamond", 2, 3, "×2", SampleTask::Go},
    {"分享给好友", "ticket", 0, 1, "×10", SampleTask::Go},
    {"每日登录", "wealth", 1, 1, "×1", SampleTask::Claimed},
    {"在比赛场报名 1 次", "ticket", 0, 1, "×5", SampleTask::Go},
};

/// The showcase dialog over the hall's backdrop, its list filled from a table.
class ShowcaseLayer final : public Layer {
    void onCreate() override {
        auto& ui = loadLayout("ui/showcase/dialog");
        auto& list = ui.find<ListView>("task_list");
        list.setItemModel(ui.find("row_model"));
        for (const auto& task : kSampleTasks) {
            auto& row = list.pushBackDefaultItem();
            row.find<ImageView>("icon_img").loadTexture(fmt::format("images/Task3/{}.png", task.icon));
            row.find<Label>("task_name").setText(task.name);
            // The 100.0 makes the whole expression floating point: 2 of 3 gives about 66.7. needed
            // must not be zero.
            row.find<LoadingBar>("task_bar").setPercent(100.0 * task.done / task.needed);
            row.find<Label>("task_count").setText(fmt::format("{}/{}", task.done, task.needed));
            row.find<Label>("task_reward").setText(task.reward);
            auto& claim = row.find<Button>("task_btn");
            claim.setTitle(task.state == SampleTask::Claimed ? "已领取" : "领取");
            claim.setEnabled(task.state == SampleTask::Claim);
            // Go hides this button and shows go_btn instead; Claimed keeps it visible but
            // disabled, under its other title.
            claim.setVisible(task.state != SampleTask::Go);
            row.find<Button>("go_btn").setVisible(task.state == SampleTask::Go);
        }
        for (std::string_view tab : {"tab_daily", "tab_weekly", "tab_growth"}) {
            // tab is copied into the handler because the loop variable is gone by the time of a
            // tap. The handler sets all three buttons, which leaves exactly one selected.
            ui.find<Button>(tab).onTap([&ui, tab] {
                for (std::string_view other : {"tab_daily", "tab_weekly", "tab_growth"})
                    ui.find<Button>(other).setSelected(other == tab);
            });
        }
    }
};

} // namespace

void addEnginePages(std::vector<Page>& pages) {
    pages.push_back({"engine/showcase_dialog", [](testing::Driver& driver) {
                         addToScene<ShowcaseLayer>();
                         driver.settle();
                     }});
}

} // namespace veruvu::gallery
