#pragma once

#include "engine/scene/Node.h"
#include "host/ConfigEnums.h"

namespace veruvu {

class ListView;

/// What both bars share: the hall they are built for, and a list of plug-in buttons that they spread out
/// again whenever the hall gives them another size. A bar is built once and never rebuilt.
class PluginBar : public Node {
protected:
    explicit PluginBar(ConfigHallSceneType hall) : _hall(hall) {}

    void onSizeChanged() override { spread(); }
    virtual void spread() = 0;

    ConfigHallSceneType _hall;
    ListView* _list = nullptr;
    double _itemWidth = 0;
};

/// The top bar of a hall's plug-in buttons, from the top entries of the plug-in list. Its items run leftwards
/// from its right edge, the first entry outermost, spread over 60% of the screen as far as the bar allows.
class PluginTopLayer final : public PluginBar {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/topBtns_layer";

    explicit PluginTopLayer(ConfigHallSceneType hall) : PluginBar(hall) {}

private:
    void onCreate() override;
    void spread() override;
};

/// The bottom bar, from the bottom entries: as many slots as the plug-in list says, the last of them a more
/// button for the entries that do not fit. It spreads its items over 70% of the screen as far as it can.
class PluginBottomLayer final : public PluginBar {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/bottomBtns_layer";

    explicit PluginBottomLayer(ConfigHallSceneType hall) : PluginBar(hall) {}

private:
    void onCreate() override;
    void spread() override;

    double _layoutMargin = 0;
};

} // namespace veruvu
