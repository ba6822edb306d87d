/*
 * Sends touches, pointer moves and the back key into a scene of overlapping pads and checks who
 * hears of them and in what order. The pads of a test write "label:phase" into one shared journal,
 * and comparing the whole journal catches missing, surplus and misplaced calls alike. Where a test
 * has several parts, the journal is cleared between them. The last test uses a plain widget and
 * counts its taps instead.
 */
#include "engine/Stage.h"
#include "engine/widget/Widget.h"

namespace veruvu::testing {

namespace {

/// A box that claims touches as it is told and notes every phase.
struct Pad : Node {
    // Not owned: the journal has to outlive the pad, because phases may be noted until the pad is
    // gone.
    std::vector<std::string>* journal;
    std::string label;
    TouchClaim claim;
    bool stopsBack = false;

    Pad(std::vector<std::string>* journal, std::string label, TouchClaim claim)
        : journal(journal), label(std::move(label)), claim(claim) {
        setTouchEnabled(true);
        setKeyboardEnabled(true);
        setSize({200, 200});
        // With the anchor in its corner a pad covers 200x200 units up and to the right of its
        // position, so pads left at the origin overlap fully.
        setAnchor({0, 0});
    }
    void note(std::string_view what) { journal->push_back(label + ":" + std::string(what)); }
    // The answer decides the rest of the touch: Swallow follows it and hides it from the pads
    // below, Share follows it and lets it on, Ignore lets it on and hears no later phase.
    TouchClaim onTouchBegan(const Touch&) override {
        note("began");
        return claim;
    }
    void onTouchMoved(const Touch&) override { note("moved"); }
    void onTouchEnded(const Touch&) override { note("ended"); }
    void onTouchCancelled(const Touch&) override { note("cancelled"); }
    void onHover(bool inside) override { note(inside ? "in" : "out"); }
    void onKeyBack(KeyEvent& event) override {
        note("back");
        if (stopsBack)
            event.stopPropagation();
    }
};

} // namespace

using Touches = Stage;

TEST_F(Touches, GoTopmostFirstAndStopAtTheFirstThatSwallows) {
    struct Case {
        TouchClaim top;
        TouchClaim middle;
        std::vector<std::string> heard;
    };
    // In the last case the top pad notes "began" but no "ended", since it ignored the touch, while
    // the two below it follow to the end.
    const std::vector<Case> cases{
        {TouchClaim::Swallow, TouchClaim::Swallow, {"top:began", "top:ended"}},
        {TouchClaim::Share, TouchClaim::Swallow, {"top:began", "middle:began", "top:ended", "middle:ended"}},
        {TouchClaim::Ignore,
         TouchClaim::Share,
         {"top:began", "middle:began", "bottom:began", "middle:ended", "bottom:ended"}},
    };
    for (const auto& c : cases) {
        journal.clear();
        auto& root = scene().add<Node>();
        // Siblings added later lie above earlier ones, so the order of these three lines is the
        // stacking order.
        root.add<Pad>(&journal, "bottom", TouchClaim::Swallow);
        root.add<Pad>(&journal, "middle", c.middle);
        root.add<Pad>(&journal, "top", c.top);
        tap({50, 50});
        EXPECT_EQ(journal, c.heard);
        root.removeFromParent();
    }
}

TEST_F(Touches, ReachOnlyWhatIsShownTouchableAndInsideItsClip) {
    auto& clip = scene().add<Node>();
    clip.setAnchor({0, 0});
    clip.setSize({100, 100});
    clip.setClipping(true);
    // The pad is 200x200 inside a 100x100 clip, so (150, 150) hits the pad but not what shows of
    // it.
    clip.add<Pad>(&journal, "clipped", TouchClaim::Swallow);
    // This pad and the next lie above the clipped one and would swallow the second tap if they
    // were reached. That "clipped" hears it proves both are passed over.
    auto& hidden = scene().add<Pad>(&journal, "hidden", TouchClaim::Swallow);
    hidden.setVisible(false);
    auto& off = scene().add<Pad>(&journal, "off", TouchClaim::Swallow);
    off.setTouchEnabled(false);

    tap({150, 150});
    EXPECT_TRUE(journal.empty());
    tap({50, 50});
    EXPECT_EQ(journal, (std::vector<std::string>{"clipped:began", "clipped:ended"}));
}

TEST_F(Touches, AreCancelledForFollowersThatGoOrAreTakenOver) {
    auto& below = scene().add<Pad>(&journal, "below", TouchClaim::Share);
    auto& above = scene().add<Pad>(&journal, "above", TouchClaim::Share);
    input().touchBegan({10, 10});
    // Capturing takes the touch from the other followers: "below" is cancelled at this point and
    // the move and the end go to "above" alone.
    input().capture(above);
    input().touchMoved({20, 20});
    input().touchEnded({20, 20});
    EXPECT_EQ(journal, (std::vector<std::string>{"above:began", "below:began", "below:cancelled",
                                                 "above:moved", "above:ended"}));

    journal.clear();
    input().touchBegan({10, 10});
    // One follower is hidden and the other removed while the touch is down. Each hears "cancelled"
    // once, and the end reaches neither.
    above.setVisible(false);
    below.removeFromParent();
    input().touchEnded({10, 10});
    EXPECT_EQ(journal,
              (std::vector<std::string>{"above:began", "below:began", "above:cancelled", "below:cancelled"}));
}

TEST_F(Touches, HoverMovesFromNodeToNodeAndLeavesWithThePointer) {
    scene().add<Pad>(&journal, "a", TouchClaim::Swallow);
    scene().add<Pad>(&journal, "b", TouchClaim::Swallow).setPosition({300, 0});
    // Pad "a" spans x 0 to 200 and "b" 300 to 500. The second move stays inside "a" and notes
    // nothing, the third leaves one and enters the other, and no position means that the pointer
    // has left.
    input().hover(Vec2{10, 10});
    input().hover(Vec2{20, 20});
    input().hover(Vec2{310, 10});
    input().hover(std::nullopt);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:in", "a:out", "b:in", "b:out"}));
}

TEST_F(Touches, TheBackKeyGoesTopmostFirstUntilStoppedAndNotDuringAMoveIn) {
    scene().add<Pad>(&journal, "under", TouchClaim::Swallow);
    auto& over = scene().add<Pad>(&journal, "over", TouchClaim::Swallow);
    // Both pads hear the key although they swallow touches: a claim counts for touches, and only
    // stopPropagation() ends the way of a key.
    input().backKey();
    EXPECT_EQ(journal, (std::vector<std::string>{"over:back", "under:back"}));

    journal.clear();
    over.stopsBack = true;
    input().backKey();
    EXPECT_EQ(journal, (std::vector<std::string>{"over:back"}));

    journal.clear();
    auto next = make<Scene>();
    next->add<Pad>(&journal, "next", TouchClaim::Swallow);
    theDirector->replaceScene(next, {.seconds = 0.5});
    // One frame into the half-second move neither the old scene nor the new one hears the key.
    // After 0.6 seconds more the move is over and the new scene does.
    frame();
    input().backKey();
    EXPECT_TRUE(journal.empty());
    run(0.6);
    input().backKey();
    EXPECT_EQ(journal, (std::vector<std::string>{"next:back"}));
}

TEST_F(Touches, AWidgetTapsOnlyWhenTheTouchEndsOnItAndItIsEnabled) {
    int taps = 0;
    auto& widget = scene().add<Widget>();
    widget.setAnchor({0, 0});
    widget.setSize({100, 100});
    widget.onTap([&] { ++taps; });
    tap({50, 50});
    // The drag starts on the widget and ends outside its 100x100 box, and the tap after it finds
    // the widget disabled, so of three attempts only the first counts.
    drag({50, 50}, {300, 300});
    widget.setEnabled(false);
    tap({50, 50});
    EXPECT_EQ(taps, 1);

    // The order of -1 puts this pad below the widget, although it is added later.
    auto& beneath = scene().addChild(make<Pad>(&journal, "beneath", TouchClaim::Swallow), -1);
    tap({50, 50});
    EXPECT_TRUE(journal.empty()) << "a disabled widget still shields what lies beneath";
    widget.setSwallowTouches(false);
    tap({50, 50});
    EXPECT_EQ(journal, (std::vector<std::string>{"beneath:began", "beneath:ended"}));
    EXPECT_TRUE(beneath.isRunning());
}

} // namespace veruvu::testing
