/*
 * Writes XML layouts into the scratch folder, loads them into the running scene and checks the
 * nodes, messages and motions that come of them. A layout's text, and that of each layout it uses
 * or includes, has to be written before it is loaded. The tests of edges and sizes then change the
 * screen without loading again, so they see what is laid out anew. The timeline tests move the
 * clock with frame() and run(), and two of them also check idleTime(), the time for which the
 * stage has nothing to do.
 */
#include "engine/layout/Layout.h"

#include "engine/Stage.h"
#include "engine/widget/Button.h"
#include "engine/widget/Label.h"
#include "engine/widget/ScrollView.h"

#include <gmock/gmock.h>

namespace veruvu::testing {

class Layouts : public Stage {
protected:
    /// Writes "<path>.xml" where layouts are searched.
    void file(const std::string& path, std::string_view text) {
        // ASSERT_TRUE leaves only this helper when it fails: the test goes on and will then most
        // likely fail at loading.
        ASSERT_TRUE(saveFile(folder / "files" / (path + ".xml"), text));
    }
    Layout& load(const std::string& path) { return scene().loadLayout(path); }
    /// The message of what loading throws.
    std::string failureOf(const std::string& path) {
        // When loading succeeds the fixed text below is returned, which matches no expected
        // message, so the comparison fails and says why.
        try {
            load(path);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "nothing was thrown";
    }
};

TEST_F(Layouts, StylesSkinsComponentsAndLoops) {
    // The shared parts, taken in by `uses` below: a style, and a component whose caption and size
    // are defaults that each use may replace.
    file("ui/parts", R"(<Layout>
        <Style name="loud" fontSize="40" bold="true" color="#ff0000"/>
        <Component name="Card" caption="默认" size="80 40">
          <Panel size="{size}"><Label name="caption" text="{caption}"/></Panel>
        </Component>
    </Layout>)");
    // A style named after a kind of widget serves the widgets of that kind that name no style, so
    // "plain" gets 18. An attribute on the widget itself outranks its style: "styled" takes 30
    // over the 40 of "loud" but keeps its bold and its colour.
    file("ui/screen", R"(<Layout uses="ui/parts">
        <Style name="Label" fontSize="18"/>
        <Style name="louder" style="loud" fontSize="50"/>
        <Skin name="red"><Shape fill="#ff0000"/></Skin>
        <Panel name="box" skin="red" left="0" bottom="0" size="100 50"/>
        <Label name="plain" text="平"/>
        <Label name="styled" style="loud" text="响" fontSize="30"/>
        <Label name="stacked" style="loud louder" text="更响"/>
        <Card name="card" caption="甲" x="200"><Label name="extra" text="加"/></Card>
        <Row name="row" gap="10">
          <For n="1..3" word="一 二 三"><Label name="item{n}" text="{word}"/></For>
        </Row>
    </Layout>)");
    auto& layout = load("ui/screen");
    EXPECT_EQ(layout.find<Label>("plain").style().fontSize, 18);
    const auto& styled = layout.find<Label>("styled").style();
    EXPECT_EQ(styled.fontSize, 30);
    EXPECT_TRUE(styled.bold);
    EXPECT_EQ(styled.color, Gradient{Color::rgb(0xff0000)});
    // "loud" says 40 and "louder", named after it, says 50: the later one wins.
    EXPECT_EQ(layout.find<Label>("stacked").style().fontSize, 50);
    // The red panel covers 100x50 units from the lower left corner, and this is its centre.
    EXPECT_EQ(theDirector->snapshot(scene())->colorAt({50, 25}), Color::rgb(0xff0000));

    auto& card = layout.find<Widget>("card");
    // The size comes from the component's default, while the position and the caption come from
    // the place of use. The label nested there is added to the card as a child beside its own.
    EXPECT_EQ(card.size(), (Size{80, 40}));
    EXPECT_EQ(card.position().x, 200);
    EXPECT_EQ(card.find<Label>("caption").text(), "甲");
    EXPECT_TRUE(card.childByName("extra"));

    auto& row = layout.find<Widget>("row");
    // The loop walks its two lists in step, so n = 3 goes with the third word.
    ASSERT_EQ(row.children().size(), 3U);
    EXPECT_EQ(row.find<Label>("item3").text(), "三");
    const Rect first = row.find<Node>("item1").boundingBox(), second = row.find<Node>("item2").boundingBox();
    EXPECT_NEAR(second.x, first.right() + 10, 1e-9);
}

TEST_F(Layouts, EdgesAndSharesFollowTheScreen) {
    file("ui/anchored", R"(<Layout>
        <Panel name="stretched" left="10" right="10" bottom="0" h="40"/>
        <Panel name="right" right="20" top="30" size="100 50"/>
        <Panel name="middle" x="50%" y="50%" size="60 60"/>
        <Panel name="share" left="0" w="25%" y="100" h="10"/>
        <Panel name="mixed" x="100%-40" y="0" size="20 20" anchor="0 0"/>
        <Include name="inner" layout="ui/inner"/>
    </Layout>)");
    file("ui/inner", R"(<Layout><Panel name="corner" right="0" top="0" size="10 10"/></Layout>)");
    auto& layout = load("ui/anchored");
    for (const double width : {1024.0, 1364.0, 1792.0}) {
        SCOPED_TRACE(width);
        // The layout is loaded once before the loop; each new width only lays it out again.
        theDirector->setScreenSize({width, 768});
        EXPECT_EQ(layout.find<Node>("stretched").worldBox(), (Rect{10, 0, width - 20, 40}));
        // At a width of 1024 the left edge is 1024 - 20 - 100 = 904. The top edge is 30 below 768
        // and the panel 50 high, hence the bottom at 688.
        EXPECT_EQ(layout.find<Node>("right").worldBox(), (Rect{width - 120, 768 - 80, 100, 50}));
        // A position given in per cent places the centre: at 1024 wide it is 512, so the box
        // starts at 482.
        EXPECT_EQ(layout.find<Node>("middle").worldBox(), (Rect{width / 2 - 30, 384 - 30, 60, 60}));
        EXPECT_EQ(layout.find<Node>("share").worldBox().width, width / 4);
        // Share and offset add up, 1024 - 40 = 984, and the anchor in the corner makes that the
        // left edge.
        EXPECT_EQ(layout.find<Node>("mixed").worldBox().x, width - 40);
        // The included layout follows the size of the screen as well, so its corner stays in the
        // corner of the screen.
        EXPECT_EQ(layout.find<Node>("corner").worldBox(), (Rect{width - 10, 758, 10, 10}));
    }
}

TEST_F(Layouts, SizesThatCodeGaveStayWhenTheScreenChangesShapeAndListsHearIt) {
    file("ui/sized", R"(<Layout>
        <Panel name="plate" x="50%" y="50%" size="100 50"/>
        <Panel name="band" left="10" right="10" bottom="0" h="40"/>
        <ScrollView name="list" left="0" right="0" top="0" h="200"/>
    </Layout>)");
    auto& layout = load("ui/sized");
    auto& plate = layout.find<Node>("plate");
    auto& band = layout.find<Node>("band");
    plate.setSize({100, 80});
    // The band reached from 0 to 40. Grown to 60 about its centre at 20, it reaches from -10 to
    // 50.
    band.setSize({band.size().width, 60});
    const double bandBottom = band.worldBox().y; // it grew about its centre
    auto& own = scene().add<Layer>();
    own.setSize({300, 200});
    // Unlike the layer above it, this one is given no size and so has to follow the screen.
    auto& full = scene().add<Layer>();
    std::vector<double> heard;
    layout.find<ScrollView>("list").onResized([&](ScrollView& list) { heard.push_back(list.size().width); });
    theDirector->setScreenSize({1792, 768});
    // The place still follows the screen, 1792 / 2 = 896, while the size is the one set in code
    // and not the 100x50 of the file.
    EXPECT_EQ(plate.worldBox(), (Rect{896 - 50, 384 - 40, 100, 80}));
    // The two anchored sides still decide the width, 1792 - 20 = 1772, but the height of 60 that
    // code gave stays.
    EXPECT_EQ(band.worldBox(), (Rect{10, bandBottom, 1792 - 20, 60}));
    EXPECT_EQ(own.size(), (Size{300, 200})) << "a layer given a size of its own keeps it";
    EXPECT_EQ(full.size(), (Size{1792, 768}));
    // A single entry: the list reports the change once, with its new width already in place.
    EXPECT_EQ(heard, std::vector<double>{1792});
}

TEST_F(Layouts, MistakesNameTheFileAndTheWidget) {
    file("ui/good", R"(<Layout><Panel name="body"><Label name="caption" text="字"/></Panel></Layout>)");
    auto& layout = load("ui/good");
    try {
        // The label exists but is no button, which is reported like a missing widget. The message
        // names the layout even though the search starts at a panel inside it.
        layout.find<Node>("body").find<Button>("caption");
        FAIL() << "a label is no button";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "the layout \"ui/good\" has no widget \"caption\" of the expected kind");
    }

