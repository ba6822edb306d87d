/*
 * Checks that nodes, callbacks and timers end cleanly, even when the code that ends them belongs
 * to the thing being ended. The first two tests destroy a node from its own tap handler, action,
 * scheduled callback or event listener, and use a weak pointer to see that it is gone after the
 * following frames. The others call guarded callbacks after their node has gone, and watch what
 * timers do when dropped, cancelled or overtaken by a long frame. Time passes only through the
 * fixture's frame and run calls.
 */
#include "engine/Stage.h"
#include "engine/core/Scheduler.h"
#include "engine/widget/Widget.h"

#include <gmock/gmock.h>

namespace veruvu::testing {

namespace {

/// A full-screen widget that, when tapped, does something to itself.
struct SelfHarm : Widget {
    std::function<void(SelfHarm&)> deed;
    // Must be set before the node is tapped or leaves the stage, because both handlers write
    // through it unchecked. The string has to outlive the node.
    std::string* seen = nullptr;

    void onCreate() override {
        setSize(kDesignSize);
        setAnchor({0, 0});
        onTap([this] {
            deed(*this);
            // The node must still be whole here: it lives to the end of the frame.
            *seen += name() + ";";
        });
    }
    void onExit() override { *seen += "exit;"; }
};

/// Ways in which a node's own handler can end it.
const std::vector<std::pair<const char*, std::function<void(SelfHarm&)>>> kDeeds{
    {"removes itself", [](SelfHarm& node) { node.removeFromParent(); }},
    {"replaces the scene", [](SelfHarm&) { theDirector->replaceScene(make<Scene>()); }},
    {"removes its parent", [](SelfHarm& node) { node.parent()->removeAllChildren(); }},
};

} // namespace

using Lifetime = Stage;

TEST_F(Lifetime, ANodeMayEndItselfInsideItsTouchHandler) {
    for (const auto& [what, deed] : kDeeds) {
        SCOPED_TRACE(what);
        std::string seen;
        auto node = make<SelfHarm>();
        node->setName("alive");
        node->deed = deed;
        node->seen = &seen;
        // Taken before the pointer is moved into the tree, and weak so that the test itself does
        // not keep the node alive.
        const std::weak_ptr<Node> watch = node;
        // The extra parent is there for the deed that empties the parent, which then leaves the
        // scene itself alone.
        scene().add<Node>().addChild(std::move(node));
        tap({100, 100});
        frame();
        EXPECT_THAT(seen, ::testing::HasSubstr("alive;"));
        EXPECT_THAT(seen, ::testing::HasSubstr("exit;"));
        EXPECT_TRUE(watch.expired());
    }
}

TEST_F(Lifetime, ANodeMayEndItselfInsideAnActionASchedulerCallbackOrAnEvent) {
    constexpr NamedEvent<> kBye{"bye"};
    const std::vector<std::pair<const char*, std::function<void(Node&, const Callback&)>>> triggers{
        {"action callback", [](Node& node, const Callback& end) { node.runAction(act::call(end)); }},
        {"action removeSelf", [](Node& node, const Callback&) { node.runAction(act::removeSelf()); }},
        {"repeating action", [](Node& node, const Callback& end) { node.runAction(act::every(0.01, end)); }},
        {"scheduled callback",
         [](Node& node, const Callback& end) { theScheduler->post(node.whileAlive(end)); }},
        {"named event",
         [=](Node& node, const Callback& end) {
             node.listen(kBye, end);
             // A listener on the child as well puts a second receiver inside the very tree that
             // the first one ends.
             node.add<Node>().listen(kBye, end);
             theScheduler->post([=] { theDirector->post(kBye); });
         }},
    };
    for (const auto& [what, trigger] : triggers) {
        for (const auto& [how, replaceScene] : {std::pair{"by removal", false}, {"by a new scene", true}}) {
            SCOPED_TRACE(std::string(what) + " " + how);
            auto& node = scene().add<Node>();
            auto& child = node.add<Node>();
            const std::weak_ptr<Node> watch = node.shared();
            // The nodes are captured by reference, so the callback adds no owner that would keep
            // the weak pointer from expiring.
            trigger(node, [&node, &child, replaceScene = replaceScene] {
                if (replaceScene)
                    theDirector->replaceScene(make<Scene>());
                else
                    node.removeFromParent();
                // Runs after the ending, still inside the callback: the node and its child must
                // stay linked until the callback has returned.
                EXPECT_EQ(child.parent(), &node);
            });
            frame();
            frame();
            EXPECT_TRUE(watch.expired());
        }
    }
}

TEST_F(Lifetime, ACallbackThatArrivesAfterItsNodeIsGoneDoesNothing) {
    int calls = 0;
    Callback later;
    std::function<void(int)> withArgument;
    {
        auto& node = scene().add<Node>();
        later = node.whileAlive([&] { ++calls; });
        withArgument = node.whileAlive([&](int n) { calls += n; });
        later();
        withArgument(10);
        node.removeFromParent();
        later();
        frame();
    }
    later();
    withArgument(100);
    // 1 + 10 from the calls before the removal, and 1 from the call between removal and frame,
    // when the node still lives. The last two would have made it 113.
    EXPECT_EQ(calls, 12);
}

TEST_F(Lifetime, ATimerDroppedOrCancelledNeverFires) {
    int fired = 0;
    Timer kept = theScheduler->after(0.1, [&] { ++fired; });
    {
        // The handle owns the timer: leaving this block destroys it, and the timer with it.
        const Timer dropped = theScheduler->after(0.1, [&] { fired += 10; });
    }
    Timer cancelled = theScheduler->every(0.05, [&] { fired += 100; });
    cancelled.cancel();
    run(0.2);
    // Different amounts tell the timers apart: 1 is the kept one, 10 the dropped one and 100 a
    // round of the cancelled one.
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(kept.active());
}

TEST_F(Lifetime, RepeatingTimersKeepTheirBeatWithoutMakingUpMissedRounds) {
    std::vector<double> times;
    const Timer timer = theScheduler->every(0.1, [&] { times.push_back(theScheduler->now()); });
    const double start = theScheduler->now();
    frame(0.1);
    frame(0.35);
    frame(0.1);
    // The long frame goes from 0.1 to 0.45 and passes the beats at 0.2, 0.3 and 0.4, yet gives one
    // call. Making them up would give five in all.
    ASSERT_EQ(times.size(), 3U);
    EXPECT_NEAR(times[0] - start, 0.1, 1e-9);
    EXPECT_NEAR(times[1] - start, 0.45, 1e-9);
    EXPECT_NEAR(times[2] - start, 0.55, 1e-9);
}

} // namespace veruvu::testing
