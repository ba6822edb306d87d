/*
 * Checks how pictures and texts are loaded, measured and drawn. The picture tests save plain
 * coloured boxes as files, load them through the texture store or a widget, and use the colour at
 * a point to tell which file or which part of it was used. Sizes are in points throughout, and a
 * density says how many pixels a point has. The text tests compare measured sizes, laid-out blocks
 * and the runs that markup is split into, and finally tap on links.
 */
#include "engine/Stage.h"
#include "engine/graphics/Textures.h"
#include "engine/storage/Resources.h"
#include "engine/widget/AtlasLabel.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/RichText.h"

namespace veruvu::testing {

namespace {

constexpr Color kRed = Color::rgb(0xff0000);
constexpr Color kBlue = Color::rgb(0x0000ff);

} // namespace

class PicturesAndTexts : public Stage {
protected:
    /// Saves a picture of plain boxes where resource paths find it.
    void savePicture(const std::string& path, Size size, const std::vector<std::pair<Rect, Color>>& fills,
                     double density = 1) {
        DisplayList list;
        // A display operation without a picture paints a plain box. Boxes are painted in order, so
        // later ones cover earlier ones.
        for (const auto& [box, color] : fills)
            list.push_back(
                {.size = box.size(), .transform = Transform::translation({box.x, box.y}), .tint = color});
        ASSERT_TRUE(Image::render(list, size, density)->save(folder / "files" / path));
    }
    // Takes a fresh snapshot on each call, so changes made to the scene just before are seen.
    Color shownAt(Vec2 point) const { return theDirector->snapshot(scene())->colorAt(point); }
    template <class T>
    T& place(T& widget, Vec2 corner) {
        // Makes the position the widget's corner, so a point in the picture is the corner plus an
        // offset.
        widget.setAnchor({0, 0});
        widget.setPosition(corner);
        return widget;
    }
};

TEST_F(PicturesAndTexts, ImagesTakeTheirNaturalSizeOrStretchNineSliced) {
    // 30 x 30 at density 2: red corners of 10, blue elsewhere.
    savePicture("panel.png", {30, 30},
                {{{0, 0, 30, 30}, kBlue},
                 {{0, 0, 10, 10}, kRed},
                 {{20, 0, 10, 10}, kRed},
                 {{0, 20, 10, 10}, kRed},
                 {{20, 20, 10, 10}, kRed}},
                2);
    auto& natural = place(scene().add<ImageView>("panel.png"), {10, 10});
    EXPECT_EQ(natural.size(), (Size{30, 30}));
    EXPECT_EQ(natural.texturePath(), "panel.png");

    auto& sliced = place(scene().add<ImageView>("panel.png"), {100, 100});
    // The corners stay 10 wide while the rest stretches. Stretched as a whole, 30 to 200, a corner
    // would grow to about 67 across and 33 up, and the point {115, 105} would be red.
    sliced.setNineSlice({10, 10, 10, 10});
    sliced.setSize({200, 100});
    EXPECT_EQ(sliced.size(), (Size{200, 100}));
    EXPECT_EQ(shownAt({105, 105}).r, 255); // a corner keeps its size
    EXPECT_EQ(shownAt({295, 195}).r, 255);
    EXPECT_EQ(shownAt({115, 105}).b, 255); // just past it: the stretched edge
    EXPECT_EQ(shownAt({200, 150}).b, 255);

    log.expectError("missing picture");
    auto& missing = place(scene().add<ImageView>("panel.png"), {10, 10});
    missing.loadTexture("absent.png");
    // A load that fails leaves the picture shown before in place.
    EXPECT_EQ(missing.texturePath(), "panel.png");
    EXPECT_FALSE(missing.tryLoadTexture("absent.png"));
}

TEST_F(PicturesAndTexts, SpriteSheetFramesComeByName) {
    savePicture("sheet.png", {20, 10}, {{{0, 0, 10, 10}, kRed}, {{10, 0, 10, 10}, kBlue}}, 2);
    // Frames are given in the file's pixels: 20 x 10 points at density 2 are 40 x 20 pixels, so
    // the frame at 20 is the right half and measures 10 x 10 points.
    ASSERT_TRUE(saveFile(folder / "files/sheet.plist", R"(<?xml version="1.0"?><plist><dict>
        <key>frames</key><dict>
          <key>left.png</key><dict><key>frame</key><string>{{0,0},{20,20}}</string></dict>
          <key>right.png</key><dict><key>frame</key><string>{{20,0},{20,20}}</string></dict>
        </dict></dict></plist>)"));
    // A frame's name is known only between loading and unloading its sheet; find() gives nothing
    // before and after.
    EXPECT_FALSE(theTextures->find("right.png"));
    theTextures->loadSheet("sheet.plist");
    auto& right = place(scene().add<ImageView>("right.png"), {50, 50});
    EXPECT_EQ(right.size(), (Size{10, 10}));
    EXPECT_EQ(shownAt({55, 55}).b, 255);
    EXPECT_EQ(theTextures->get("left.png")->colorAt({5, 5}).r, 255);
    theTextures->unloadSheet("sheet.plist");
    EXPECT_FALSE(theTextures->find("left.png"));

    log.expectError("cannot load the sprite sheet");
    // A sheet that cannot be loaded is logged, and the call returns as usual.
    theTextures->loadSheet("nothing.plist");
}

TEST_F(PicturesAndTexts, PicturesAreKeptNoDenserThanTheWindowNeeds) {
    savePicture("panel.png", {30, 30}, {{{0, 0, 30, 30}, kBlue}, {{0, 0, 10, 10}, kRed}}, 2);
    savePicture("sheet.png", {20, 10}, {{{0, 0, 10, 10}, kRed}, {{10, 0, 10, 10}, kBlue}}, 2);
    ASSERT_TRUE(saveFile(folder / "files/sheet.plist", R"(<?xml version="1.0"?><plist><dict>
        <key>frames</key><dict>
          <key>left.png</key><dict><key>frame</key><string>{{0,0},{20,20}}</string></dict>
          <key>right.png</key><dict><key>frame</key><string>{{20,0},{20,20}}</string></dict>
        </dict></dict></plist>)"));
    const auto held = theTextures->get("panel.png");
    EXPECT_EQ(held->density(), 2);

    theTextures->setDensity(1);
    // What a screen holds stays as it is; the next to ask gets the picture at the window's density.
    EXPECT_EQ(held->density(), 2);
    const auto panel = theTextures->get("panel.png");
    EXPECT_EQ(panel->density(), 1);
    // A picture with half the pixels each way keeps its size in points, so a layout does not shift
    // with the density.
    EXPECT_EQ(panel->naturalSize(), (Size{30, 30}));
    EXPECT_EQ(panel->colorAt({5, 5}).r, 255);
    EXPECT_EQ(panel->colorAt({25, 25}).b, 255);

    // A sheet's frames are cut at the file's density, each then scaled alone: no colour of a neighbour.
    theTextures->loadSheet("sheet.plist");
    const auto right = theTextures->get("right.png");
    EXPECT_EQ(right->density(), 1);
    EXPECT_EQ(right->naturalSize(), (Size{10, 10}));
    // The first and the last pixel column of the frame. Had the sheet been scaled as a whole, the
    // first could have taken in red from the left frame.
    for (const double x : {0.0, 9.5})
        EXPECT_EQ(right->colorAt({x, 5}), kBlue) << x;

    // Denser than the file keeps the file as it is.
    theTextures->setDensity(3);
    EXPECT_EQ(theTextures->get("panel.png")->density(), 2);
}

TEST_F(PicturesAndTexts, AWindowOfOnePixelPerPointReadsThePictureMadeForIt) {
    savePicture("panel.png", {30, 30}, {{{0, 0, 30, 30}, kBlue}}, 2);
    savePicture("panel@1x.png", {30, 30}, {{{0, 0, 30, 30}, kRed}});
    const auto shown = [](std::optional<double> density) {
        // A new store for each density, so no picture kept from an earlier case can answer.
        Textures textures;
        textures.setDensity(density);
        return textures.get("panel.png");
    };
    // The colour tells which file was read: blue is "panel.png", red the one marked "@1x". At 1
    // and below the marked file serves, scaled down for 0.5; at 1.5 the denser file is scaled
    // down. Without a density the file's own 2 stays.
    for (const auto& [density, color, kept] :
         {std::tuple{std::optional<double>{}, kBlue, 2.0}, std::tuple{std::optional<double>{2}, kBlue, 2.0},
          std::tuple{std::optional<double>{1.5}, kBlue, 1.5}, std::tuple{std::optional<double>{1}, kRed, 1.0},
          std::tuple{std::optional<double>{0.5}, kRed, 0.5}}) {
        const auto panel = shown(density);
        EXPECT_EQ(panel->colorAt({15, 15}), color) << density.value_or(0);
        EXPECT_EQ(panel->density(), kept) << density.value_or(0);
        EXPECT_EQ(panel->naturalSize(), (Size{30, 30}));
    }

    // A picture put in an earlier folder wins over the one made beside the file it replaces.
    const Path given = folder / "given";
    std::filesystem::create_directories(given);
    // The colours are the other way round from here on: red is the picture of density 2, blue the
    // one marked "@1x". A red result of density 1 is therefore the given picture scaled down.
    ASSERT_TRUE(boxesPicture({30, 30}, {{{0, 0, 30, 30}, kRed}}, 2)->save(given / "panel.png"));
    ASSERT_TRUE(
        boxesPicture({30, 30}, {{{0, 0, 30, 30}, kBlue}}, 1)->save(folder / "files" / "panel@1x.png"));
    ServiceScope scope;
    Resources withGiven({given}, folder);
    scope.bind(theResources, withGiven);
    const auto panel = shown(1);
    EXPECT_EQ(panel->colorAt({15, 15}), kRed);
    EXPECT_EQ(panel->density(), 1);
}

TEST_F(PicturesAndTexts, NumberAtlasDrawsOneCellPerDigit) {
    // Cells of 10 x 20 for "0" to "9", cell n as red as n * 25.
    std::vector<std::pair<Rect, Color>> cells;
    cells.reserve(10);
    // The shift puts digit * 25 into the red byte, so 9 gives 225 and 7 gives 175, which tells the
    // drawn cells apart.
    for (int digit = 0; digit < 10; ++digit)
        cells.push_back(
            {{digit * 10.0, 0, 10, 20}, Color::rgb(static_cast<std::uint32_t>(digit * 25) << 16)});
    savePicture("digits.png", {100, 20}, cells);
    auto& number = place(scene().add<AtlasLabel>(), {100, 100});
    number.setAtlas("digits.png", {10, 20}, '0');
    number.setNumber(907);
    // Three cells of 10 side by side, which puts their middles at 105, 115 and 125.
    EXPECT_EQ(number.size(), (Size{30, 20}));
    EXPECT_EQ(number.shownText(), "907");
    EXPECT_EQ(shownAt({105, 110}).r, 225);
    EXPECT_EQ(shownAt({115, 110}).r, 0);
    EXPECT_EQ(shownAt({125, 110}).r, 175);
    number.setText("1:2");
    EXPECT_EQ(shownAt({115, 110}).a, 0); // the atlas has no ":"
}

TEST_F(PicturesAndTexts, LabelsMeasureAndWrapChinese) {
    auto& label = scene().add<Label>("中文", TextStyle{.fontSize = 24});
    // A Chinese character is about as wide as the font size, so two take 48; the tolerance covers
    // differences between fonts.
    EXPECT_NEAR(label.size().width, 48, 3);
    const double line = label.size().height;
    EXPECT_GE(line, 24);

    label.setText("一二三四五六七八九十");
    EXPECT_NEAR(label.size().width, 240, 6);
    label.setMaxWidth(100);
    EXPECT_EQ(label.size().width, 100);

    label.setWrapping(100);
    EXPECT_EQ(label.size().width, 100);
    EXPECT_LE(label.textSize().width, 100);
    // Four characters of 24 fit into 100, so ten need lines of 4, 4 and 2.
    EXPECT_EQ(label.size().height, 3 * line);
    label.setText("第一行\n二");
    EXPECT_EQ(label.size().height, 2 * line);
    // The height of 0 is not taken over: while wrapping, the height follows from the text. At 400
    // wide all ten characters, about 240, fit on one line.
    label.setSize({400, 0}); // wider: one line per paragraph still
    EXPECT_EQ(label.size().height, 2 * line);
    label.setText("一二三四五六七八九十");
    EXPECT_EQ(label.size().height, line);
    // A second argument fixes the height, whatever the text needs.
    label.setWrapping(100, 200);
    EXPECT_EQ(label.size().height, 200);
}

TEST_F(PicturesAndTexts, LettersLargerThanAnyScreenAreLaidOutAtTheLargestSize) {
    const auto sized = [](double fontSize) {
        return TextBlock::make("字", TextStyle{.fontSize = fontSize})->naturalSize();
    };
    const auto largest = sized(TextBlock::kLargestFontSize);
    // Makes sure that the limit lies above an ordinary large size, as the equalities below would
    // also hold for one that is too low.
    EXPECT_GT(largest.height, sized(80).height);
    EXPECT_EQ(sized(4e9), largest); // past what the font's whole pixel size holds
    // Converting a double that an integer type cannot hold is undefined in C++, so sizes like
    // these must be limited before any such conversion.
    EXPECT_EQ(sized(1e83), largest);
}

TEST_F(PicturesAndTexts, TheSameWordsInTheSameStyleAreOneBlockLaidOutOnce) {
    // Texts of a screen opened again come from strings made afresh; what they say is what makes them the
    // same, so that their sprites are kept too.
    const TextStyle style{.fontSize = 30, .color = {kRed, kBlue}, .outline = kWhite, .outlineWidth = 3};
    // Builds its strings anew on each call, so equal results cannot come from the same string
    // being passed twice.
    const auto made = [&](std::string_view words, const TextStyle& how, double wrap = 0) {
        return TextBlock::make(std::vector<TextSpan>{{std::string(words)}, {std::string("页"), kRed}}, how,
                               wrap);
    };
    const auto first = made("登录银行", style);
    EXPECT_EQ(made("登录银行", style), first);
    // At 200 letters a string keeps its characters in memory of its own, so the two calls have
    // them at different addresses. Comparing addresses or raw string objects would fail here.
    EXPECT_EQ(made(std::string(200, 'x'), style), made(std::string(200, 'x'), style))
        << "beyond a short string";
    // From here on the words, the style, the wrap width and the colour of the second run are
    // varied in turn; each must give another block.
    EXPECT_NE(made("登录商城", style), first);
    EXPECT_NE(made("登录银行", {.fontSize = 31, .color = style.color}), first);
    EXPECT_NE(made("登录银行", style, 120), first);
    EXPECT_NE(TextBlock::make(std::vector<TextSpan>{{"登录银行"}, {"页", kBlue}}, style), first);
}

TEST_F(PicturesAndTexts, ATextLongerThanAnyScreenIsLaidOutAsFarAsOneCouldShowIt) {
    const TextStyle style{.fontSize = 20};
    const auto characters = [](std::size_t count) {
        std::string text;
        // Mixes characters of three bytes with those of one, so a cut that counted bytes would end
        // in another place.
        for (std::size_t at = 0; at < count; ++at)
            text += at % 3 == 0 ? "长" : "a";
        return text;
    };
    const auto most = TextBlock::kMostCharacters;
    const auto cut = TextBlock::make(characters(most) + "…", style, 400);
    // One character too many is enough for the cut: the text then ends in "…" right after the
    // largest number allowed, and 200000 characters give the very same block.
    EXPECT_EQ(TextBlock::make(characters(most + 1), style, 400), cut);
    EXPECT_EQ(TextBlock::make(characters(200000), style, 400), cut);
    EXPECT_EQ(
        TextBlock::make(std::vector<TextSpan>{{characters(most - 2)}, {"甲乙丙丁", kRed}, {"戊"}}, style),
        TextBlock::make(std::vector<TextSpan>{{characters(most - 2)}, {"甲乙…", kRed}}, style))
        << "cut between characters of a later run, and the runs after it left out";

    auto& label = scene().add<Label>();
    label.setWrapping(400);
    label.setText(std::string(1 << 20, 'x'));
    // About a million letters without a space to break at; the height stays bounded because the
    // text is cut before it is laid out.
    EXPECT_LE(label.size().height, 2 * cut->naturalSize().height);
}

TEST_F(PicturesAndTexts, MarkupBecomesStyledRuns) {
    // Colour and size stay empty where the markup sets none, which differs from naming the
    // default.
    struct Run {
        std::string text;
        std::optional<Color> color;
        std::optional<double> size;
        bool bold = false;
        std::string link;
    };
    struct Case {
        std::string markup;
        std::vector<Run> runs;
    };
    // Inner tags inherit from outer ones, so the bold "b" keeps the font's colour and size. A size
    // of 500 is held to 120, while the values 'x' and '#12' are ignored. An unfinished tag stays
    // as text and a closing tag without a start vanishes. "&amp;lt;" is decoded once, to "&lt;"
    // and not on to "<".
    const std::vector<Case> cases{
        {"<font color='#ff0000'>红</font>黑", {{"红", kRed}, {"黑"}}},
        {"<font color=\"#0000ff\" size='30'>a<b>b</b>c</font>d",
         {{"a", kBlue, 30}, {"b", kBlue, 30, true}, {"c", kBlue, 30}, {"d"}}},
        {"a<br/>b", {{"a"}, {"\n"}, {"b"}}},
        {"<a href='task:7'>去</a>", {{"去", {}, {}, false, "task:7"}}},
        {"&lt;b&gt; &amp;lt; &quot;&apos;", {{"<b> &lt; \"'"}}},
        {"<i>斜</i><font size='500'>大</font><font size='x' color='#12'>小</font>",
         {{"斜"}, {"大", {}, 120}, {"小"}}},
        {"未完 <font", {{"未完 <font"}}},
        {"</font>多余", {{"多余"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        const auto spans = parseMarkup(c.markup);
        // Fatal, since the loop below indexes both lists by the same number.
        ASSERT_EQ(spans.size(), c.runs.size());
        for (std::size_t at = 0; at < spans.size(); ++at) {
            EXPECT_EQ(spans[at].text, c.runs[at].text);
            EXPECT_EQ(spans[at].color, c.runs[at].color);
            EXPECT_EQ(spans[at].fontSize, c.runs[at].size);
            EXPECT_EQ(spans[at].bold, c.runs[at].bold);
            EXPECT_EQ(spans[at].link, c.runs[at].link);
        }
    }
}

TEST_F(PicturesAndTexts, OutsideTextInMarkupStaysText) {
    // Has tags, an entity and both quotes in it. After escaping and parsing, the name must come
    // back letter for letter: its "&amp;" may not shrink to "&", and its font tag may not set a
    // colour.
    const std::string name = "<font color='#ff0000'>假</font>&amp;<br/>\"'";
    const auto spans = parseMarkup("<b>" + escapeMarkup(name) + "</b>说");
    ASSERT_EQ(spans.size(), 2U);
    EXPECT_EQ(spans[0].text, name);
    EXPECT_TRUE(spans[0].bold);
    EXPECT_FALSE(spans[0].color);
}

TEST_F(PicturesAndTexts, LinksAnswerTaps) {
    auto& text = place(scene().add<RichText>(), {100, 100});
    text.setText("<a href='shop'>商城</a>和<a href='bank'>银行</a>");
    std::vector<std::string> followed;
    text.onLink([&](const std::string& target) { followed.push_back(target); });
    const double middle = 100 + text.size().height / 2;
    const double width = text.size().width;
    // Five characters of about equal width take a fifth each, so 0.1, 0.5 and 0.9 are the middles
    // of the first, third and fifth. The third belongs to no link, so its tap must report nothing.
    tap({100 + width * 0.1, middle});
    tap({100 + width * 0.5, middle}); // "和"
    tap({100 + width * 0.9, middle});
    EXPECT_EQ(followed, (std::vector<std::string>{"shop", "bank"}));
    EXPECT_EQ(text.shownText(), "商城和银行");
}

} // namespace veruvu::testing
