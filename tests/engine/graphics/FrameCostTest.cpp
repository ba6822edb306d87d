#include "engine/Stage.h"
#include "engine/graphics/FrameCanvas.h"
#include "engine/graphics/Textures.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Widget.h"

#include <fmt/format.h>

#include <atomic>

namespace veruvu::testing {

namespace {

constexpr Color kRed = Color::rgb(0xff0000);
constexpr Color kBlue = Color::rgb(0x0000ff);

/// A box of one colour, placed by its bottom left corner.
Widget& plainBox(Node& parent, const Rect& at, Color colour) {
    auto& box = parent.add<Widget>();
    box.setAnchor({0, 0});
    box.setPosition({at.x, at.y});
    box.setSize(at.size());
    box.setBackground(makeSkin({{.fill = {colour}}}));
    return box;
}

/// Red boxes along the top, enough below a dimming for it to be kept as one picture.
std::vector<Widget*> redBoxes(Node& scene) {
    std::vector<Widget*> boxes;
    for (const double x : {100.0, 900.0, 1000.0})
        boxes.push_back(&plainBox(scene, {x, 100, 60, 60}, kRed));
    return boxes;
}

} // namespace

using FrameCost = Stage;

TEST_F(FrameCost, AStillStagePaintsNothingAndAMovePaintsLittleMoreThanWhatMoved) {
    plainBox(scene(), Rect::of(theDirector->screenSize()), kBlue);
    auto& box = plainBox(scene(), {100, 100, 40, 20}, kRed);

    FrameCanvas canvas;
    frame();
    const Size screen = theDirector->screenSize();
    EXPECT_EQ(canvas.paint(), static_cast<std::int64_t>(screen.width * screen.height))
        << "the first is whole";
    frame();
    EXPECT_EQ(canvas.paint(), 0) << "nothing changed";

    box.setPosition({700, 100});
    frame();
    const std::int64_t painted = canvas.paint();
    EXPECT_GT(painted, 2 * 40 * 20) << "where it was and where it is";
    EXPECT_LT(painted, 4 * 44 * 24) << "within a few pixels of both";
    frame();
    EXPECT_EQ(canvas.paint(), 0);
    // Near where it was, the strip between the two costs less than a box of its own.
    box.setPosition({760, 100});
    frame();
    EXPECT_EQ(canvas.paint(), 104 * 24);
}

TEST_F(FrameCost, ManyChangesFarApartPaintAboutTheirOwnBoxesNotTheScreenBetweenThem) {
    // Loops along the top and bottom edges, as a hall's lights and badges are.
    std::vector<Widget*> lights;
    for (int at = 0; at < 16; ++at) {
        const int column = at / 2;
        lights.push_back(&plainBox(scene(), {20.0 + 80 * column, at % 2 == 0 ? 10.0 : 730.0, 24, 24}, kRed));
    }
    FrameCanvas canvas;
    frame();
    canvas.paint();
    for (Widget* light : lights)
        light->setPosition(light->position() + Vec2{4, 0});
    frame();
    const Size screen = theDirector->screenSize();
    EXPECT_LT(static_cast<double>(canvas.paint()), 0.25 * screen.width * screen.height);
}

TEST_F(FrameCost, BehindADimmingTheFramesShowWhatMovesAboveAndAnyChangeBelowIt) {
    auto& below = plainBox(scene(), {100, 100, 60, 60}, kRed);
    // Enough below the dimming for it to be kept as one picture.
    for (const double x : {900.0, 1000.0})
        plainBox(scene(), {x, 600, 20, 20}, kRed);
    auto& dimming = scene().add<Layer>(Color{0, 0, 0, 191});
    auto& panel = plainBox(dimming, {0, 0, 40, 40}, kWhite);

    FrameCanvas canvas;
    const auto shown = [&](Vec2 at) { return canvas.picture()->colorAt(at); };
    const Color dimmedRed{64, 0, 0};
    // The panel passes over the dimmed box and on, and leaves each place as it was.
    for (const double x : {110.0, 300.0, 500.0}) {
        panel.setPosition({x, 110});
        frame();
        canvas.paint();
    }
    EXPECT_NEAR(shown({120, 120}).r, dimmedRed.r, 2);
    EXPECT_EQ(shown({320, 120}), Color::rgb(0));
    EXPECT_EQ(shown({520, 120}), kWhite);
    // A change below the dimming shows through it, and so does a move below it, where it went and where it
    // was.
    below.setBackground(makeSkin({{.fill = {kBlue}}}));
    frame();
    canvas.paint();
    EXPECT_NEAR(shown({120, 120}).b, 64, 2);
    EXPECT_EQ(shown({120, 120}).r, 0);
    below.setPosition({700, 100});
    frame();
    canvas.paint();
    EXPECT_EQ(shown({120, 120}), Color::rgb(0));
    EXPECT_NEAR(shown({720, 120}).b, 64, 2);
}

TEST_F(FrameCost, ADimmingThatComesAsWhatLiesBelowItChangesShowsTheChangeThroughIt) {
    // The picture below a dimming starts from the screen as last painted; what changed in the same frame
    // must not be left as it was.
    const auto boxes = redBoxes(scene());
    FrameCanvas canvas;
    frame();
    canvas.paint();

    boxes[0]->setPosition({300, 100});
    boxes[1]->setBackground(makeSkin({{.fill = {kBlue}}}));
    auto& dimming = scene().add<Layer>(Color{0, 0, 0, 191});
    frame();
    canvas.paint();
    const auto shown = [&](Vec2 at) { return canvas.picture()->colorAt(at); };
    EXPECT_EQ(shown({120, 120}), Color::rgb(0)) << "where the box was";
    EXPECT_NEAR(shown({320, 120}).r, 64, 2) << "where it went";
    EXPECT_NEAR(shown({920, 120}).b, 64, 2) << "what it turned to";
    EXPECT_EQ(shown({920, 120}).r, 0);
    EXPECT_NEAR(shown({1020, 120}).r, 64, 2) << "what stayed";

    // A second dimming over the first: below it, the first one and what that dims.
    dimming.add<Layer>(Color{0, 0, 0, 191});
    frame();
    canvas.paint();
    EXPECT_NEAR(shown({1020, 120}).r, 16, 2);
}

TEST_F(FrameCost, ADialogOnANewSceneShowsThatSceneBelowItsDimmingAndNothingOfTheOldOne) {
    // The old scene goes with its dialog still up, for one as large below its dimming.
    redBoxes(scene());
    scene().add<Layer>(Color{0, 0, 0, 191});
    FrameCanvas canvas;
    const auto shown = [&](Vec2 at) { return canvas.picture()->colorAt(at); };
    frame();
    canvas.paint();

    theDirector->replaceScene(make<Scene>());
    for (const double x : {100.0, 900.0, 1000.0})
        plainBox(scene(), {x, 400, 60, 60}, kBlue);
    scene().add<Layer>(Color{0, 0, 0, 191});
    frame();
    canvas.paint();
    EXPECT_EQ(shown({120, 120}), Color::rgb(0)) << "where the old scene's box was";
    EXPECT_NEAR(shown({920, 420}).b, 64, 2) << "the new scene's, dimmed";
}

TEST_F(FrameCost, APanelShownScaledAsOneShowsEachPartWhereItWouldBeAndFollowsAChangeWithin) {
    // Painted as one picture while it swells, as a dialog's panel pops in.
    auto& panel = scene().add<Widget>();
    panel.setAnchor({0.5, 0.5});
    panel.setPosition({400, 300});
    panel.setSize({200, 100});
    panel.setBackground(makeSkin({{.fill = {kWhite}}}));
    std::vector<Widget*> parts;
    for (const double x : {10.0, 60.0, 110.0, 160.0})
        parts.push_back(&plainBox(panel, {x, 10, 30, 30}, kRed));
    FrameCanvas canvas;
    const auto shown = [&](Vec2 at) { return canvas.picture()->colorAt(at); };
    for (const double scale : {0.3, 0.5, 0.8, 1.02}) {
        SCOPED_TRACE(scale);
        panel.setScale(scale);
        frame();
        canvas.paint();
        // The panel's corner is at (300, 250) at its own size; its parts scale about its centre.
        const auto at = [&](Vec2 inPanel) { return Vec2{400, 300} + (inPanel - Vec2{100, 50}) * scale; };
        EXPECT_EQ(shown(at({25, 25})), kRed);
        EXPECT_EQ(shown(at({175, 25})), kRed);
        EXPECT_EQ(shown(at({50, 25})), kWhite);
        EXPECT_EQ(shown(at({100, 80})), kWhite);
        EXPECT_EQ(shown(at({100, 50 + 50 / scale + 4})), Color::rgb(0)) << "nothing beyond its edge";
    }
    parts[1]->setBackground(makeSkin({{.fill = {kBlue}}}));
    frame();
    canvas.paint();
    EXPECT_EQ(shown(Vec2{400, 300} + (Vec2{75, 25} - Vec2{100, 50}) * 1.02), kBlue);
}

TEST_F(FrameCost, PicturesPaintedIntoPixelsKeptFromEarlierOnesShowNothingOfThem) {
    // The picture below a dimming, and that of a panel shown scaled, are painted into the pixels of earlier
    // ones, kept for that, which may be larger than the new picture.
    const auto below = redBoxes(scene());
    FrameCanvas canvas;
    const auto shown = [&](Vec2 at) { return canvas.picture()->colorAt(at); };
    const auto panelOn = [&](Layer& dimming, Size size, std::optional<Color> ground) -> Widget& {
        auto& panel = dimming.add<Widget>();
        panel.setAnchor({0.5, 0.5});
        panel.setPosition({682, 384});
        panel.setSize(size);
        if (ground)
            panel.setBackground(makeSkin({{.fill = {*ground}}}));
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
            auto& part = panel.add<Widget>();
            part.setAnchor(corner);
            part.setPosition({corner.x * size.width, corner.y * size.height});
            part.setSize({30, 30});
            part.setBackground(makeSkin({{.fill = {kWhite}}}));
        }
        return panel;
    };

