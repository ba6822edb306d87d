/*
 * Builds small pictures out of plain coloured boxes, sends them through snapshots, the frame
 * canvas, files, masks, blur and Base64, and reads single points back to see what became of them.
 * Points that must show a colour go through expectNear, since codecs and smoothing shift channels
 * a little, while points that must be empty are compared exactly. Coordinates are design units
 * with y pointing up, and a picture's density says how many pixels one unit holds. The scene, the
 * director, the frame clock and the scratch folder come from the Stage fixture.
 */
#include "engine/Stage.h"
#include "engine/graphics/FrameCanvas.h"
#include "engine/graphics/Image.h"
#include "engine/storage/Codecs.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Widget.h"

namespace veruvu::testing {

namespace {

constexpr Color kRed = Color::rgb(0xff0000);
constexpr Color kBlack = Color::rgb(0x000000);
constexpr Color kBlue = Color::rgb(0x0000ff);

/// Each channel within a few steps, as codecs and smoothing leave them.
void expectNear(Color actual, Color expected, int slack = 6) {
    EXPECT_NEAR(actual.r, expected.r, slack);
    EXPECT_NEAR(actual.g, expected.g, slack);
    EXPECT_NEAR(actual.b, expected.b, slack);
    EXPECT_NEAR(actual.a, expected.a, slack);
}

} // namespace

using Pictures = Stage;

TEST_F(Pictures, SnapshotPaintsTheNodeAloneWhereItStands) {
    // A black sibling of the screen's size, outside the holder. Were it painted too, the points
    // beside the red box would come back opaque black instead of with alpha 0.
    auto& other = scene().add<Widget>();
    other.setBackground(makeSkin({{.fill = {kBlack}}}));
    other.setSize({1364, 768});
    auto& holder = scene().add<Node>();
    holder.setPosition({100, 50});
    auto& red = holder.add<Widget>();
    red.setAnchor({0, 0});
    red.setSize({40, 20});
    red.setBackground(makeSkin({{.fill = {kRed}}}));

    // The red box covers x 100 to 140 and y 50 to 70, so (120, 60) lies in it, (90, 60) is 10
    // units to its left and (120, 75) is 5 units above it. Density changes the number of pixels
    // but neither the natural size nor these points.
    for (const double density : {0.5, 2.0}) {
        SCOPED_TRACE(density);
        const auto picture = theDirector->snapshot(holder, density);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->naturalSize(), (Size{1364, 768}));
        expectNear(picture->colorAt({120, 60}), kRed);
        EXPECT_EQ(picture->colorAt({90, 60}).a, 0);
        EXPECT_EQ(picture->colorAt({120, 75}).a, 0);
    }
}

TEST_F(Pictures, APictureAtItsOwnPixelSizeLandsOnItsOwnPixelsFadedTintedOrGreyed) {
    // A picture painted at its own pixel size is painted from its own pixels, any other from a sprite; the
    // frame shows no seam between the two ways, at its edges or in its colours.
    struct Case {
        const char* name;
        double density;
        int opacity;
        Color tint;
        bool greyed;
        Color left, right;
    };
    // Red at opacity 128 over the black frame: 255 * 128 / 255 = 128.
    const Color half{128, 0, 0};
    const Color grey = Color::rgb(0x575757); // the luminance of red
    // The tint multiplies each channel, so cyan turns red into black and leaves blue as it is. The
    // densest case holds 40x20 pixels for 20x10 units, which makes it the one that is not shown at
    // its own pixel size.
    const std::vector<Case> cases{
        {"plain", 1, 255, kWhite, false, kRed, kBlue},
        {"faded", 1, 128, kWhite, false, half, Color{0, 0, 128}},
        {"tinted", 1, 255, Color::rgb(0x00ffff), false, kBlack, kBlue},
        {"greyed", 1, 255, kWhite, true, grey, Color::rgb(0x272727)},
        {"denser than the canvas", 2, 255, kWhite, false, kRed, kBlue},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(given.name);
        auto& view = scene().add<ImageView>(
            boxesPicture({20, 10}, {{{0, 0, 10, 10}, kRed}, {{10, 0, 10, 10}, kBlue}}, given.density));
        view.setAnchor({0, 0});
        view.setPosition({100, 50});
        view.setOpacity(given.opacity);
        view.setColor(given.tint);
        view.setGreyed(given.greyed);
        FrameCanvas canvas;
        frame();
        canvas.paint();
        const auto shown = [&](Vec2 at) { return canvas.picture()->colorAt(at); };
        // The view covers x 100 to 120 and y 50 to 60 with its colours meeting at 110. The four
        // points are pixel centres at the outer corners and on both sides of that seam, where a
        // shift of even one pixel would show.
        expectNear(shown({100.5, 50.5}), given.left, 3);
        expectNear(shown({109.5, 59.5}), given.left, 3);
        expectNear(shown({110.5, 50.5}), given.right, 3);
        expectNear(shown({119.5, 59.5}), given.right, 3);
        // Half a unit beyond each of the four edges the frame must still be pure black, so nothing
        // may bleed outwards.
        for (const Vec2 outside : {Vec2{99.5, 55}, Vec2{120.5, 55}, Vec2{105, 49.5}, Vec2{105, 60.5}})
            EXPECT_EQ(shown(outside).r + shown(outside).g + shown(outside).b, 0)
                << outside.x << " " << outside.y;
        // Each case stands in the same place, so the view has to go before the next one is
        // painted.
        view.removeFromParent();
    }
}

