#include "hall/common/HallParts.h"

#include "engine/layout/Layout.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/controller/Openers.h"
#include "host/AppShell.h"

namespace veruvu {

namespace {

constexpr std::string_view kAddOnBackdrop = "images/addin/hall/bg.png";
constexpr std::string_view kTicker = "TrumpetLayer";

} // namespace

void showHallBackdrop(Node& ui, double speed) {
    ui.find<Layout>("game_box_ani").play(true, speed);
    auto& animated = ui.find<Layout>("bg_ani");
    if (theHostConfig->GetBoolConfig(CONFIG_BOOL_SHOW_ANIMATION)) {
        // The moving backdrop paints the same hills, so the still one below it would only cost time.
        ui.find<ImageView>("bg_img").setVisible(false);
        animated.play(true, speed);
        return;
    }
    animated.setVisible(false);
    if (theResources->exists(kAddOnBackdrop))
        ui.find<ImageView>("bg_img").loadTexture(kAddOnBackdrop);
}

Node* replacePlaceholder(Node& placeholder, std::string_view name) {
    return replacePlaceholder(placeholder, theScreenOpeners->makeLayer(name));
}

Node* replacePlaceholder(Node& placeholder, NodePtr made) {
    if (!made)
        return nullptr;
    // The screen takes the placeholder's box, and follows the hall's size as the placeholder would.
    made->setSize(placeholder.size());
    made->setAnchor(placeholder.anchor());
    made->setPosition(placeholder.position());
    made->setPlacement(placeholder.placement());
    auto& added = placeholder.parent()->addChild(std::move(made));
    placeholder.removeFromParent();
    return &added;
}

void fillTicker(Node& panel) {
    if (auto ticker = theScreenOpeners->makeLayer(kTicker)) {
        panel.find("trumpet_idle_text").setVisible(false);
        panel.addChild(std::move(ticker));
    }
    panel.setVisible(!theHostConfig->HasSwitchOption(HallConstants::SWITCH_OPT_PLAZA_MSG_BAR));
}

} // namespace veruvu