    // A large red panel pops in and goes.
    auto& first = scene().add<Layer>(Color{0, 0, 0, 191});
    auto& large = panelOn(first, {900, 560}, kRed);
    for (const double scale : {0.3, 0.5, 1.0}) {
        large.setScale(scale);
        frame();
        canvas.paint();
    }
    first.removeFromParent();
    frame();
    canvas.paint();
    below[0]->setPosition({300, 100});
    frame();
    canvas.paint();

    // A smaller one comes, with nothing between its corners.
    auto& second = scene().add<Layer>(Color{0, 0, 0, 191});
    auto& small = panelOn(second, {400, 200}, std::nullopt);
    for (const double scale : {0.3, 0.5, 1.0}) {
        SCOPED_TRACE(scale);
        small.setScale(scale);
        frame();
        canvas.paint();
        EXPECT_EQ(shown({682, 384}), Color::rgb(0)) << "its middle shows what lies below";
        EXPECT_EQ(shown(Vec2{682, 384} + Vec2{-200 + 15, -100 + 15} * scale), kWhite) << "a corner";
        EXPECT_EQ(shown(Vec2{682, 384} + Vec2{-200 - 6, 0} * scale), Color::rgb(0)) << "beside it";
    }
    EXPECT_EQ(shown({120, 120}), Color::rgb(0)) << "where the box was before the second dimming";
    EXPECT_NEAR(shown({320, 120}).r, 64, 2) << "where it went";
}

