#include "local/web/Captcha.h"

#include "base/Random.h"
#include "engine/scene/Director.h"
#include "engine/storage/Codecs.h"
#include "engine/widget/Widgets.h"

#include <fmt/format.h>

namespace veruvu::local {

namespace {

constexpr Size kPictureSize{120, 50};
/// A long sum is scaled down to keep this far from the picture's sides, tilted as it may be.
constexpr double kSideInset = 8;
constexpr double kTilt = 4;
constexpr int kSmsCodeLow = 100000;
constexpr int kSmsCodeHigh = 999999;

} // namespace

SmsCode SmsCode::drawn() {
    return {std::to_string(theRandom->between(kSmsCodeLow, kSmsCodeHigh)),
            theClock->now() + kMinutes * kSecondsPerMinute, kTries};
}

SmsCode::Answer SmsCode::take(const std::optional<std::string>& typed) {
    if (theClock->now() > expires)
        return Answer::Spent;
    if (typed == code)
        return Answer::Right;
    return --triesLeft > 0 ? Answer::Wrong : Answer::Spent;
}

std::string Sum::question() const {
    return fmt::format("{} {} {} = ?", left, plus ? "+" : "−", right);
}

Sum drawSum() {
    Sum sum{theRandom->between(1, 19), theRandom->between(1, 19), theRandom->chance(0.5)};
    if (!sum.plus && sum.right > sum.left)
        std::swap(sum.left, sum.right);
    return sum;
}

std::string drawCaptchaPicture(const Sum& sum) {
    auto card = make<Widget>();
    card->setAnchor({0, 0});
    card->setSize(kPictureSize);
    card->setBackground(makeSkin({Shape{.fill = {Color::rgb(0xfdf3dc), Color::rgb(0xf1dcb0)}, .radius = 8}}));
    auto& text = card->add<Label>(sum.question(),
                                  TextStyle{.fontSize = 26, .bold = true, .color = {Color::rgb(0x6e1419)}});
    text.setMaxWidth(kPictureSize.width - 2 * kSideInset);
    text.setPosition({kPictureSize.width / 2, kPictureSize.height / 2});
    text.setRotation(theRandom->real(-kTilt, kTilt));
    const auto screen = theDirector->snapshot(*card);
    const double screenHeight = screen ? screen->naturalSize().height : 0;
    const auto picture =
        screen ? screen->cut({0, screenHeight - kPictureSize.height, kPictureSize.width, kPictureSize.height})
               : nullptr;
    return picture ? encodeBase64(picture->encodePng()) : std::string();
}

} // namespace veruvu::local