TEST_F(Pictures, SavesJpegWithoutAlphaAndPngWithItsDensity) {
    // Boxes are painted in order: white fills the picture, then red covers its left half.
    const auto picture = boxesPicture({20, 10}, {{{0, 0, 20, 10}, kWhite}, {{0, 0, 10, 10}, kRed}}, 2);
    ASSERT_TRUE(picture);
    for (const char* name : {"shot.jpg", "shot.JPG", "shot.jpeg"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(picture->save(folder / name));
        const auto bytes = readFile(folder / name);
        // The marker bytes that open a JPEG stream show that the ending chose the format, in
        // capitals too.
        ASSERT_TRUE(bytes && bytes->starts_with("\xff\xd8\xff"));
        const auto back = Image::decode(*bytes);
        ASSERT_TRUE(back);
        // JPEG brings no density back, so the 20x10 units at density 2 return as 40x20, and the
        // points below are counted in those larger units.
        EXPECT_EQ(back->naturalSize(), (Size{40, 20}));
        // The wide slack allows for JPEG's lossy compression.
        expectNear(back->colorAt({5, 5}), kRed, 24);
        expectNear(back->colorAt({35, 15}), kWhite, 24);
    }
    ASSERT_TRUE(picture->save(folder / "shot.png"));
    const auto png = Image::decode(readFile(folder / "shot.png").value_or(""));
    ASSERT_TRUE(png);
    // PNG keeps the density, so its 40x20 pixels still measure 20x10 units.
    EXPECT_EQ(png->density(), 2);
    EXPECT_EQ(png->naturalSize(), (Size{20, 10}));
    // The path is a directory, so the save has to report failure.
    EXPECT_FALSE(picture->save(folder));
}

TEST_F(Pictures, MaskCutsTheStretchedPictureToItsShape) {
    const auto picture = boxesPicture({10, 10}, {{{0, 0, 10, 10}, kRed}});
    // The mask is opaque in its left half only, and twice as large.
    const auto mask = boxesPicture({20, 20}, {{{0, 0, 10, 20}, kWhite}});
    // The result takes the size of the mask. Point (5, 15) lies outside the original 10x10
    // picture, so red there proves that it was stretched, while (15, 5) falls in the transparent
    // half of the mask.
    const auto cut = picture->masked(*mask);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->naturalSize(), (Size{20, 20}));
    expectNear(cut->colorAt({5, 15}), kRed);
    EXPECT_EQ(cut->colorAt({15, 5}).a, 0);

    // The piece spans x 5 to 15 of the source, of which only 5 to 10 is red. Its point 2 is source
    // point 7, red, and its point 8 is source point 13, empty.
    const auto part = boxesPicture({20, 10}, {{{0, 0, 10, 10}, kRed}})->cut({5, 0, 10, 10});
    EXPECT_EQ(part->naturalSize(), (Size{10, 10}));
    expectNear(part->colorAt({2, 5}), kRed);
    EXPECT_EQ(part->colorAt({8, 5}).a, 0);
}

TEST_F(Pictures, BlurSoftensEdgesAndKeepsPlainAreas) {
    // Black on the left half, white on the right, at density 2: the blur works in design units.
    const auto sharp = boxesPicture({40, 20}, {{{0, 0, 40, 20}, kWhite}, {{0, 0, 20, 20}, kBlack}}, 2);
    const auto soft = sharp->blurred(6, 6);
    ASSERT_TRUE(soft);
    // The blurred picture comes back at density 1 with its natural size unchanged.
    EXPECT_EQ(soft->density(), 1);
    EXPECT_EQ(soft->naturalSize(), (Size{40, 20}));
    const auto grey = [&](double x) { return static_cast<int>(soft->colorAt({x, 10}).r); };
    // The edge is at x = 20. Points 1 and 39 are 19 units away and stay almost pure, 17 and 22
    // must already have mixed, and from 17 to 21 the grey has to rise steadily.
    EXPECT_LT(grey(1), 8);
    EXPECT_GT(grey(39), 247);
    EXPECT_GT(grey(17), 8);
    EXPECT_LT(grey(22), 247);
    EXPECT_LT(grey(17), grey(19));
    EXPECT_LT(grey(19), grey(21));
    // On the border of the picture the blur must not mix in transparency from outside.
    EXPECT_EQ(soft->colorAt({20, 0}).a, 255);
    EXPECT_EQ(soft->colorAt({39, 19}).a, 255);
    // A radius of nothing changes nothing.
    expectNear(sharp->blurred(0, 4)->colorAt({19, 10}), kBlack, 0);
}

TEST_F(Pictures, DecodeFromBase64) {
    const auto picture = boxesPicture({3, 2}, {{{0, 0, 3, 2}, kRed}});
    const std::string text = encodeBase64(picture->encodePng());
    // A line break in the middle of the text, as mail and many encoders put it, must be skipped in
    // decoding.
    const std::string wrapped = text.substr(0, 20) + "\r\n" + text.substr(20);
    for (const std::string& given : {text, wrapped, "data:image/png;base64," + text}) {
        const auto back = Image::fromBase64(given);
        ASSERT_TRUE(back) << given.substr(0, 30);
        EXPECT_EQ(back->naturalSize(), (Size{3, 2}));
        expectNear(back->colorAt({1, 1}), kRed);
    }
    // Failure is wanted at each stage: no text, characters outside the alphabet, sound Base64 that
    // holds no picture, and a picture cut off halfway.
    for (const std::string& junk : {std::string(""), std::string("!!!!"), encodeBase64("not a picture"),
                                    text.substr(0, text.size() / 2)})
        EXPECT_FALSE(Image::fromBase64(junk)) << junk;
}

} // namespace veruvu::testing
