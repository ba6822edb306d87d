#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <string_view>

namespace veruvu {

class Button;
class ImageView;
class Label;

/// When a tap plays the hall's click sound.
enum class ClickSound { First, AfterAnalytics, None };

/// What sets one hall plug-in button apart from the others. The buttons with a badge or a picture that
/// changes add their behaviour in a class of their own; the rest are this record alone.
struct PluginTraits {
    /// The `pluginName` of `plugin/pluginlist.json`.
    std::string_view name;
    std::string_view layout;
    /// The picture of `btn`, or of `img` in the layouts with an animation; empty for the layout's own.
    std::string_view picture;
    /// Whether the button is offered now; null for always.
    bool (*shows)() = nullptr;
    /// What a tap opens; null for the buttons whose class opens it.
    void (*open)() = nullptr;
    /// Empty for none.
    std::string_view analyticsEvent;
    std::string_view analyticsLabel = "hall_scene";
    /// Whether the tap closes the overflow popup of the bottom bar.
    bool closesPopup = false;
    ClickSound sound = ClickSound::First;
    /// The speed of the animation of `btn_ani`, where the layout has one.
    double animationSpeed = 1;
};

/// The record of a plug-in by its name; null for a name that no button answers to.
const PluginTraits* findPluginTraits(std::string_view name);
/// The same for a name that the buttons' own classes know to exist.
const PluginTraits& pluginTraits(std::string_view name);

/// One hall plug-in: a layer that holds its whole button, says whether it is offered (`isShowBtn`), opens
/// its feature's screen over the running scene when tapped, and keeps its own badge and subscriptions. The
/// bars place it and rely on nothing else.
class PluginBtnLayer : public Node {
public:
    explicit PluginBtnLayer(const PluginTraits& traits) : _traits(traits) {}

    const PluginTraits& traits() const { return _traits; }
    /// True when the button is to be shown now. A button that declines drops its subscriptions at once.
    virtual bool isShowBtn();

protected:
    void onCreate() override;
    void onExit() override;

    /// Opens the feature's screen.
    virtual void open();
    /// Runs after the screen has opened, before the overflow popup is told.
    virtual void afterOpen() {}
    void tapped();

    Button& button() const { return *_btn; }
    /// The picture inside the animation of the layouts that have one.
    ImageView* animatedPicture() const { return _img; }
    void playAnimation();
    /// The red dot, with the count beside it when one is given and above 0.
    void showBadge(bool shown, std::optional<int> count = {});

private:
    const PluginTraits& _traits;
    Button* _btn = nullptr;
    ImageView* _img = nullptr;
    Node* _badge = nullptr;
    Label* _count = nullptr;
};

} // namespace veruvu
