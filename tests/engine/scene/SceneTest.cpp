/*
 * Exercises the scene graph through the director: coordinate conversion, cloning, draw order,
 * scene changes, idling and named events. Probe nodes write their enter, finish and exit hooks
 * into a shared journal, which the scene-change tests compare with the expected order and clear
 * between steps. Other tests read the draw order, or ask the director how long it may idle, where
 * 0 means that something needs a frame now and infinity that nothing is due. Scene replacements
 * and running actions advance only when a test runs a frame.
 */
#include "engine/Stage.h"
#include "engine/core/Scheduler.h"
#include "engine/widget/Widget.h"

namespace veruvu::testing {

namespace {

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

// Finds the node's own entry in a freshly computed draw order, skipping the overlay entry it may
// have besides. The entry is returned by value because the order ends with this call. A node that
// is not drawn throws, which fails the test.
DrawOrder::Entry entryOf(const Node& node) {
    const DrawOrder order = theDirector->drawOrder();
    for (const auto& entry : order.entries())
        if (entry.node == &node && !entry.isOverlay)
            return entry;
    throw std::runtime_error("not drawn");
}

} // namespace

using SceneGraph = Stage;

TEST_F(SceneGraph, ConvertsBetweenWorldAndNodeThroughEveryTransform) {
    struct Case {
        const char* what;
        std::function<void(Node&)> set;
        Vec2 local;
        Vec2 world;
    };
    // The node is 100 x 50 and its parent stands at (200, 100); the anchor is the centre unless set.
    const std::vector<Case> cases{
        {"anchor",
         [](Node& n) {
             n.setAnchor({0, 0});
         },
         {10, 10},
         {210, 110}},
        {"centre anchor", [](Node&) {}, {50, 25}, {200, 100}},
        {"scale", [](Node& n) { n.setScale(2, 3); }, {60, 30}, {220, 115}},
        {"rotation is clockwise", [](Node& n) { n.setRotation(90); }, {60, 25}, {200, 90}},
        {"skew along x",
         [](Node& n) {
             // The tangent of 45 degrees is 1, so a point 10 above the anchor moves 10 along x:
             // (0, 10) from the anchor becomes (10, 10).
             n.setSkew({45, 0});
         },
         {50, 35},
         {210, 110}},
        {"skew along y",
         [](Node& n) {
             // The same along the other axis: (10, 0) from the anchor becomes (10, 10).
             n.setSkew({0, 45});
         },
         {60, 25},
         {210, 110}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto parent = make<Node>();
        parent->setAnchor({0, 0});
        parent->setPosition({200, 100});
        auto& node = parent->add<Node>();
        node.setSize({100, 50});
        c.set(node);
        // For the scale case, (60, 30) lies (10, 5) from the centre anchor; times (2, 3) that is
        // (20, 15), and from the parent's (200, 100) it comes to (220, 115).
        expectNear(node.convertToWorld(c.local), c.world);
        // The way back must undo the same transform, so the case's two points are simply swapped.
        expectNear(node.convertToNode(c.world), c.local);
    }
}

TEST_F(SceneGraph, CloneCopiesTheTreeButNotItsActionsListenersOrParent) {
    auto original = make<Probe>(&journal, "a");
    original->setName("root");
    original->setPosition({5, 6});
    original->setOpacity(100);
    original->addChild(make<Probe>(&journal, "b")).setName("kid");
    original->find("kid").addChild(make<Probe>(&journal, "c")).setName("grandkid");
    // Long enough to be still running when the clone is made, so that its absence from the twin
    // means something.
    original->runAction(act::delay(10), 3);
    scene().addChild(original);

    auto twin = original->clone<Probe>();
    EXPECT_EQ(twin->parent(), nullptr);
    EXPECT_FALSE(twin->isRunning());
    EXPECT_FALSE(twin->hasAction(3));
    EXPECT_EQ(twin->position(), (Vec2{5, 6}));
    EXPECT_EQ(twin->opacity(), 100);
    Node& grandkid = twin->find("grandkid");
    EXPECT_NE(&grandkid, &original->find("grandkid"));
    // Two steps up from the copied grandkid must reach the twin, not the original: the links
    // inside the copy are its own.
    EXPECT_EQ(grandkid.parent()->parent(), twin.get());

    // Adds nothing to Node, not even support for cloning. Cloning it must throw, not quietly yield
    // some other type.
    struct Unclonable : Node {};
    EXPECT_THROW(make<Unclonable>()->clone(), std::logic_error);
}

TEST_F(SceneGraph, ChildrenDrawByZOrderThenGlobalZOrder) {
    auto& root = scene().add<Node>();
    const auto child = [&](const std::string& name, int z) -> Node& {
        auto& node = root.addChild(make<Node>(), z);
        node.setName(name);
        return node;
    };
    child("front", 5);
    child("behind parent", -1);
    child("middle", 0);
    child("middle later", 0);
    child("lifted", -3).setGlobalZOrder(1);
    std::vector<std::string> names;
    // Children below zero come before their parent, the others after it, and equal orders keep the
    // order of adding. The global order outranks this: "lifted" has -3 among its siblings, yet its
    // global 1 puts it last. The empty name is the root's own.
    const DrawOrder order = theDirector->drawOrder();
    for (const auto& entry : order.entries())
        if (!entry.isOverlay && entry.node->isWithin(root))
            names.push_back(entry.node->name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"behind parent", "", "middle", "middle later", "front", "lifted"}));
}

