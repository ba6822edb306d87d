#include "app/Options.h"
#include "base/Text.h"
#include "journeys/Monkey.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace veruvu::testing {

namespace {

/// A short slice of the monkey on each device profile, with the centre spoiling its answers.
///
/// The long run, not for every build: VERUVU_MONKEY_ACTIONS=50000 runs that many actions per profile, and
/// VERUVU_MONKEY_PLATFORM=android (ios, windows, other) keeps to one profile. A failure prints its seed and
/// action; VERUVU_MONKEY_SEED=<seed> VERUVU_MONKEY_ACTIONS=<action> with the platform plays it again up to
/// there. VERUVU_MONKEY_KEEP_GOING=1 keeps each failure and goes on with a fresh install, to gather them
/// all in one long run. VERUVU_LOG=1 shows the app's log as it runs. scripts/monkey.sh runs the long run in
/// several processes side by side on the checked build, many times faster than under the sanitizers.
class MonkeyJourney : public ::testing::TestWithParam<Platform> {
protected:
    static std::optional<std::int64_t> fromEnvironment(const char* name) {
        const char* value = std::getenv(name);
        return value ? parseInteger(value) : std::nullopt;
    }
};

TEST_P(MonkeyJourney, LeavesEveryScreenItReachesWithoutAFault) {
    if (const char* only = std::getenv("VERUVU_MONKEY_PLATFORM"); only && platformNamed(only) != GetParam())
        GTEST_SKIP() << "another profile is asked for";
    MonkeySettings settings{.platform = GetParam(),
                            .seed = 1000 + static_cast<std::uint64_t>(GetParam()),
                            .actions = 200,
                            .actionsPerInstall = 100};
    if (const auto seed = fromEnvironment("VERUVU_MONKEY_SEED"))
        settings.seed = static_cast<std::uint64_t>(*seed);
    if (const auto actions = fromEnvironment("VERUVU_MONKEY_ACTIONS"))
        settings.actions = static_cast<int>(*actions);
    settings.keepGoing = std::getenv("VERUVU_MONKEY_KEEP_GOING") != nullptr;

    const auto started = std::chrono::steady_clock::now();
    const MonkeyReport report = Monkey(settings).run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::string counts;
    for (const auto& [action, count] : report.actionCounts)
        counts += fmt::format("  {:6} {}\n", count, action);
    std::string errors;
    for (const auto& [line, count] : report.loggedErrors)
        errors += fmt::format("  {:6} {}\n", count, line);
    std::string screens;
    for (const auto& [screen, count] : report.screens)
        screens += fmt::format("  {:6} {}\n", count, screen);
    const auto& chaos = report.chaos;
    const std::string spoiled = fmt::format(
        "  web answers: {} late, {} dropped, {} twice, {} refused, {} damaged, {} failed status\n"
        "  rooms: {} reports late, {} connections lost, {} game messages damaged, {} sit-downs refused\n",
        chaos.delayed, chaos.dropped, chaos.repeated, chaos.refused, chaos.garbled, chaos.failedStatus,
        chaos.roomReportsDelayed, chaos.connectionsLost, chaos.gameMessagesDamaged, chaos.sitDownsRefused);
    fmt::print(
        "{} actions on {} (seed {}) in {:.0f} s, {:.1f} actions a second, {} screens, {} searches for a way "
        "out, {} restarts\n"
        "Actions:\n{}Spoiled by the centre:\n{}Logged errors:\n{}Screens, and the actions on each:\n{}",
        report.actions, platformName(GetParam()), settings.seed, seconds, report.actions / seconds,
        report.screens.size(), report.wayOutSearches, report.restarts, counts, spoiled, errors, screens);
    for (const auto& failure : report.failures)
        ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Profiles, MonkeyJourney,
                         ::testing::Values(Platform::Android, Platform::Ios, Platform::Windows,
                                           Platform::Other),
                         [](const auto& info) { return std::string(platformName(info.param)); });

} // namespace

} // namespace veruvu::testing
