#pragma once

#include "vaz/core/ui/LayoutLayerBase.h"

#include <vector>

namespace veruvu {
class Layout;
}

namespace veruvu::vaz {

class GameDataCenter;

/// The final results of a private table dissolved after at least one round: every player's total, wins,
/// draws and losses, the table's play mode, a share of the screen and the way back to the hall. It waits
/// for an open hand result to close before it shows.
class BoxResultLayer final : public LayoutLayerBase {
public:
    static constexpr double kColumnSpacing = 240;
    /// The columns stand this much left of the evenly spread places, for the frame's shadow.
    static constexpr double kColumnNudge = 5;
    static constexpr int kNameWidth = 12;
    static constexpr std::string_view kScreenshotSuffix = "_box_result.jpg";
    /// The room the columns leave at either side of a narrow screen, which they shrink to fit.
    static constexpr double kSideRoom = 40;

    static std::shared_ptr<BoxResultLayer> create() { return make<BoxResultLayer>(); }

    BoxResultLayer();

    /// The x of column k of n, from the centre.
    static double columnOffset(int k, int players) { return kColumnSpacing * (k - (players + 1) / 2.0); }

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void registEvent() override;

    void onScreenResized() override;

    void placeColumns();
    /// The columns as large as the screen's width lets them be, side by side in its middle.
    void fitColumns();
    void fillColumns();
    void buildPlayModeStrip();
    void showResult();
    void revealNextColumn();
    void share();
    void close();

    GameDataCenter* _data = nullptr;
    int _players = 0;
    Node* _node_center = nullptr;
    Layout* _file_result = nullptr;
    std::vector<Node*> _columns;
    /// The columns of seated players, as they were when the results were filled: the table empties
    /// right after it is dissolved.
    std::vector<bool> _filled;
    bool _waitForHandResult = false;
    bool _shown = false;
    int _revealed = 0;
};

} // namespace veruvu::vaz
