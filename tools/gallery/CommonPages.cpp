/*
 * Adds the gallery's pages for the common pieces: a dialog, a full page, toasts, rewards, the
 * waiting layer and the message box. None of them logs in. The dialog and the page are small
 * samples defined here around showcase layouts, and the rest are the real layers with sample
 * content. Pages that come to rest are settled, while those meant to be seen at a certain moment
 * wait a fixed time instead.
 */
#include "gallery/CommonPages.h"

#include "engine/widget/Widgets.h"
#include "hall/common/DialogBase.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/Popups.h"

namespace veruvu::gallery {

namespace {

/// A dialog that pops in and out the common way.
class SampleDialog final : public DialogBase {
    void onCreate() override {
        // Must run before the enter and close animations, which both use the panel found here.
        auto& ui = loadLayout("ui/showcase/common_dialog");
        _panel = &ui.find("sample_panel");
        // The three buttons all just close the sample, so OK and cancel do not differ.
        for (std::string_view name : {"close_btn", "sample_cancel_btn", "sample_ok_btn"})
            ui.find<Button>(name).onTap([this] { onClose(); });
    }
    void onEnter() override { showEnterAnimation(*_panel); }
    void onClose() override { runCloseAnimationAndRemove(*_panel); }

    // Points into the loaded layout and does not own the node. It is null until onCreate has run,
    // and the animations dereference it unchecked.
    Node* _panel = nullptr;
};

/// A page over the blurred hall.
class SamplePage final : public SceneBase {
    void onCreate() override {
        auto& ui = loadLayout("ui/showcase/common_page");
        // This class has no onClose of its own, so the back button runs the inherited one.
        ui.find<Button>("page_back_btn").onTap([this] { onClose(); });
    }
};

// Builds a new list on each call. Both reward pages use it, so they differ only in the moment they
// stop at.
RewardList sampleRewards() {
    RewardList rewards;
    rewardConfig(rewards, 20000, "images/Task3/wealth.png", "金蛋");
    rewardConfig(rewards, 12, "images/Task3/diamond.png", "钻石");
    rewardConfig(rewards, 5, "images/Task3/ticket.png", "奖券");
    return rewards;
}

} // namespace

void addCommonPages(std::vector<Page>& pages) {
    pages.push_back({"common/dialog", [](testing::Driver& driver) {
                         addToScene<SampleDialog>();
                         driver.settle();
                     }});
    pages.push_back({"common/page", [](testing::Driver& driver) {
                         addToScene<SamplePage>();
                         driver.settle();
                     }});
    pages.push_back({"common/toast", [](testing::Driver& driver) {
                         ToastLayer::show("背包已满，请先整理背包再领取奖励");
                         // A toast goes away by itself, so the page stops one second in rather
                         // than waiting for everything to come to rest.
                         driver.wait(1);
                     }});
    pages.push_back({"common/toast_wrapped", [](testing::Driver& driver) {
                         ToastLayer::show("您的账号已在其他设备登录，如非本人操作，请尽快修改密码并联系客服，"
                                          "以免造成财产损失。");
                         driver.wait(1);
                     }});
    pages.push_back({"common/receive_rewards", [](testing::Driver& driver) {
                         addToScene<ReceiveRewardsLayer>(sampleRewards());
                         // Late enough to show the rewards after the pop-in that the next page
                         // stops in the middle of, at 0.17 seconds.
                         driver.wait(1.2);
                     }});
    // The first reward at its largest as it pops in.
    pages.push_back({"common/receive_rewards_pop_in", [](testing::Driver& driver) {
                         addToScene<ReceiveRewardsLayer>(sampleRewards());
                         driver.wait(0.17);
                     }});
    pages.push_back({"common/waiting_layer", [](testing::Driver& driver) {
                         // The callback does nothing, as no real request stands behind the wait.
                         theWaitingLayer->showCancellable(0, [](auto) {});
                         driver.wait(0.4);
                     }});
    pages.push_back({"common/message_box", [](testing::Driver& driver) {
                         // The box is a shared service that is told to show itself, so nothing is
                         // made or added to the scene here.
                         theMessageBoxLayer->show("确定要退出游戏吗？未完成的对局将由系统托管。",
                                                  HallConstants::MSGBOX_TYPE_OK_CANCEL);
                         driver.settle();
                     }});
}

} // namespace veruvu::gallery
