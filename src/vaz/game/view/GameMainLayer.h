#pragma once

#include "vaz/core/ui/LayoutLayerBase.h"

#include <array>
#include <string>

namespace veruvu {
class AtlasLabel;
class ImageView;
class Label;
class LoadingBar;
} // namespace veruvu

namespace veruvu::vaz {

class GameDataCenter;

/// The level of a network lag in milliseconds: 4 without a measurement, then 1 to 3 from good to bad.
int networkLevel(int lagMs);
/// The time of day as the table shows it: the hour without a leading zero, the minutes with two digits.
std::string clockText(int hour, int minute);

/// The table's head-up display: per seat the cards left with the last-card warning, the rank badge and
/// the black-five badge; for the table the base score and its doubled mark, the bomb multiplier, the
/// black-five animations, the time, the battery and the network.
class GameMainLayer final : public LayoutLayerBase {
public:
    static constexpr int kLastCards = 1;
    static constexpr double kClockPeriod = 30;
    static constexpr double kNetworkPeriod = 2;
    static constexpr double kCardAlertSeconds = 3;

    static std::shared_ptr<GameMainLayer> create() { return make<GameMainLayer>(); }

    GameMainLayer();

private:
    struct Group {
        Node* node = nullptr;
        ImageView* img_rank = nullptr;
        Node* img_black5 = nullptr;
        ImageView* img_pai = nullptr;
        AtlasLabel* atlas_num = nullptr;
        Layout* file_card_alert = nullptr;
        bool alertSounded = false;
        bool alertRun = false;
    };

    void onInit() override;
    void onMemberAsigned() override;
    void onNodeLoaded() override;
    void registEvent() override;

    void reset();
    void onFrameInit();
    void onOutCard(const std::vector<std::uint8_t>& cards, std::uint16_t chair, std::uint8_t type);
    void onShowBlack(std::uint16_t chair, bool shown);
    void updateCardsCount();
    void updateCardsCountByViewId(int view);
    void playCardAlert(int view);
    void resetCardAlert();
    void updateUserRank();
    void updateAllBlack5State();
    void updateDoubleScore();
    void updateBombDouble();
    void updateBaseScore();
    void playShowBlackWaitingAnim(bool on);
    void playShowBlackAnim(int view);
    void stopShowBlackAnim();
    void playOutBlack5Anim(int view, double delay);
    void updateTimeAndBattery();
    void updateNetwork();

    GameDataCenter* _data = nullptr;
    std::array<Group, 6> _groups;
    ImageView* _img_network = nullptr;
    LoadingBar* _loadingbar = nullptr;
    Label* _text_time = nullptr;
    AtlasLabel* _atlas_basescore = nullptr;
    Node* _atlas_double = nullptr;
    Node* _img_bombdouble = nullptr;
    AtlasLabel* _bomb_double = nullptr;
    Node* _img_black5 = nullptr;
    Layout* _file_show_black5 = nullptr;
    Layout* _file_double_score = nullptr;
};

} // namespace veruvu::vaz
