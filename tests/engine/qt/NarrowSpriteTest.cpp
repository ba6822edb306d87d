/*
 * Renders one drawable twice into images and compares the pixels. One rendering takes the skin as
 * it is; the other wraps it in a drawable that forwards only the painting and the overhang, so the
 * renderer learns nothing else about it. Four skins meet five placings, which vary position,
 * width, density and scale, making twenty comparisons. The wrapped rendering is the reference.
 */
#include "engine/Stage.h"
#include "engine/graphics/Image.h"

#include <QImage>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

/// The same paint, without saying that its middle is even: the renderer keeps it whole.
class Whole final : public Drawable {
public:
    explicit Whole(DrawablePtr inner) : _inner(std::move(inner)) {}
    void paint(QPainter& painter, Size size) const override { _inner->paint(painter, size); }
    // Forwarded so that both renderings get the same answer about paint beyond the box. Otherwise
    // a shadowed skin could differ for that reason alone.
    double overhang() const override { return _inner->overhang(); }

private:
    DrawablePtr _inner;
};

} // namespace

TEST(NarrowSprite, APaintKeptNarrowAndStretchedShowsWhatItWouldWhole) {
    const Gradient downwards{Color::rgb(0xf4d9a0), Color::rgb(0x9a5b22), Color::rgb(0x5a2e10)};
    const struct {
        const char* what;
        DrawablePtr skin;
    } skins[] = {
        {"rounded, fading downwards", makeSkin({{.fill = downwards, .radius = 18}})},
        {"stroked, shadowed and inset, in layers",
         makeSkin({{.fill = downwards,
                    .radius = 24,
                    .stroke = Color::rgb(0xffffff),
                    .strokeWidth = 3,
                    .shadow = 8},
                   {.fill = {Color::rgb(0x203040, 200)}, .radius = 10, .inset = {6, 30, 6, 12}}})},
        {"a pill", makeSkin({{.fill = downwards, .radius = 999, .stroke = Color::rgb(0), .strokeWidth = 2}})},
        {"radial, which is never narrowed", makeSkin({{.fill = downwards, .radial = true, .radius = 12}})},
    };
    const struct {
        const char* what;
        Size size;
        Transform place;
        double density;
    } placings[] = {
        {"at whole pixels", {640, 120}, Transform::translation({20, 30}), 1},
        {"at a fraction of a pixel, and a width that is not whole",
         {600.3, 97.6},
         Transform::translation({20.4, 30.7}),
         1},
        {"denser", {300.5, 80}, Transform::translation({10, 12}), 2},
        {"scaled as it pops in", {640, 120}, Transform{0.73, 0, 0, 0.73, 40, 35}, 1},
        {"too narrow to be worth it", {60, 40}, Transform::translation({20, 30}), 1},
    };
    // Wide enough for the largest placing: 20 + 640 = 660 across and 30 + 120 = 150 up. A larger
    // size needs a larger screen, or its far edge goes uncompared.
    constexpr Size kScreen{720, 200};
    for (const auto& skin : skins)
        for (const auto& placing : placings) {
            SCOPED_TRACE(fmt::format("{}, {}", skin.what, placing.what));
            const auto render = [&](DrawablePtr drawable) {
                return Image::render({DrawOp{.drawable = std::move(drawable),
                                             .size = placing.size,
                                             .transform = placing.place,
                                             .tint = kWhite}},
                                     kScreen, placing.density);
            };
            const auto narrow = render(skin.skin);
            const auto whole = render(std::make_shared<Whole>(skin.skin));
            // Both are dereferenced below, so a failed rendering has to end the test here.
            ASSERT_TRUE(narrow && whole);
            // One step of difference is allowed for rounding, and no more at the worst pixel.
            EXPECT_LE(largestDifference(*narrow, *whole), 1);
            const Vec2 middle{placing.size.width / 2, placing.size.height / 2};
            // Two empty images would also agree. The scaled placing, for instance, puts its middle
            // (320, 60) at (273.6, 78.8), and something must show there.
            EXPECT_GT(whole->colorAt(placing.place(middle)).a, 0) << "it is painted";
        }
}

} // namespace veruvu::testing
