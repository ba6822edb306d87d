#include "local/web/Captcha.h"

#include "engine/graphics/Image.h"
#include "support/Driver.h"

#include <QImage>
#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

/// Whether a column of the picture holds any of the sum's ink, a deep red that neither the pale card nor
/// its clear corners come near.
bool inked(const QImage& pixels, int column) {
    for (int row = 0; row < pixels.height(); ++row)
        if (const QRgb pixel = pixels.pixel(column, row); qRed(pixel) - qGreen(pixel) > 60)
            return true;
    return false;
}

TEST(Captcha, TheWidestSumsStayWhollyInsideTheirPicture) {
    Driver driver;
    for (const local::Sum sum :
         {local::Sum{19, 19, true}, local::Sum{19, 11, false}, local::Sum{1, 1, true}}) {
        SCOPED_TRACE(sum.question());
        const auto picture = Image::fromBase64(local::drawCaptchaPicture(sum));
        ASSERT_NE(picture, nullptr);
        const QImage& pixels = picture->pixels();
        const int edge = pixels.width() / 20;
        for (int column = 0; column < edge; ++column) {
            EXPECT_FALSE(inked(pixels, column)) << column;
            EXPECT_FALSE(inked(pixels, pixels.width() - 1 - column)) << column;
        }
        EXPECT_TRUE(inked(pixels, pixels.width() / 2));
    }
}

} // namespace

} // namespace veruvu::testing