TEST_F(SceneGraph, ColourAndOpacityCascadeUnlessTurnedOffAndClippingCutsChildren) {
    auto& parent = scene().add<Node>();
    parent.setColor(Color::rgb(0x808080));
    parent.setOpacity(128);
    parent.setSize({100, 100});
    parent.setAnchor({0, 0});
    parent.setClipping(true);
    auto& child = parent.add<Node>();
    // The child has no colour or opacity of its own, so it shows the parent's values unchanged:
    // white times 0x80 stays 0x80, and full opacity times 128 stays 128.
    EXPECT_EQ(entryOf(child).tint.a, 128);
    EXPECT_EQ(entryOf(child).tint.r, 0x80);
    EXPECT_EQ(entryOf(child).clip, (Rect{0, 0, 100, 100}));
    // Clipping cuts what is below the node in the tree, not the node itself.
    EXPECT_EQ(entryOf(parent).clip, std::nullopt);

    parent.setCascading(false);
    EXPECT_EQ(entryOf(child).tint, kWhite);
}

TEST_F(SceneGraph, HooksRunInOrderAndFinishAlsoWithoutATransition) {
    auto next = make<Scene>();
    next->addChild(make<Probe>(&journal, "a")).addChild(make<Probe>(&journal, "b"));
    theDirector->replaceScene(next);
    EXPECT_TRUE(journal.empty()) << "the replacement waits for the frame";
    frame();
    // The whole tree enters, parent before child, before the first node finishes. With no
    // transition both rounds fall in the same frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:enter", "b:enter", "a:finish", "b:finish"}));

    journal.clear();
    // Added to a scene that has already finished entering, a node gets both hooks at once, without
    // waiting for a frame.
    scene().addChild(make<Probe>(&journal, "late"));
    EXPECT_EQ(journal, (std::vector<std::string>{"late:enter", "late:finish"}));

    journal.clear();
    theDirector->replaceScene(make<Scene>());
    frame();
    // Leaving runs child before parent, the reverse of entering, while siblings keep their order:
    // "b" goes before its parent "a", and "late" follows.
    EXPECT_EQ(journal, (std::vector<std::string>{"b:exit", "a:exit", "late:exit"}));
}

TEST_F(SceneGraph, AMoveInFinishesEnteringOnlyWhenItEndsAndBlocksTouchesMeanwhile) {
    auto old = make<Scene>();
    old->addChild(make<Probe>(&journal, "old"));
    theDirector->replaceScene(old);
    frame();
    journal.clear();

    auto next = make<Scene>();
    next->addChild(make<Probe>(&journal, "new"));
    theDirector->replaceScene(next, {.seconds = 0.5});
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"new:enter"}));
    // After its first frame the new scene still stands far to the right, from where it moves in.
    EXPECT_GT(next->position().x, 1000);
    // Joining a scene that is still moving in, the node enters at once, but its finish has to wait
    // with the scene's.
    auto& added = next->addChild(make<Probe>(&journal, "added"));
    EXPECT_EQ(journal.back(), "added:enter");

    bool tapped = false;
    auto& button = next->add<Widget>();
    button.setSize(kDesignSize);
    button.onTap([&] { tapped = true; });
    tap({10, 10});
    EXPECT_FALSE(tapped);

    // Runs past the half second of the move-in. The old scene leaves first, and only then do the
    // new scene's nodes finish, including the one added on the way.
    run(0.6);
    EXPECT_EQ(journal, (std::vector<std::string>{"new:enter", "added:enter", "old:exit", "new:finish",
                                                 "added:finish"}));
    EXPECT_EQ(next->position(), (Vec2{}));
    EXPECT_TRUE(added.isRunning());
    tap({10, 10});
    EXPECT_TRUE(tapped);
}

