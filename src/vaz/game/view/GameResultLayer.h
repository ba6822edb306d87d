#pragma once

#include "vaz/core/ui/LayoutLayerBase.h"
#include "vaz/game/control/GameDataCenter.h"

namespace veruvu {
class Button;
class ImageView;
} // namespace veruvu

namespace veruvu::vaz {

/// The score of a hand as the result's number fonts draw it: "." stands for the sign.
struct ResultNumber {
    std::string text;
    bool plus = true;
};
ResultNumber resultNumber(std::int32_t score);

/// The result of a hand: after the remaining cards have lain on the table a while, a table of the hand's
/// players with places, badges, scores and cards left, under a win, draw or lose title. The next hand
/// waits until the player continues; the share button shares a picture of the table.
class GameResultLayer final : public LayoutLayerBase {
public:
    static constexpr std::string_view kLayout = "vaz/views/GameResultLayer";
    static constexpr double kShowDelay = 3;
    static constexpr int kRows = 6;
    static constexpr std::string_view kShotName = "vaz_game_result.jpg";

    static std::shared_ptr<GameResultLayer> create() { return make<GameResultLayer>(); }

    void close();
    void share();

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void onScreenResized() override;

    /// The result table as large as the screen's width lets it be.
    double fittingScale() const;
    void updatePlayerItem(Node& row, const GameResultPlayer& player, const GameResult& result);
    void shareShot(const std::string& fileName);

    Node* _node_center = nullptr;
    Node* _panel_touch = nullptr;
    Button* _button_continue = nullptr;
    Button* _button_share = nullptr;
    ImageView* _img_result = nullptr;
    ImageView* _img_title = nullptr;
    bool _counted = false;
};

} // namespace veruvu::vaz
