/*
 * Declares a dialog that holds one shared MatchRoomDaemon and switches its buttons and its tabs
 * through one bool each. The widget pointers start null, so nothing may use them before the layout
 * has been loaded.
 */
#pragma once

#include "hall/common/DialogBase.h"

namespace veruvu {

class Button;
class ListView;
class MatchRoomDaemon;
struct RewardLine;

/// The detail of one match room: sign up or quit, the rewards by place, and the match's description.
class MatchInfoLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/match_info_layer";

    MatchInfoLayer(std::optional<Color> backdrop, std::shared_ptr<MatchRoomDaemon> daemon);

private:
    void onCreate() override;
    void onEnter() override;
    void onEnterTransitionFinish() override;
    void onExit() override;
    void onClose() override;

    void showButtons(bool canSign);
    void selectRewards(bool rewards);
    void addRewardRow(const RewardLine& line);
    void onCanSign(bool canSign);

    std::shared_ptr<MatchRoomDaemon> _daemon;
    Node* _panel = nullptr;
    Button* _sign = nullptr;
    Button* _quit = nullptr;
    Button* _rewardTab = nullptr;
    Button* _detailTab = nullptr;
    ListView* _rewards = nullptr;
    Node* _detail = nullptr;
    // Shared ownership keeps this node alive even while it is in no scene tree; the raw pointers
    // above keep nothing alive.
    std::shared_ptr<Node> _rowTemplate;
    bool _built = false;
};

} // namespace veruvu