TEST_F(SceneGraph, AReplacementDuringAMoveInTakesItsPlace) {
    auto first = make<Scene>();
    first->addChild(make<Probe>(&journal, "first"));
    theDirector->replaceScene(first);
    frame();
    auto second = make<Scene>();
    second->addChild(make<Probe>(&journal, "second"));
    theDirector->replaceScene(second, {.seconds = 0.5});
    // The second scene is now 0.2 into its 0.5 seconds, so its own move-in would have ended 0.3
    // seconds after the third replaces it.
    run(0.2);
    auto third = make<Scene>();
    third->addChild(make<Probe>(&journal, "third"));
    theDirector->replaceScene(third, {.seconds = 0.5});
    // This passes the moment when the second move-in was due to end, but is 0.1 short of the
    // third's own end. A leftover ending of the second would show up here.
    run(0.4);
    EXPECT_EQ(std::ranges::count(journal, "third:finish"), 0) << "the second scene's move-in ended it early";
    EXPECT_TRUE(second->isRunning()) << "it shows until the third has come in";
    run(0.2);
    EXPECT_EQ(std::ranges::count(journal, "third:finish"), 1);
    // Its move-in was cut off, so the second scene leaves without ever having finished entering.
    EXPECT_EQ(std::ranges::count(journal, "second:finish"), 0);
    EXPECT_FALSE(first->isRunning());
    EXPECT_FALSE(second->isRunning());
}

TEST_F(SceneGraph, AStillScreenIsIdleForeverAndAnythingThatMovesWakesIt) {
    frame();
    EXPECT_EQ(theDirector->idleTime(), std::numeric_limits<double>::infinity());
    auto& node = scene().add<Node>();
    node.runAction(act::moveBy(2, {10, 0}), 1);
    EXPECT_EQ(theDirector->idleTime(), 0);
    node.stopActionByTag(1);
    EXPECT_EQ(theDirector->idleTime(), std::numeric_limits<double>::infinity());

    // The handle must be kept, since dropping it would cancel the timer and leave the director
    // idle forever.
    const Timer timer = theScheduler->after(3, [] {});
    EXPECT_NEAR(theDirector->idleTime(), 3, 1e-9);
    theDirector->replaceScene(make<Scene>());
    // A waiting replacement is carried out by a frame, so it ends the idling even though nothing
    // moves yet.
    EXPECT_EQ(theDirector->idleTime(), 0);
}

TEST_F(SceneGraph, AnOrnamentStandsStillWhileHiddenOrUnderALayerThatHidesTheScreen) {
    auto& ornament = scene().add<Node>();
    ornament.runWhileSeen(act::forever(act::moveBy(1, {60, 0})));
    auto& timer = scene().add<Node>();
    // A yardstick for the idle time: with the ornament standing still, the director may sleep
    // until this delay ends, and while the ornament moves it may not sleep at all.
    timer.runAction(act::delay(5));
    EXPECT_EQ(theDirector->idleTime(), 0);

    // Hidden, it waits, and takes up where it stood; plain actions keep their time all along.
    ornament.setVisible(false);
    EXPECT_NEAR(theDirector->idleTime(), 5, 1e-9);
    frame(2);
    EXPECT_EQ(ornament.position().x, 0);
    ornament.setVisible(true);
    frame(0.5);
    // Half a second at 60 a second gives 30. The two hidden seconds are not made up, or it would
    // stand at 150.
    EXPECT_NEAR(ornament.position().x, 30, 1e-9);

    const struct {
        Color backdrop;
        Vec2 at;
        double scale;
        bool hides;
    } layers[] = {
        {{0, 0, 0, 191}, {}, 1, true},       // a dialog's dimming
        {{0, 0, 0, 255}, {}, 1, true},       // a page
        {{0, 0, 0, 120}, {}, 1, false},      // a light veil
        {kTransparent, {}, 1, false},        // a dialog that dims nothing
        {{0, 0, 0, 255}, {600, 0}, 1, true}, // moved aside, its backdrop still covers the screen
        {{0, 0, 0, 255}, {}, 0.2, false},    // shrunk into a corner
    };
    for (const auto& [backdrop, at, scale, hides] : layers) {
        auto& layer = scene().add<Layer>(backdrop);
        layer.setPosition(at);
        layer.setScale(scale);
        // The delay has lost 2 + 0.5 seconds by now, so 2.5 remain wherever the layer stops the
        // ornament. Elsewhere the ornament keeps the idle time at 0.
        EXPECT_EQ(theDirector->idleTime(), hides ? 5 - 2.5 : 0) << int(backdrop.a) << " at " << at.x;
        layer.removeFromParent();
        // Lets the removal settle without passing time, so the 2.5 above holds for the next layer
        // too.
        frame(0);
    }
    // What is on the hiding layer moves on.
    auto& page = scene().add<Layer>(Color{0, 0, 0, 255});
    page.add<Node>().runWhileSeen(act::moveBy(1, {10, 0}));
    EXPECT_EQ(theDirector->idleTime(), 0);
}