    struct Case {
        std::string name, text, message;
    };
    // Each message is a part that must occur in what is thrown. The loops cover a layout that
    // includes itself, two that use each other, two styles based on each other and a component
    // that contains itself. The unequal lists have three values against two. Of the numbers,
    // 2147483648 is one more than a 32-bit int holds.
    const std::vector<Case> cases{
        {"ui/typo", R"(<Layout><Panel name="p" colour="#fff"/></Layout>)", "ui/typo: <Panel p>:"},
        {"ui/kind", R"(<Layout><Pannel name="p"/></Layout>)", "ui/kind: <Pannel p>: there is no such widget"},
        {"ui/style", R"(<Layout><Label style="nope"/></Layout>)", "there is no style nope"},
        {"ui/broken", R"(<Layout><Panel></Layout>)", "ui/broken: line 1"},
        {"ui/self", R"(<Layout><Include layout="ui/self"/></Layout>)", "leads back to itself"},
        {"ui/loop", R"(<Layout uses="ui/loop2"/>)", "leads back to itself"},
        {"ui/loop2", R"(<Layout uses="ui/loop"/>)", "leads back to itself"},
        {"ui/styles",
         R"(<Layout><Style name="a" style="b"/><Style name="b" style="a"/><Label style="a"/></Layout>)",
         "leads back to itself"},
        {"ui/nested", R"(<Layout><Component name="Box"><Panel><Box/></Panel></Component><Box/></Layout>)",
         "<Box> leads back to itself"},
        {"ui/lists", R"(<Layout><For n="1..3" m="a b"><Panel/></For></Layout>)", "differs in length"},
        // Whole numbers that an int cannot hold, or that are no whole numbers.
        {"ui/z", R"(<Layout><Panel name="p" z="-3333333333333"/></Layout>)",
         R"(ui/z: <Panel p>: z cannot be "-3333333333333")"},
        {"ui/tag", R"(<Layout><Panel name="p" tag="2147483648"/></Layout>)", R"(tag cannot be "2147483648")"},
        {"ui/opacity", R"(<Layout><Panel opacity="1e300"/></Layout>)", R"(opacity cannot be "1e300")"},
        {"ui/length", R"(<Layout><EditBox maxLength="9e9"/></Layout>)", R"(maxLength cannot be "9e9")"},
        {"ui/half", R"(<Layout><Panel z="1.5"/></Layout>)", R"(z cannot be "1.5")"},
    };
    // All files are written before the first is loaded, because "ui/loop" and "ui/loop2" need each
    // other to exist.
    for (const auto& c : cases)
        file(c.name, c.text);
    for (const auto& c : cases) {
        const auto message = failureOf(c.name);
        EXPECT_TRUE(message.find(c.message) != std::string::npos) << c.name << ": " << message;
    }
    EXPECT_EQ(failureOf("ui/absent"), "ui/absent: there is no such layout");
}

TEST_F(Layouts, TimelinesPlayWithSpeedLoopsAndEvents) {
    // Keys are pairs of frame and value. The 60 frames last one second, and the x track counts
    // from the place given in the layout, so the star moves from 100 to 220.
    file("ui/animated", R"(<Layout>
        <Panel name="star" size="10 10" x="100" y="100"/>
        <Panel name="glow" size="10 10"/>
        <Timeline frames="60">
          <Track node="star" property="x" keys="0:0 60:120"/>
          <Track node="star" property="opacity" keys="0:0 30:255"/>
          <Track node="glow" property="opacity" keys="0:3000000000"/>
          <Event frame="0" name="start"/>
          <Event frame="30" name="middle"/>
          <Event frame="60" name="end"/>
        </Timeline>
    </Layout>)");
    auto& layout = load("ui/animated");
    auto& star = layout.find<Node>("star");
    std::vector<std::string> events;
    layout.onFrameEvent([&](const std::string& name) { events.push_back(name); });
    EXPECT_EQ(layout.timelineDuration(), 1);
    // The values of the first frame hold from loading on, before anything plays.
    EXPECT_EQ(star.opacity(), 0);
    // The key is far beyond what opacity can hold and is brought down to 255.
    EXPECT_EQ(layout.find<Node>("glow").opacity(), 255);

    layout.play(false, 2);
    run(0.3);
    // At double speed 0.3 seconds reach frame 36, so x is 100 + 36 * 2 = 172. The slack allows for
    // the clock moving in whole frames. The opacity passed its last key at frame 30 and holds.
    EXPECT_NEAR(star.position().x, 172, 3);
    EXPECT_EQ(star.opacity(), 255);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "middle"}));
    // Altogether 0.55 seconds at double speed is 1.1 seconds of timeline, past its end, so it
    // rests on the last keys.
    run(0.25);
    EXPECT_FALSE(layout.isPlaying());
    EXPECT_EQ(star.position().x, 220);
    EXPECT_EQ(events.back(), "end");

    events.clear();
    layout.play(true);
    run(2.6);
    EXPECT_TRUE(layout.isPlaying());
    // In 2.6 rounds the start comes at 0, 1 and 2 seconds, the middle at 0.5, 1.5 and 2.5, and the
    // end at 1 and 2.
    EXPECT_EQ(std::ranges::count(events, "start"), 3);
    EXPECT_EQ(std::ranges::count(events, "middle"), 3);
    EXPECT_EQ(std::ranges::count(events, "end"), 2);
    layout.stop();
    // Stopping goes back to the first frame and not merely to a halt in the middle of the third
    // round.
    EXPECT_NEAR(star.position().x, 100, 1e-9);
    EXPECT_EQ(star.opacity(), 0);

    // The expected error is announced before the call that logs it. A speed of 0 is refused, and
    // nothing plays.
    log.expectError("cannot play at speed");
    layout.play(false, 0);
    EXPECT_FALSE(layout.isPlaying());
}

