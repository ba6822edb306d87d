#pragma once

#include "engine/scene/Layer.h"
#include "host/RoomRecords.h"

namespace veruvu {

class Label;
class MatchRoomDaemon;

/// Where a dragged countdown of size `size` comes to rest when let go at `release` on a `screen`: at the
/// nearer side edge when the release lies further out sideways than up or down, else at the top or bottom.
Vec2 snapToEdge(Vec2 release, Size screen, Size size);

/// The floating countdown of one match room, over whatever scene runs: the time to the start, dragged to any
/// edge, and a tap that opens the start countdown dialog again. It listens to its own room only.
class MatchTimerLayer final : public Layer {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/match_timer_layer";

    explicit MatchTimerLayer(std::shared_ptr<MatchRoomDaemon> daemon);

    /// Works the time out afresh from the host's clocks and shows it.
    void setTimer();

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    /// Only the countdown itself takes touches, and it keeps its size whatever the screen does.
    bool hitTest(Vec2 worldPoint) const override { return containsWorldPoint(worldPoint); }
    void onScreenResized() override {}
    TouchClaim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void tick();
    void onMatchStatusUpdate(const MatchInstance& instance, int roomId);
    void removeSelf();
    void onTimerClicked();

    std::shared_ptr<MatchRoomDaemon> _daemon;
    Node* _root = nullptr;
    Label* _timer = nullptr;
    std::optional<int> _remaining;
    bool _moved = false;
    bool _ended = false;
};

} // namespace veruvu