TEST_F(SceneGraph, WhatMustGoOnBelowADimmingWaitsOnlyWhereNothingOfItIsPainted) {
    auto& line = scene().add<Node>();
    // This kind of action goes on below a dimming, where the line still shows through, while the
    // ornament's kind stops there already. Both move 10 a second, so one frame of a second tells
    // whether they ran.
    line.runWhilePainted(act::moveBy(10, {100, 0}));
    auto& ornament = scene().add<Node>();
    ornament.runWhileSeen(act::forever(act::moveBy(1, {10, 0})));

    const struct {
        const char* what;
        Color backdrop;
        int opacity;
        bool lineMoves;
        bool ornamentMoves;
    } over[] = {
        {"nothing", kTransparent, 255, true, true},
        {"a dialog's dimming", {0, 0, 0, 191}, 255, true, false},
        {"a page", {0, 0, 0, 255}, 255, false, false},
        {"a page fading in", {0, 0, 0, 255}, 200, true, false},
    };
    double lineMoved = 0;
    for (const auto& [what, backdrop, opacity, lineMoves, ornamentMoves] : over) {
        auto& layer = scene().add<Layer>(backdrop);
        // Fading the opaque page to 200 lets the line show through again, so it moves. The
        // ornament still stands still, as below a dimming.
        layer.setOpacity(opacity);
        EXPECT_EQ(theDirector->idleTime(),
                  lineMoves || ornamentMoves ? 0 : std::numeric_limits<double>::infinity())
            << "below " << what;
        const Vec2 lineWas = line.position();
        const Vec2 ornamentWas = ornament.position();
        frame(1);
        EXPECT_NEAR(line.position().x - lineWas.x, lineMoves ? 10 : 0, 1e-9) << "below " << what;
        EXPECT_NEAR(ornament.position().x - ornamentWas.x, ornamentMoves ? 10 : 0, 1e-9) << "below " << what;
        // Adds up to 30 over the four layers, as the line stands still only below the opaque page.
        lineMoved += lineMoves ? 10 : 0;
        layer.removeFromParent();
        frame(0);
    }
    // Hidden, it waits as well, and it takes up where it stood.
    line.setVisible(false);
    frame(1);
    line.setVisible(true);
    frame(1);
    // 30 from before and 10 from the last second make 40. The hidden second in between adds
    // nothing.
    EXPECT_NEAR(line.position().x, lineMoved + 10, 1e-9);
}

TEST_F(SceneGraph, WhatAnOpaqueLayerCoversIsLeftOutOfTheFrame) {
    auto& below = scene().add<Widget>();
    below.setSize({40, 40});
    below.setBackground(makeSkin({{.fill = {kWhite}}}));
    // Computes the draw order anew at each call, so it sees the latest change without a frame.
    const auto drawn = [] { return theDirector->drawOrder().displayList().size(); };
    const std::size_t withBelow = drawn();
    auto& dimming = scene().add<Layer>(Color{0, 0, 0, 191});
    EXPECT_EQ(drawn(), withBelow + 1) << "a dimming shows what lies below";
    dimming.setBackdrop({0, 0, 0, 255});
    // The count falls to one in all, so whatever lay below the layer is dropped, not just the
    // widget added here.
    EXPECT_EQ(drawn(), 1u) << "only the opaque layer";
    dimming.setOpacity(200);
    EXPECT_EQ(drawn(), withBelow + 1) << "faded, it shows what lies below again";
}

TEST_F(SceneGraph, NamedEventsReachTheNodesOnStageThatListen) {
    constexpr NamedEvent<int, std::string> kScored{"scored"};
    std::vector<std::string> heard;
    auto& a = scene().add<Node>();
    auto& b = scene().add<Node>();
    a.listen(kScored,
             [&](int points, const std::string& who) { heard.push_back(who + std::to_string(points)); });
    // A listener may leave out the event's arguments: this one hears the same event as the other
    // without taking points or name.
    b.listen(kScored, [&] { heard.push_back("b"); });
    // Never added to the scene, so the event does not reach it although it listens.
    auto offStage = make<Node>();
    offStage->listen(kScored, [&] { heard.push_back("off stage"); });

    theDirector->post(kScored, 3, std::string("a"));
    EXPECT_EQ(heard, (std::vector<std::string>{"a3", "b"}));

    b.removeFromParent();
    theDirector->post(kScored, 1, std::string("a"));
    // No frame runs between the removal and this event: a removed node stops hearing at once, even
    // if it lives to the end of the frame.
    EXPECT_EQ(heard, (std::vector<std::string>{"a3", "b", "a1"}));
}

} // namespace veruvu::testing