TEST_F(Layouts, ALoopAsksForNoFramesWhileItsTracksHold) {
    // A round lasts two seconds: the opacity rises until 0.5, falls until 1 and then holds, and
    // the visibility ends at 1.5.
    file("ui/glint", R"(<Layout>
        <Panel name="spark" size="10 10"/>
        <Timeline frames="120">
          <Track node="spark" property="opacity" keys="0:0 30:240 60:0 120:0"/>
          <Track node="spark" property="visible" keys="0:1 90:0"/>
        </Timeline>
    </Layout>)");
    auto& layout = load("ui/glint");
    auto& spark = layout.find<Node>("spark");
    layout.play(true);
    frame();
    EXPECT_EQ(theDirector->idleTime(), 0) << "while it flares";
    run(1);
    // Past the flare the opacity holds, and the visibility changes only at its key.
    const double pause = theDirector->idleTime();
    EXPECT_GT(pause, 0.4);
    EXPECT_LE(pause, 0.5);
    EXPECT_TRUE(spark.isVisible());
    // One frame more than the pause makes sure that the key is reached.
    run(pause + kFrame);
    EXPECT_FALSE(spark.isVisible());
    EXPECT_GT(theDirector->idleTime(), 0.4) << "on to the end of the round";
    // From about 1.5 seconds, 0.75 more lead to 0.25 in the second round, halfway up the flare.
    run(0.5 + 0.25);
    EXPECT_EQ(theDirector->idleTime(), 0) << "the next round flares again";
    EXPECT_GT(spark.opacity(), 0);
}

