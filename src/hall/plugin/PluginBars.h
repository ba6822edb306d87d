#pragma once

#include "engine/scene/Node.h"
#include "host/ConfigEnums.h"

namespace veruvu {

class ListView;
class Widget;

/// The top bar of a hall's plug-in buttons, from the top entries of the plug-in list. Its items run leftwards
/// from its right edge, the first entry outermost, spread over 60% of the screen as far as the bar allows.
/// The hall gives it its place and size; it is built once and never rebuilt.
class PluginTopLayer final : public Node {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/topBtns_layer";

    explicit PluginTopLayer(ConfigHallSceneType hall) : _hall(hall) {}

private:
    void onCreate() override;
    void onSizeChanged() override { spread(); }
    void spread();

    ConfigHallSceneType _hall;
    ListView* _list = nullptr;
    double _itemWidth = 0;
};

/// The bottom bar, from the bottom entries: as many slots as the plug-in list says, the last of them a more
/// button for the entries that do not fit. It spreads its items over 70% of the screen as far as it can.
class PluginBottomLayer final : public Node {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/bottomBtns_layer";

    explicit PluginBottomLayer(ConfigHallSceneType hall) : _hall(hall) {}

private:
    void onCreate() override;
    void onSizeChanged() override { spread(); }
    void spread();

    ConfigHallSceneType _hall;
    ListView* _list = nullptr;
    double _itemWidth = 0;
    double _layoutMargin = 0;
};

} // namespace veruvu
