#pragma once

#include "engine/scene/Layer.h"

namespace veruvu {

class DialogBase;
class HeadInfoLayer;
class Label;

/// The private-table hall: a hall built around private tables, with four cards that create, join and
/// list them and their round records, the diamonds that tables cost, the head panel, the ticker and the
/// plug-in bars. It is the only hall in private-table mode; in the mode of both halls a button leads to the
/// main hall.
class GameBoxHallScene final : public Scene {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/game_box_hall_layer";
    static constexpr double kSlideSeconds = 0.2;

private:
    void onCreate() override;
    void onEnter() override;
    void onEnterTransitionFinish() override;
    void onExit() override;
    void onKeyBack(KeyEvent& event) override;

    void buildUpperPanel(Node& ui);
    void buildGamePanel(Node& ui);
    void runEntrySlide();
    void onAniPlayFinish();
    void onPlazaInitFinished();
    void showDiamond();
    void openDialog(std::string_view event, NodePtr dialog);
    void gotoHall();

    Node* _rootUI = nullptr;
    Node* _upperPanel = nullptr;
    Node* _belowPanel = nullptr;
    Node* _gamePanel = nullptr;
    HeadInfoLayer* _head = nullptr;
    Label* _diamond = nullptr;
    Vec2 _upperRest, _belowRest;
    std::shared_ptr<DialogBase> _mask;
};

} // namespace veruvu
