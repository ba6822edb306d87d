// Resident memory at the table after a visit to the hall, and whether it grows over many hands and many
// dialogs. The app runs in a process of its own, driven and painted as in the frame bench.
#include "Bench.h"
#include "Processes.h"
#include "Stage.h"
#include "base/Text.h"
#include "support/Login.h"
#include "support/TablePlay.h"

#include <malloc.h>
#include <unistd.h>

namespace veruvu::bench {

namespace {

constexpr double kTableTarget = 110 * kMiB;
/// What counts as growth: heap pages come and go by a few hundred kilobytes.
constexpr double kGrowthAllowance = 2 * kMiB;
/// Objects that pile up show in the heap after the caches have filled: over the last three quarters it
/// should stay within this.
constexpr double kSteadyHeapAllowance = 0.5 * kMiB;
constexpr int kWarmUp = 5;
constexpr std::array kDialogButtons{"Setting_btn", "Task_btn", "Message_btn", "Package_btn", "Activity_btn"};

void say(std::string_view what, std::int64_t value) {
    fmt::print("{} {}\n", what, value);
    std::fflush(stdout);
}

/// Resident memory, and what of the heap the program holds: the latter leaves out what the allocator
/// keeps of freed blocks, so that objects that pile up can be told from a high-water mark.
void sayMemory(std::string_view when) {
    say(when, residentBytes(::getpid()));
    const auto heap = ::mallinfo2();
    say(fmt::format("heap-{}", when), static_cast<std::int64_t>(heap.uordblks + heap.hblkhd));
}

/// Drops what the bench and the driver's fakes keep of each frame, log line and sound, which would
/// otherwise count as the app's own growth.
void forgetRecords(TimedStage& stage) {
    stage.takeFrames();
    stage.driver().forgetRecords();
}

void openAndCloseDialog(testing::Driver& driver, std::string_view button) {
    if (!driver.isShown(button))
        return;
    driver.tap(button).settle(1);
    driver.back().settle(1);
    if (driver.isShown("close_btn") && !driver.isShown(button))
        driver.tap("close_btn").settle(1);
}

bool playHand(testing::TablePlay& table, std::uint64_t seed) {
    return table.sitDown(5, seed) && table.readyAndDeal() && table.playToTheEnd();
}

/// The next hand at the same table, as a player who stays plays it; a table that does not go on is left
/// for a new one.
bool playOnAtTheTable(testing::TablePlay& table, std::uint64_t seed) {
    if (!table.playOn())
        return playHand(table, seed);
    return table.readyAndDeal() && table.playToTheEnd();
}

/// Runs `round` that many times and says the memory before, after the first quarter, and after the last.
template <class Round>
void measureRounds(TimedStage& stage, std::string_view key, int count, Round round) {
    forgetRecords(stage);
    sayMemory(fmt::format("{}-before", key));
    for (int at = 0; at < count; ++at) {
        round(at);
        forgetRecords(stage);
        if (at + 1 == count / 4)
            sayMemory(fmt::format("{}-quarter", key));
    }
    sayMemory(fmt::format("{}-after", key));
}

} // namespace

int runMemoryChild(int hands, int dialogs) {
    TimedStage stage;
    auto& driver = stage.driver();
    const auto dialog = [&](int at) {
        openAndCloseDialog(driver, kDialogButtons[at % kDialogButtons.size()]);
    };
    testing::enterHall(driver);
    for (int at = 0; at < kWarmUp * 2; ++at)
        dialog(at);
    measureRounds(stage, "dialogs", dialogs, dialog);

    testing::TablePlay table(driver);
    if (!table.sitDown(5) || !table.readyAndDeal())
        return 1;
    driver.wait(2);
    forgetRecords(stage);
    sayMemory("table");
    for (int hand = 0; hand < kWarmUp; ++hand)
        playHand(table, 100 + hand);
    int played = 0;
    measureRounds(stage, "hands", hands, [&](int hand) {
        played += playHand(table, 1000 + static_cast<std::uint64_t>(hand)) ? 1 : 0;
    });
    say("hands-played", played);

    // A player who stays plays on at one table: what a table keeps of its hands shows here. Its first hands
    // bring up the hand's result, whose pictures are not counted as growth.
    for (int hand = 0; hand < kWarmUp; ++hand)
        playOnAtTheTable(table, 200 + hand);
    played = 0;
    measureRounds(stage, "table-hands", hands, [&](int hand) {
        played += playOnAtTheTable(table, 5000 + static_cast<std::uint64_t>(hand)) ? 1 : 0;
    });
    say("table-hands-played", played);
    return 0;
}

void benchMemory(const Programs& programs, int hands, int dialogs) {
    heading(fmt::format("memory: resident, driven without a window, painted at 1364 x 768"));
    Child child({programs.bench, "--memory-child", std::to_string(hands), std::to_string(dialogs)},
                {"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=dummy"});
    std::map<std::string, std::int64_t> figures;
    constexpr double kPatience = 3600;
    while (const auto line = child.readLine(kPatience)) {
        const auto words = splitWords(*line);
        if (words.size() == 2)
            figures[words[0]] = parseInteger(words[1]).value_or(0);
    }
    if (!figures.contains("table"))
        return report("memory at the table", "did not get there", "", false);
    const auto mib = [&](std::string_view name) {
        return static_cast<double>(figures[std::string(name)]) / kMiB;
    };
    report("memory at the table after the hall", fmt::format("{:.0f} MiB", mib("table")), "< 110 MiB",
           static_cast<double>(figures["table"]) < kTableTarget);
    // Each growth is reported with its first quarter and the rest apart: a high-water mark grows over the
    // first rounds and levels off, while objects that pile up grow on.
    const auto growth = [&](std::string_view what, std::string_view key, int count) {
        const auto grown = [&](std::string_view prefix, std::string_view from, std::string_view to) {
            return mib(fmt::format("{}{}-{}", prefix, key, to)) -
                   mib(fmt::format("{}{}-{}", prefix, key, from));
        };
        const auto played = figures.find(fmt::format("{}-played", key));
        const double resident = grown("", "before", "after");
        report(fmt::format("growth over {} {}", count, what),
               played == figures.end() ? fmt::format("{:+.1f} MiB", resident)
                                       : fmt::format("{:+.1f} MiB, {} played out", resident, played->second),
               "none", resident * kMiB < kGrowthAllowance);
        if (!figures.contains(fmt::format("{}-quarter", key)))
            return;
        report(fmt::format("  over the first {} / the last {}", count / 4, count - count / 4),
               fmt::format("{:+.1f} / {:+.1f} MiB", grown("", "before", "quarter"),
                           grown("", "quarter", "after")),
               "", true);
        const double steadyHeap = grown("heap-", "quarter", "after");
        report("  heap in use, over the same",
               fmt::format("{:+.1f} / {:+.1f} MiB", grown("heap-", "before", "quarter"), steadyHeap),
               fmt::format("last < {:g} MiB", kSteadyHeapAllowance / kMiB),
               steadyHeap * kMiB < kSteadyHeapAllowance);
    };
    growth("dialogs", "dialogs", dialogs);
    if (figures.contains("hands-after"))
        growth("hands, each at a new table", "hands", hands);
    if (figures.contains("table-hands-after"))
        growth("hands on at one table", "table-hands", hands);
}

} // namespace veruvu::bench
