/*
 * Checks a particle effect by what it puts on the display list, frame by frame. Each test writes a
 * small layout with its own attributes, loads it, moves time on with run() and compares the
 * pictures painted before and after. A stream has to keep going and stay near its box; a burst has
 * to end, and then let the director rest until it is restarted.
 */
#include "engine/widget/Particles.h"

#include "engine/Stage.h"
#include "engine/layout/Layout.h"

namespace veruvu::testing {

namespace {

/// The particles that the effect paints this frame: the pictures it adds to the display list.
std::vector<DrawOp> particlesShown() {
    std::vector<DrawOp> shown;
    // Skips operations without a picture, such as plain fills, and those that are fully
    // transparent.
    for (const auto& op : theDirector->drawOrder().displayList())
        if (op.drawable && op.tint.a > 0)
            shown.push_back(op);
    return shown;
}

} // namespace

class ParticleEffects : public Stage {
protected:
    Particles& load(std::string_view attributes) {
        // Saved below "files" and then loaded by its resource name, without folder and ending.
        // This is an EXPECT because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(saveFile(folder / "files/ui/sparks.xml",
                             fmt::format(R"(<Layout><Particles name="sparks" src="images/theme/cross.png"
                                 left="600" bottom="300" size="100 100" {}/></Layout>)",
                                         attributes)));
        return scene().loadLayout("ui/sparks").find<Particles>("sparks");
    }
};

TEST_F(ParticleEffects, AStreamGoesOnWithinReachOfItsBox) {
    load(R"(count="6" life="1" speed="50" particleSize="10")");
    frame();
    const auto first = particlesShown();
    for (int second = 0; second < 10; ++second) {
        run(1);
        const auto shown = particlesShown();
        // Leaves room for one of the six to be out of sight in a given frame.
        EXPECT_GE(shown.size(), 5u) << "after " << second + 1 << " s";
        for (const auto& op : shown) {
            // The farthest a particle gets in a lifetime: 1.5 times its speed, plus half its size.
            const Vec2 centre = op.transform(Vec2{op.size.width / 2, op.size.height / 2});
            // The box runs from 600 to 700 across and 300 to 400 up. The reach is 1.5 * 50 * 1 +
            // 10 / 2 = 80, and the checks allow 5 more.
            EXPECT_GE(centre.x, 600 - 85);
            EXPECT_LE(centre.x, 700 + 85);
            EXPECT_GE(centre.y, 300 - 85);
            EXPECT_LE(centre.y, 400 + 85);
            EXPECT_LE(op.size.width, 10);
        }
    }
    EXPECT_NE(particlesShown(), first) << "the particles stand still";
    EXPECT_LE(theDirector->idleTime(), 1.0 / 30) << "a stream keeps the screen moving, 30 times a second";
    EXPECT_GT(theDirector->idleTime(), 0) << "but not at every frame";
}

TEST_F(ParticleEffects, ABurstFallsAndFadesOnceAndThenLeavesTheScreenStill) {
    // With no speed of its own, a particle is moved by gravity alone, so each one must be lower
    // later on.
    auto& burst = load(R"(count="5" life="0.5" speed="0" gravity="400" burst="true")");
    frame();
    const auto start = particlesShown();
    ASSERT_EQ(start.size(), 5u);
    run(0.25);
    const auto falling = particlesShown();
    ASSERT_EQ(falling.size(), 5u);
    // Pairs the particles by index, which relies on both frames painting them in the same order.
    for (std::size_t particle = 0; particle < 5; ++particle) {
        EXPECT_LT(falling[particle].transform(Vec2{}).y, start[particle].transform(Vec2{}).y);
        EXPECT_LT(falling[particle].tint.a, start[particle].tint.a);
    }
    // Makes 0.55 s in all, past the life of 0.5 s. With nothing left to move, the idle time must
    // be endless.
    run(0.3);
    EXPECT_TRUE(particlesShown().empty());
    EXPECT_EQ(theDirector->idleTime(), std::numeric_limits<double>::infinity());

    burst.restart();
    // The display list shows the restarted burst once a frame has been made.
    frame();
    EXPECT_EQ(particlesShown().size(), 5u);
}

} // namespace veruvu::testing
