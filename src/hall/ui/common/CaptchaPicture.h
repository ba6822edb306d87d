#pragma once

#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"

namespace veruvu {

/// The picture of a captcha as the centre sends it, in Base64; null when there is none or it does not decode.
ImagePtr decodeCaptcha(std::string_view base64);

/// The drawn captcha of a verification dialog, which is no picture of the layout: it stands where its mark
/// stands, stretched to twice the width and 2.4 times the height of `base`, and replaces the one `shown`
/// before.
void showCaptchaPicture(const ImagePtr& image, const Node& mark, Size base, Node& panel, NodePtr& shown);

} // namespace veruvu
