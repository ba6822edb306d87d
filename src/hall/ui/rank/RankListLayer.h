#pragma once

#include "hall/common/DialogBase.h"
#include "hall/ui/rank/RankBoardPanel.h"

namespace veruvu {

/// The rank boards: the activity board, where the player shows a motto, and today's winners, from which
/// the player can go and play. Each board is held until the server says it expires.
class RankListLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/rank_list_layer";

    /// Redraws the activity board's own row from the held board, as after a new motto.
    void updateMineActiveItem();

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void selectBoard(const RankBoardKind& kind);
    void openMottoEditor();
    void goToGame();
    void showWaiting(Node& panel);
    void hideWaiting();

    Node* _frame = nullptr;
    std::unique_ptr<RankBoardPanel> _activity;
    std::unique_ptr<RankBoardPanel> _winners;
    std::weak_ptr<Node> _waiting;
};

} // namespace veruvu