TEST_F(FrameCost, WhatAnOpaquePictureCoversIsHiddenAndAllElseShowsAsInAFrameMadeAfresh) {
    const auto blue = Image::decode(boxesPicture({200, 100}, {{{0, 0, 200, 100}, kBlue}})->encodePng());
    ASSERT_TRUE(blue);
    EXPECT_TRUE(blue->opaque()) << "saved without an alpha channel, as it has no clear pixel";
    const auto holed = Image::decode(boxesPicture({200, 100}, {{{0, 0, 200, 60}, kBlue}})->encodePng());
    ASSERT_TRUE(holed);
    EXPECT_FALSE(holed->opaque());

    const struct {
        const char* what;
        ImagePtr picture;
        int opacity;
        bool clipped;
        double degrees;
    } cases[] = {
        {"opaque", blue, 255, false, 0},
        {"shown half see-through", blue, 128, false, 0},
        {"with clear pixels", holed, 255, false, 0},
        {"clipped to half its width", blue, 255, true, 0},
        {"turned, in a box around it that it does not fill", blue, 255, false, 20},
    };
    plainBox(scene(), Rect::of(theDirector->screenSize()), kRed);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // A box passes below the picture, which lies off the pixel grid, and out beyond each of its edges.
        auto& box = plainBox(scene(), {0, 0, 30, 30}, kWhite);
        auto& holder = scene().add<Widget>();
        holder.setAnchor({0, 0});
        holder.setPosition({300.4, 200.6});
        holder.setRotation(each.degrees);
        holder.setSize({each.clipped ? 100.0 : 200.0, 100});
        holder.setClipping(each.clipped);
        auto& cover = holder.add<Widget>();
        cover.setAnchor({0, 0});
        cover.setSize({200, 100});
        cover.setBackground(each.picture);
        cover.setOpacity(each.opacity);

        FrameCanvas canvas;
        for (const Vec2 at :
             {Vec2{85, 35}, Vec2{40, 40}, Vec2{-10, 35}, Vec2{90, 85}, Vec2{185, 50}, Vec2{120, -20},
              Vec2{130, 40}, Vec2{150, -30}, Vec2{-30, 60}, Vec2{60, 110}, Vec2{60, 50}}) {
            SCOPED_TRACE(fmt::format("the box at {}, {} of the picture", at.x, at.y));
            box.setPosition(holder.convertToWorld(at));
            frame();
            canvas.paint();
            const auto afresh =
                Image::render(theDirector->drawOrder().displayList(), theDirector->screenSize());
            // A turned picture's smoothed edge may differ by a few shades where it is painted in parts; what
            // should not show differs by far more.
            ASSERT_LE(largestDifference(*canvas.picture(), *afresh), 16);
        }
        box.removeFromParent();
        holder.removeFromParent();
        frame();
    }
}

