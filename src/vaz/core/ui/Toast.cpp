/*
 * Shows a timed notice in the running scene. show() finds an earlier notice by its node name,
 * keeps or replaces it, and gives the new one an action sequence that ends in its own removal.
 * onCreate sets the name this search relies on and builds the label over a stretched background.
 */
#include "vaz/core/ui/Toast.h"

#include "engine/graphics/Textures.h"
#include "engine/scene/Director.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Label.h"

namespace veruvu::vaz {

namespace {

constexpr std::string_view kBackground = "vaz/imgs/main/touxiang.png";
/// The stretchable middle of the background, as a box from its top left corner.
constexpr Rect kCapBox{40, 20, 5, 5};
constexpr double kFontSize = 36;
constexpr double kExtraWidth = 120;
constexpr double kLeastWidth = 240;
constexpr double kExtraHeight = 40;
constexpr Vec2 kPlaceOnScreen{0.5, 0.75};
constexpr int kZOrder = 1;
constexpr double kFadeInSeconds = 0.1;

Insets capsOf(const Image& background) {
    // The caps are whatever lies outside the middle box, so they depend on the image's own size.
    const Size size = background.naturalSize();
    return {kCapBox.y, size.width - kCapBox.right(), size.height - kCapBox.top(), kCapBox.x};
}

} // namespace

void Toast::show(std::string_view text, double seconds, double delay) {
    Scene& scene = theDirector->runningScene();
    if (auto* showing = dynamic_cast<Toast*>(scene.childByName(kNodeName))) {
        // The notice on screen keeps its running time; the new seconds and delay are ignored.
        if (showing->getText() == text)
            return;
        showing->removeFromParent();
    }
    const Size screen = theDirector->screenSize();
    auto& toast = scene.addChild(make<Toast>(std::string(text)), kZOrder);
    toast.setPosition({screen.width * kPlaceOnScreen.x, screen.height * kPlaceOnScreen.y});
    // Keeps the notice invisible through the delay. With the default times it is gone after 3.1
    // seconds: 0.1 fading in and 3 standing.
    toast.setOpacity(0);
    toast.runAction(act::sequence(
        {act::delay(delay), act::fadeIn(kFadeInSeconds), act::delay(seconds), act::removeSelf()}));
}

void Toast::onCreate() {
    setName(kNodeName);
    auto label = make<Label>(_text, TextStyle{.fontSize = kFontSize});
    label->setName("toast_text");
    const Size text = label->textSize();
    // A text 100 wide would need 220 and gets the least width of 240; one 200 wide gets 320.
    const Size box{std::max(text.width + kExtraWidth, kLeastWidth), text.height + kExtraHeight};
    // Without the texture the label is shown alone.
    if (const auto background = theTextures->get(kBackground)) {
        auto& image = add<ImageView>(background);
        image.setNineSlice(capsOf(*background));
        image.setSize(box);
        image.setPosition({0, 0});
    }
    label->setPosition({0, 0});
    addChild(std::move(label));
}

} // namespace veruvu::vaz
