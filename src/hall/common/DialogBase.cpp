#include "hall/common/DialogBase.h"

#include "engine/graphics/Textures.h"
#include "engine/scene/Director.h"
#include "engine/storage/Resources.h"
#include "engine/widget/ImageView.h"
#include "host/AppShell.h"

namespace veruvu {

namespace {

constexpr double kBlurRadius = 15;
constexpr int kBlurSamples = 5;
constexpr std::string_view kHallBackdrop = "images/Hall3/bg.png";
constexpr std::string_view kAddOnBackdrop = "images/addin/hall/bg.png";
constexpr std::string_view kBackdropName = "page_backdrop";
/// Under the blurred picture, the deep end of the hall's backdrop: a page is opaque, so that the hall below
/// it is neither painted nor moved on.
constexpr Color kPageGround{0x0b, 0x2a, 0x3c};

void wireInput(Layer& layer) {
    layer.setTouchEnabled(true);
    layer.setKeyboardEnabled(true);
}

/// The animated hall has its own backdrop; a still one may be replaced by an add-on's.
std::string_view pageBackdropPath() {
    const bool animated =
        theHostConfig && theHostConfig->GetBoolConfig(ConfigBoolValues::CONFIG_BOOL_SHOW_ANIMATION);
    return !animated && theResources->exists(kAddOnBackdrop) ? kAddOnBackdrop : kHallBackdrop;
}

std::string blurredBackdropName() {
    return fmt::format("{}#blurred", pageBackdropPath());
}

std::function<ImagePtr()> blurring(ImagePtr picture) {
    return [picture = std::move(picture)] { return picture->blurred(kBlurRadius, kBlurSamples); };
}

/// A window wider than the picture stretches it across; a narrower one shows it at its own size. Centred
/// either way, in the window's shape of now.
void fitBackdrop(Node& backdrop, Size natural) {
    const Size screen = theDirector->screenSize();
    backdrop.setSize(screen.width > natural.width ? screen : natural);
    backdrop.setPosition(screen.centre());
}

} // namespace

DialogBase::DialogBase(Color backdrop) : Layer(backdrop) {
    setName("DialogBase");
    wireInput(*this);
}

void DialogBase::showEnterAnimation(Node& panel, Callback done) {
    panel.setAnchor({0.5, 0.5});
    if (panel.parent())
        panel.setPosition(panel.parent()->convertToNode(theDirector->screenSize().centre()));
    panel.runAction(act::sequence({act::scaleTo(0, 0), act::scaleTo(0.168, 1.04), act::scaleTo(0.048, 0.98),
                                   act::scaleTo(0.024, 1.0), act::call([done = std::move(done)] {
                                       if (done)
                                           done();
                                   })}));
}

void DialogBase::runCloseAnimationAndRemove(Node& panel, Callback done) {
    if (std::exchange(_closing, true))
        return;
    panel.stopAllActions();
    panel.runAction(act::sequence({act::scaleTo(0.024, 0.98), act::scaleTo(0.048, 1.04),
                                   act::scaleTo(0.168, 0), act::call([this, done = std::move(done)] {
                                       removeFromParent();
                                       if (done)
                                           done();
                                   })}));
}

void DialogBase::onKeyBack(KeyEvent& event) {
    event.stopPropagation();
    onClose();
}

SceneBase::SceneBase() : Layer(kPageGround) {
    setName("SceneBase");
    wireInput(*this);
    addBlurredBackdrop();
}

void SceneBase::prepareBackdrop() {
    if (const auto picture = theTextures->get(pageBackdropPath()))
        theTextures->prepare(blurredBackdropName(), blurring(picture));
}

void SceneBase::addBlurredBackdrop() {
    const auto picture = theTextures->get(pageBackdropPath());
    if (!picture)
        return;
    _backdropSize = picture->naturalSize();
    // The first child, so that it lies on the page's ground and below everything else.
    // Blurred once for every page while it stays loaded, which also lets the renderer keep its sprite.
    auto& backdrop = addChild(make<ImageView>(theTextures->made(blurredBackdropName(), blurring(picture))));
    backdrop.setName(kBackdropName);
    backdrop.setSizing(ImageView::Sizing::Stretch);
    fitBackdrop(backdrop, _backdropSize);
}

void SceneBase::runCloseAnimationAndRemove(Node&, const Callback& done) {
    removeFromParent();
    if (done)
        done();
}

void SceneBase::onKeyBack(KeyEvent& event) {
    event.stopPropagation();
    onClose();
}

void SceneBase::onScreenResized() {
    Layer::onScreenResized();
    if (auto* backdrop = childByName(kBackdropName))
        fitBackdrop(*backdrop, _backdropSize);
}

} // namespace veruvu
