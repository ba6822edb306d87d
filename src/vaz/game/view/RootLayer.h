#pragma once

#include "base/Clock.h"
#include "host/RoomRecords.h"
#include "vaz/core/ui/LayoutLayerBase.h"

#include <array>
#include <optional>

namespace veruvu::vaz {

class GameClockNode;
class GameDataCenter;

/// The card table: it stacks the standing layers in a fixed order, opens the pop-ups when their events
/// arrive, and runs the one turn clock at the seat whose move the table waits for.
class RootLayer final : public LayoutLayerBase {
public:
    static constexpr int kStandingZ = 1;
    static constexpr int kPopupZ = 10;
    /// The own seat's clock stands this far left of its marker during play, between the pass and hint
    /// buttons.
    static constexpr double kOwnClockShift = 70;
    /// How long the hand's end stays on the table before it goes on, when there is no result screen.
    static constexpr double kNoResultSeconds = 4;
    static constexpr std::string_view kRuleLayerName = "RuleLayer";

    static std::shared_ptr<RootLayer> create() { return make<RootLayer>(); }

    RootLayer();

    GameClockNode& clock() const { return *_clockNode; }

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onNodeLoaded() override;
    void registEvent() override;
    /// Stores the game's options, which live from the table's opening to its closing.
    void onExit() override;
    /// The clock keeps to its marker when the window changes its shape.
    void arrange() override;

    void addStandingLayers();
    /// False when the game does not provide that pop-up.
    bool addPopup(std::string_view name);
    void startClock(int view, int seconds);
    void closeClock();
    void fixClockPos(int view);
    void placeClock();
    /// The clock at the seat of the chair to move, for `seconds`, shifted at the own seat.
    void clockAtCurrentChair(int seconds);
    void gameDismissed();
    void exitToHall();

    void onFrameInit();
    void onFrameReinit();
    void onGameContinue();
    void openRules();
    void openPersonInfo(int view);
    void openDismissVote(const RoomUser& requester, int secondsLeft, int answers);

    GameDataCenter* _data = nullptr;
    /// Where the clock stands for each seat; read at each placing, as the window's shape moves them.
    std::array<Node*, 6> _pos_clock{};
    GameClockNode* _clockNode = nullptr;
    /// The seat the clock counts for, 0 while it is closed, and whether it stands left of the marker.
    int _clockView = 0;
    bool _clockShifted = false;
    Node* _sp_bg = nullptr;
    std::optional<UnixTime> _endTimeTick;
};

} // namespace veruvu::vaz