TEST_F(FrameCost, PrefetchedPicturesAreTheOnesThatLoadingGivesAndAMissingOneStaysMissing) {
    const Path pictures = folder / "files" / "prefetch";
    std::filesystem::create_directories(pictures);
    const std::vector<std::pair<std::string, Color>> made{{"a", kRed}, {"b", kBlue}, {"c", kWhite}};
    std::vector<std::string> paths;
    for (const auto& [name, color] : made) {
        ASSERT_TRUE(boxesPicture({30, 20}, {{{0, 0, 30, 20}, color}}, 2)->save(pictures / (name + ".png")));
        paths.push_back("prefetch/" + name + ".png");
    }
    paths.push_back("prefetch/none.png");

    theTextures->prefetch(paths);
    theTextures->prefetch(paths); // asked again while still decoding
    for (std::size_t at = 0; at < made.size(); ++at) {
        const auto image = theTextures->find(paths[at]);
        ASSERT_TRUE(image) << paths[at];
        EXPECT_EQ(image->naturalSize(), (Size{30, 20}));
        EXPECT_EQ(image->density(), 2);
        EXPECT_EQ(image->colorAt({15, 10}), made[at].second);
        EXPECT_EQ(theTextures->find(paths[at]), image) << "kept, not decoded again";
    }
    EXPECT_FALSE(theTextures->find("prefetch/none.png"));
}

TEST_F(FrameCost, APicturePreparedOnAThreadIsTheOneMadeAndOneThatFailsIsMadeWhereAskedFor) {
    const auto picture = boxesPicture({30, 20}, {{{0, 0, 30, 20}, kRed}}, 1);
    std::atomic<int> preparations = 0;
    const auto preparing = [&] {
        ++preparations;
        return ImagePtr{picture};
    };
    theTextures->prepare("made/red", preparing);
    theTextures->prepare("made/red", preparing); // asked again while still making
    const auto made = theTextures->made("made/red", []() -> ImagePtr {
        ADD_FAILURE() << "made again, although prepared";
        return nullptr;
    });
    EXPECT_EQ(made, picture);
    EXPECT_EQ(preparations, 1);
    EXPECT_EQ(theTextures->made("made/red", [] { return ImagePtr{}; }), picture) << "kept";

    theTextures->prepare("made/failing", []() -> ImagePtr { throw std::runtime_error("no picture"); });
    EXPECT_EQ(theTextures->made("made/failing", [&] { return ImagePtr{picture}; }), picture);
}

} // namespace veruvu::testing
