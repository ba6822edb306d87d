// How long the app takes from the start of its process to its first frame on the screen, beside the least
// that a Qt program takes to show one word.
#include "Bench.h"
#include "Processes.h"

#include <chrono>
#include <utility>

namespace veruvu::bench {

namespace {

constexpr double kStartPatience = 30;
constexpr std::string_view kShownWord = "first frame shown";
constexpr double kFirstStartTarget = 0.25;
constexpr double kReferenceFactor = 2;

/// Seconds from starting the program to its word that the first frame is on the screen.
std::optional<double> timeToFirstFrame(const std::vector<std::string>& arguments,
                                       const std::vector<std::string>& environment) {
    const auto started = std::chrono::steady_clock::now();
    Child child(arguments, environment);
    const auto line = child.readLine(kStartPatience);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - started;
    if (line != kShownWord)
        return std::nullopt;
    child.wait();
    return taken.count();
}

std::string shown(const std::vector<double>& seconds, int runs) {
    if (seconds.empty())
        return "did not start";
    return fmt::format("{:.0f} ms{}", milliseconds(median(seconds)),
                       std::cmp_less(seconds.size(), runs) ? " (some failed)" : "");
}

} // namespace

void benchStart(const Programs& programs, int runs) {
    heading("start: process start to the first painted frame, 1364 x 768, software painting");
    const WindowScreen screen;
    const auto& environment = screen.environment;
    fmt::print("  (median of {} runs each, on {})\n", runs, screen.description);

    const ScratchFolder kept;
    const std::vector<std::string> again{programs.app, "--data-dir", kept.path(), "--quit-after-first-frame"};
    timeToFirstFrame(again, environment);

    // The three kinds take turns, so that a change in the machine's load falls on all of them alike.
    std::vector<double> reference, first, later;
    for (int run = 0; run < runs; ++run) {
        if (auto seconds = timeToFirstFrame({programs.reference}, environment))
            reference.push_back(*seconds);
        const ScratchFolder fresh;
        if (auto seconds = timeToFirstFrame(
                {programs.app, "--data-dir", fresh.path(), "--quit-after-first-frame"}, environment))
            first.push_back(*seconds);
        if (auto seconds = timeToFirstFrame(again, environment))
            later.push_back(*seconds);
    }
    const double yardstick = median(reference);
    report("a Qt window that shows one word", shown(reference, runs), "(the yardstick)", !reference.empty());
    report("the app, started again", shown(later, runs),
           fmt::format("< {:.0f} ms", milliseconds(kReferenceFactor * yardstick)),
           !later.empty() && median(later) < kReferenceFactor * yardstick);
    report("the app, first start", shown(first, runs),
           fmt::format("< {:.0f} ms", milliseconds(kFirstStartTarget)),
           !first.empty() && median(first) < kFirstStartTarget);
}

} // namespace veruvu::bench
