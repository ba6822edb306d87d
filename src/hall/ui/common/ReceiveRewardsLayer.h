#pragma once

#include "hall/common/DialogBase.h"
#include "hall/common/RewardEntry.h"

namespace veruvu {

class Layout;
class ScrollView;

/// Presents what the player has just received, up to three rewards a page. A page turns by itself after a
/// moment, or at a tap outside the panel or the back key. After the last one the popup goes and publishes
/// `EVENT_RECEIVE_REWARD_BTN_CLICK`, which the screen that opened it waits for.
class ReceiveRewardsLayer final : public DialogBase {
public:
    static constexpr int kPerPage = 3;
    static constexpr double kPageSeconds = 1.5;

    explicit ReceiveRewardsLayer(RewardList rewards, Color backdrop = kDialogDimming)
        : DialogBase(backdrop), _rewards(std::move(rewards)) {}

private:
    void onCreate() override;
    void onEnter() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override { advance(); }

    void showPage();
    void addItem(const RewardEntry& reward, int position);
    void arrangePage();
    void advance();

    RewardList _rewards;
    std::size_t _next = 0;
    Layout* _ui = nullptr;
    Node* _panel = nullptr;
    ScrollView* _view = nullptr;
    std::shared_ptr<Node> _template;
    bool _allSeen = false;
};

} // namespace veruvu
