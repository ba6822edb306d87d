/*
 * Turns Base64 text into an image and puts it on a dialog's panel. The caller keeps `shown`
 * between calls, which is how the next picture finds the one to take off.
 */
#include "hall/ui/common/CaptchaPicture.h"

#include "engine/widget/ImageView.h"

namespace veruvu {

namespace {

constexpr double kPictureWidthFactor = 2;
constexpr double kPictureHeightFactor = 2.4;

} // namespace

ImagePtr decodeCaptcha(std::string_view base64) {
    return base64.empty() ? nullptr : Image::fromBase64(base64);
}

void showCaptchaPicture(const ImagePtr& image, const Node& mark, Size base, Node& panel, NodePtr& shown) {
    if (shown)
        shown->removeFromParent();
    auto picture = make<ImageView>(image);
    picture->setName("verify_code_picture");
    picture->setAnchor(mark.anchor());
    picture->setPosition(mark.position());
    picture->setSizing(ImageView::Sizing::Stretch);
    picture->setSize({base.width * kPictureWidthFactor, base.height * kPictureHeightFactor});
    // Stored first, because the next line gives `picture` away.
    shown = picture;
    panel.addChild(std::move(picture));
}

} // namespace veruvu
