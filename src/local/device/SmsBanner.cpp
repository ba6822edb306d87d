/*
 * Slides a banner with the message into the free space at the top of the screen, holds it there
 * and slides it out again, after which the layer removes itself. The band it reports to other
 * notices is its resting place, not where it is during a slide.
 */
#include "local/device/SmsBanner.h"

#include "engine/widget/Widgets.h"

namespace veruvu::local {

namespace {

constexpr std::string_view kLayout = "ui/device/sms_banner";
constexpr double kSlideSeconds = 0.25;
constexpr double kSlide = 140;

} // namespace

SmsBanner::SmsBanner(std::string text) : _text(std::move(text)) {
    setName("SmsBanner");
}

void SmsBanner::onCreate() {
    auto& ui = loadLayout(kLayout);
    auto& banner = ui.find("sms_banner");
    ui.find<Label>("sms_banner_text").setText(_text);
    const Rect wanted = banner.worldBox();
    _band.top = freeTop(wanted.top(), wanted.height);
    _band.bottom = _band.top - wanted.height;
    // With a wanted top of 700 and a free top of 640, y changes by -60 + 140 = 80; the slide in
    // then takes off 140, which leaves the banner 60 lower, in its band.
    banner.setY(banner.position().y + (_band.top - wanted.top()) + kSlide);
    banner.runAction(act::sequence({act::eased(ease::cubicOut, act::moveBy(kSlideSeconds, {0, -kSlide})),
                                    act::delay(kShownSeconds),
                                    act::eased(ease::cubicIn, act::moveBy(kSlideSeconds, {0, kSlide}))}));
    // Matches the length of the sequence above: 8 + 2 * 0.25 = 8.5 seconds.
    runAction(act::after(kShownSeconds + 2 * kSlideSeconds, [this] { removeFromParent(); }));
}

} // namespace veruvu::local