TEST_F(Layouts, SteppedTimelinesLeaveTheFramesBetweenStepsIdle) {
    // Four steps divide the one-second round into quarters of 15 frames, and the opacity grows by
    // 200 / 4 = 50 at each.
    file("ui/breathing", R"(<Layout>
        <Panel name="glow" size="10 10"/>
        <Timeline frames="60" steps="4">
          <Track node="glow" property="opacity" keys="0:0 60:200"/>
          <Event frame="30" name="middle"/>
        </Timeline>
    </Layout>)");
    auto& layout = load("ui/breathing");
    auto& glow = layout.find<Node>("glow");
    std::vector<std::string> events;
    layout.onFrameEvent([&](const std::string& name) { events.push_back(name); });
    layout.play(true);
    frame();
    // Nothing moves between steps, so the stage has nothing to do until the next one.
    EXPECT_EQ(glow.opacity(), 0);
    EXPECT_NEAR(theDirector->idleTime(), 0.25 - kFrame, 1e-6);
    // Together with the first frame this is just past the first step at 0.25 seconds, and the next
    // run is just past the second at 0.5, where the event of frame 30 falls too.
    run(0.26);
    EXPECT_EQ(glow.opacity(), 50);
    run(0.25);
    EXPECT_EQ(glow.opacity(), 100);
    EXPECT_EQ(events, std::vector<std::string>{"middle"});
    // The loop goes round again from the first frame, with its events.
    run(1);
    // A whole second later the round stands at the same step, so the opacity is again 100 and the
    // event has come a second time.
    EXPECT_EQ(glow.opacity(), 100);
    EXPECT_EQ(events.size(), 2U);

    // A timeline of 60 frames that asks for 120 steps must fail to load, with a message that
    // speaks of the steps.
    file("ui/too_fast", R"(<Layout><Timeline frames="60" steps="120"/></Layout>)");
    EXPECT_THAT(failureOf("ui/too_fast"), ::testing::HasSubstr("steps"));
}

} // namespace veruvu::testing
