#pragma once

#include "hall/common/DialogBase.h"

#include <vector>

namespace veruvu {

/// The private tables of one game, opened from its room list. Each of its four buttons opens a dialog of
/// private-table play, limited to the game where that makes sense, and closes the popup.
class GameBoxMiniHallLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/game_box_hall_layer_mini";

    explicit GameBoxMiniHallLayer(int gameId) : _games{gameId} {}

    static std::shared_ptr<GameBoxMiniHallLayer> createWithData(int gameId) {
        return make<GameBoxMiniHallLayer>(gameId);
    }

private:
    void onCreate() override;
    void onEnter() override { showEnterAnimation(*_panel); }
    void onClose() override;

    /// Logs the tap, adds the dialog to the running scene and closes the popup.
    void open(std::string_view event, NodePtr dialog);

    std::vector<int> _games;
    Node* _panel = nullptr;
};

} // namespace veruvu
