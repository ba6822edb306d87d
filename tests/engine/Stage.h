#pragma once

#include "base/Files.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Director.h"
#include "support/Driver.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

/// The engine alone, with an empty scene, a fake shell and a log that fails the test on an error.
/// Frames run on the virtual clock; touches go through the real input at points of the screen.
class Stage : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    Stage();
    ~Stage() override;

    Scene& scene() const { return theDirector->runningScene(); }
    Input& input() const { return theDirector->input(); }
    void frame(double seconds = kFrame) { theDirector->advance(seconds); }
    /// Runs frames for that long.
    void run(double seconds);
    void tap(Vec2 point);
    /// Presses, moves in steps of a frame, and lets go.
    void drag(Vec2 from, Vec2 to, int steps = 6);

    const Path folder;
    FakeShell shell{Platform::Other};
    RecordingLog log;
    /// What probes have noted; it outlives the stage, which makes the last nodes leave.
    std::vector<std::string> journal;

private:
    ServiceScope _services;
    std::unique_ptr<Engine> _engine;
};

/// A picture of plain boxes, each given in design units from the bottom left.
ImagePtr boxesPicture(Size size, const std::vector<std::pair<Rect, Color>>& fills, double density = 1);
/// The largest difference of a channel between two pictures of one size.
int largestDifference(const Image& a, const Image& b);

/// A plain node that can be cloned and that records what happens to it.
struct Probe : Node {
    std::vector<std::string>* journal = nullptr;
    std::string label;

    Probe(std::vector<std::string>* journal, std::string label) : journal(journal), label(std::move(label)) {}
    NodePtr copy() const override { return std::make_shared<Probe>(*this); }
    void onEnter() override { note("enter"); }
    void onEnterTransitionFinish() override { note("finish"); }
    void onExit() override { note("exit"); }
    void note(std::string_view what) const {
        if (journal)
            journal->push_back(label + ":" + std::string(what));
    }
};

} // namespace veruvu::testing
