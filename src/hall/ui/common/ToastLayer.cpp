#include "hall/ui/common/ToastLayer.h"

#include "engine/scene/Director.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Label.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"

#include <algorithm>
#include <cmath>

namespace veruvu {

namespace {

constexpr std::string_view kBackground = "images/Common3/img_exit_hosting.png";
constexpr double kFontSize = 28;
constexpr Color kInk{184, 111, 33};
/// A text wider than this share of the screen wraps.
constexpr double kWidthLimitShare = 0.6;
constexpr double kSidePadding = 100;
/// A wrapped text keeps this far from either side of its box, which is as wide as the background.
constexpr double kWrappedInset = 24;
constexpr double kWrappedLineHeight = 30;
constexpr double kBackgroundExtraHeight = 40;
constexpr double kLabelLift = 18;
constexpr Insets kBackgroundCaps{24, 24, 24, 24};
/// How far it travels, in box heights, and how long each way takes.
constexpr double kTravel = 1.6;
constexpr double kSlideInSeconds = 0.5;
constexpr double kSlideOutSeconds = 0.6;
/// In front of the dialogs that open while it is up, so that it can still be read; behind the exit
/// confirmation, which stands above everything on the scene.
constexpr int kZOrder = 5000;

bool isShownAlready(std::string_view text) {
    return theHallDataMgr && theHallDataMgr->toastMsg == text;
}

} // namespace

void ToastLayer::show(std::string_view text, double seconds) {
    if (isShownAlready(text))
        return;
    if (theHallDataMgr)
        theHallDataMgr->toastMsg = std::string(text);
    addToScene<ToastLayer>(std::string(text), seconds);
}

void ToastLayer::registerOpener() {
    theScreenOpeners->toast = [](std::string_view text, double seconds) { show(text, seconds); };
}

void ToastLayer::onCreate() {
    setName("ToastLayer");
    setZOrder(kZOrder);
    auto label = make<Label>(_text, TextStyle{.fontSize = kFontSize, .color = {kInk}});
    label->setName("toast_text");
    const Size natural = label->textSize();
    const double limit = theDirector->screenSize().width * kWidthLimitShare;
    Size box{natural.width + kSidePadding, natural.height};
    if (natural.width >= limit) {
        // The lines wrap a little inside the box, off the rim; a text that needs a line more for that
        // gets a box a line higher rather than lose its last line.
        label->setStyle({.fontSize = kFontSize, .color = {kInk}, .lineHeight = kWrappedLineHeight});
        label->setWrapping(limit - 2 * kWrappedInset);
        const double lines = std::max(std::ceil(natural.width / limit),
                                      std::round(label->textSize().height / kWrappedLineHeight));
        box = {limit, lines * kWrappedLineHeight};
        label->setWrapping(limit - 2 * kWrappedInset, box.height);
    } else {
        label->setSize(box);
    }

    auto& background = add<ImageView>(kBackground);
    background.setNineSlice(kBackgroundCaps);
    background.setSizing(ImageView::Sizing::Stretch);
    background.setSize({box.width, box.height + kBackgroundExtraHeight});
    background.setPosition({0, 0});
    label->setAnchor({0.5, 0.5});
    label->setPosition({box.width / 2, box.height / 2 + kLabelLift});
    background.addChild(label);

    const Size screen = theDirector->screenSize();
    const double start = screen.height + box.height;
    setPosition({screen.width / 2, start});
    const double height = box.height + kBackgroundExtraHeight;
    _restingTop = freeTop(start - kTravel * box.height + height / 2, height);
    _restingBottom = _restingTop - height;
    const double travel = start + height / 2 - _restingTop;
    runAction(act::sequence({act::moveBy(kSlideInSeconds, {0, -travel}), act::delay(_seconds),
                             act::moveBy(kSlideOutSeconds, {0, travel}), act::removeSelf()}));
}

void ToastLayer::onExit() {
    if (theHallDataMgr)
        theHallDataMgr->toastMsg.reset();
}

} // namespace veruvu
