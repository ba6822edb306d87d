#pragma once

#include "engine/core/Scheduler.h"
#include "engine/scene/Layer.h"
#include "hall/config/ConfigRecords.h"
#include "host/ConfigEnums.h"

namespace veruvu {

class PluginBottomMoreLayer;
class ScrollView;
class Widget;

/// The last slot of a full bottom bar: a tap opens the row of the entries that did not fit, a second tap
/// closes it. The row closes by itself after a while.
class PluginMoreLayer final : public Node {
public:
    static constexpr std::string_view kLayout = "plugin/ui/bottom_normal_ui";
    static constexpr std::string_view kPicture = "plugin/images/more_btn.png";
    static constexpr double kCloseSeconds = 5;
    /// Where the row opens, from the button.
    static constexpr Vec2 kPopupOffset{-460, 45};

    PluginMoreLayer(std::vector<PluginEntry> entries, ConfigHallSceneType hall)
        : _entries(std::move(entries)), _hall(hall) {}

    bool isPopupOpen() const { return !_popup.expired(); }

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;

    void toggle();
    void openPopup();
    void closePopup();

    std::vector<PluginEntry> _entries;
    ConfigHallSceneType _hall;
    Node* _btn = nullptr;
    std::weak_ptr<PluginBottomMoreLayer> _popup;
    /// Goes with the button: a hall that is left before it fires leaves nothing behind.
    Timer _closeTimer;
};

/// The row of overflow buttons, over everything on the running scene. It closes when one of its buttons
/// opens a screen that asks for it, on the back key and on a tap beside it.
class PluginBottomMoreLayer final : public Layer {
public:
    static constexpr std::string_view kLayout = "plugin/ui/bottom_more_ui";

    PluginBottomMoreLayer(std::vector<PluginEntry> entries, ConfigHallSceneType hall)
        : _entries(std::move(entries)), _hall(hall) {}

    /// Places the row's origin at that point of the screen, kept on the screen.
    void placeAt(Vec2 worldPoint);
    /// Called when the player has closed the row, by a tap beside it or the back key.
    void onDismissed(Callback handler) { _dismissed = std::move(handler); }
    int buttonCount() const { return _shown; }

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onKeyBack(KeyEvent& event) override;
    void dismiss();

    std::vector<PluginEntry> _entries;
    ConfigHallSceneType _hall;
    Node* _root = nullptr;
    Widget* _bg = nullptr;
    std::shared_ptr<Node> _cell;
    std::shared_ptr<Node> _separator;
    int _shown = 0;
    Callback _dismissed;
};

} // namespace veruvu
