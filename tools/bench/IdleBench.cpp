// Processor time of the app left alone in a real window: on the login screen of the program itself, on a
// dialog and on a page over the hall, and in the hall, whose looping animations run on.
#include "Bench.h"
#include "Processes.h"

#include <functional>
#include <thread>

namespace veruvu::bench {

namespace {

constexpr double kSettleSeconds = 2;
constexpr double kMeasureSeconds = 5;
constexpr double kHallTarget = 0.10;
/// A screen on which nothing moves.
constexpr double kStillTarget = 0.005;
constexpr int kRuns = 3;

/// The share of one core that the process used over the measured seconds, once it said it was ready; none
/// when it did not get there or ended before the end.
std::optional<double> idleShare(const std::vector<std::string>& arguments,
                                const std::vector<std::string>& environment,
                                std::optional<std::string_view> readyWord) {
    Child child(arguments, environment);
    if (readyWord && child.readLine(60) != *readyWord)
        return std::nullopt;
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds + (readyWord ? 0 : 2)));
    const auto before = cpuSeconds(child.pid());
    const auto started = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(kMeasureSeconds));
    const auto after = cpuSeconds(child.pid());
    const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - started;
    if (!before || !after)
        return std::nullopt;
    return (*after - *before) / passed.count();
}

void measure(std::string_view what, const std::function<std::optional<double>()>& once, double target) {
    std::vector<double> shares;
    for (int run = 0; run < kRuns; ++run)
        if (auto share = once())
            shares.push_back(*share);
    if (shares.empty())
        return report(fmt::format("idle: {}", what), "did not get there", "", false);
    const double share = median(shares);
    report(fmt::format("idle: {}", what), fmt::format("{:.2f}% of a core", share * 100),
           fmt::format("< {:g}%", target * 100), share < target);
}

} // namespace

void benchIdle(const Programs& programs) {
    heading(fmt::format("idle: processor time over {:.0f} s left alone, in a window of 1364 x 768",
                        kMeasureSeconds));
    const WindowScreen screen;
    const auto& environment = screen.environment;
    fmt::print("  (median of {} runs, {} s after the screen is reached, on {})\n", kRuns, kSettleSeconds,
               screen.description);

    const ScratchFolder data;
    const auto child = [&](std::vector<std::string> words) {
        words.insert(words.begin(), {programs.bench, "--window-child", data.path()});
        return [&, words] { return idleShare(words, environment, "ready"); };
    };
    measure(
        "the login screen, the app itself",
        [&] {
            return idleShare({programs.app, "--data-dir", data.path()}, environment, std::nullopt);
        },
        kHallTarget);
    measure("the settings over the hall", child({"hall", "Setting_btn"}), kHallTarget);
    measure("the shop over the hall, a page", child({"hall", "Shop_btn"}), kStillTarget);
    measure("the hall", child({"hall"}), kHallTarget);
}

} // namespace veruvu::bench
