/*
 * Runs actions on nodes by advancing the stage in frames of chosen length, then checks the node's
 * state or the calls made. Frame lengths are picked to stop within an action, cross from one into
 * the next or pass the end, so changing one changes what a check proves. Other tests cover easing
 * curves, tags, and nodes that are off the stage or gone.
 */
#include "engine/Stage.h"

namespace veruvu::testing {

using Actions = Stage;

TEST_F(Actions, TweensEndExactlyOnTheirTarget) {
    struct Case {
        const char* what;
        Action action;
        std::function<void(const Node&)> check;
    };
    // The expected values rest on the start set in the loop, position (10, 10) and rotation 10:
    // moveBy (5, -5) ends at (15, 5), rotateBy 90 at 100, and four moves of 1 at x 14.
    const std::vector<Case> cases{
        {"moveTo", act::moveTo(0.5, {30, 40}),
         [](const Node& n) {
             EXPECT_EQ(n.position(), (Vec2{30, 40}));
         }},
        {"moveBy", act::moveBy(0.5, {5, -5}),
         [](const Node& n) {
             EXPECT_EQ(n.position(), (Vec2{15, 5}));
         }},
        {"jump lands", act::jumpBy(0.5, {20, 0}, 50, 2),
         [](const Node& n) { EXPECT_NEAR(n.position().y, 10, 1e-9); }},
        {"scaleTo", act::scaleTo(0.5, 2, 3),
         [](const Node& n) {
             EXPECT_EQ(n.scale(), (Vec2{2, 3}));
         }},
        {"rotateBy", act::rotateBy(0.5, 90), [](const Node& n) { EXPECT_DOUBLE_EQ(n.rotation(), 100); }},
        {"fadeOut", act::fadeOut(0.5), [](const Node& n) { EXPECT_EQ(n.opacity(), 0); }},
        {"eased fade", act::eased(ease::exponentialOut, act::fadeTo(0.5, 100)),
         [](const Node& n) { EXPECT_EQ(n.opacity(), 100); }},
        {"hide", act::hide(), [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
        {"repeat of moveBy", act::repeat(act::moveBy(0.1, {1, 0}), 4),
         [](const Node& n) { EXPECT_NEAR(n.position().x, 14, 1e-9); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& node = scene().add<Node>();
        node.setPosition({10, 10});
        node.setRotation(10);
        node.runAction(c.action);
        frame(0.2);
        // This frame takes the clock from 0.2 to 0.9, well past the 0.5 of the tweens, so one that
        // overshot its target would show.
        frame(0.7);
        c.check(node);
        node.removeFromParent();
    }
}

TEST_F(Actions, SequencesParallelsAndRepeatsCarryLeftoverTimeOn) {
    std::vector<std::string> calls;
    const auto note = [&](const std::string& what) {
        // The callback runs in a later frame, when the argument is gone, so it holds its own copy
        // of the text.
        return act::call([&calls, what] { calls.push_back(what); });
    };
    auto& node = scene().add<Node>();
    node.runAction(
        act::sequence({act::delay(0.1), note("a"),
                       act::parallel({act::delay(0.3), act::sequence({act::delay(0.1), note("b")})}),
                       act::repeat(act::sequence({act::delay(0.1), note("c")}), 2), note("d")}));
    // By the clock, a falls at 0.1 and b at 0.2; the parallel ends with its longer branch at 0.4,
    // then c falls at 0.5 and 0.6, with d straight after. The frames stop at 0.25, 0.55 and 0.65.
    frame(0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    frame(0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    frame(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "c", "d"}));
}

TEST_F(Actions, EasesRunFromNoughtToOne) {
    for (const Easing easing : {ease::linear, ease::cubicIn, ease::cubicOut, ease::cubicInOut,
                                ease::exponentialIn, ease::exponentialOut, ease::sineInOut}) {
        EXPECT_NEAR(easing(0), 0, 1e-12);
        EXPECT_NEAR(easing(1), 1, 1e-12);
    }
    // The end points are alike for every curve, so the halfway value is what tells an ease in from
    // an ease out.
    EXPECT_LT(ease::cubicIn(0.5), 0.5);
    EXPECT_GT(ease::cubicOut(0.5), 0.5);
    EXPECT_LT(ease::exponentialIn(0.5), ease::cubicIn(0.5));
}

TEST_F(Actions, TaggedActionsStopAloneAndNothingRunsOffStage) {
    auto& node = scene().add<Node>();
    node.runAction(act::moveBy(1, {100, 0}), 1);
    node.runAction(act::rotateBy(1, 100), 2);
    frame(0.5);
    node.stopActionByTag(1);
    EXPECT_FALSE(node.hasAction(1));
    EXPECT_TRUE(node.hasAction(2));
    frame(0.5);
    EXPECT_NEAR(node.position().x, 50, 1e-9);
    EXPECT_NEAR(node.rotation(), 100, 1e-9);

    auto parked = make<Node>();
    parked->runAction(act::moveBy(1, {100, 0}));
    frame(2);
    EXPECT_EQ(parked->position().x, 0) << "an action works only on the stage";
    scene().addChild(parked);
    frame(0.5);
    EXPECT_NEAR(parked->position().x, 50, 1e-9) << "the time off the stage does not count";
    node.stopAllActions();
    EXPECT_FALSE(node.hasAction(2));
}

TEST_F(Actions, AnActionOnAnotherNodeEndsWithThatNode) {
    auto& runner = scene().add<Node>();
    auto target = make<Node>();
    runner.runAction(act::on(*target, act::moveBy(1, {10, 0})));
    frame(0.5);
    EXPECT_NEAR(target->position().x, 5, 1e-9);
    // Half of the move is still to run when the target is given up, and the next frame must cope
    // without it.
    target.reset();
    frame(1);
}

} // namespace veruvu::testing
