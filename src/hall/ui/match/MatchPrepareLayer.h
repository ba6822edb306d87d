#pragma once

#include "hall/common/DialogBase.h"
#include "host/RoomRecords.h"

namespace veruvu {

class Label;
class MatchRoomDaemon;

/// The countdown to a match's start: the seconds left, with a way in at once or a wait under the floating
/// countdown. It listens to its own room only: another room's runs leave it alone.
class MatchPrepareLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/match_prepare_layer";

    MatchPrepareLayer(std::optional<Color> backdrop, std::shared_ptr<MatchRoomDaemon> daemon);

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;

    void tick();
    void onMatchStatus(const MatchInstance& instance, int roomId);
    void finish();
    void joinNow();

    std::shared_ptr<MatchRoomDaemon> _daemon;
    Node* _panel = nullptr;
    Label* _time = nullptr;
    std::optional<int> _timeDiff;
    bool _finished = false;
};

} // namespace veruvu
