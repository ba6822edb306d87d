// Resident memory at the table after a visit to the hall, and whether it grows over many hands and many
// dialogs. The app runs in a process of its own, driven and painted as in the frame bench.
#include "Bench.h"
#include "Processes.h"
#include "Stage.h"
#include "base/Text.h"
#include "gallery/LobbyPages.h"
#include "gallery/TablePlay.h"

#include <unistd.h>

namespace veruvu::bench {

namespace {

constexpr double kTableTarget = 110 * kMiB;
/// What counts as growth: heap pages come and go by a few hundred kilobytes.
constexpr double kGrowthAllowance = 2 * kMiB;
constexpr int kWarmUp = 5;
constexpr std::array kDialogButtons{"Setting_btn", "Task_btn", "Message_btn", "Package_btn", "Activity_btn"};

void say(std::string_view what, std::int64_t value) {
    fmt::print("{} {}\n", what, value);
    std::fflush(stdout);
}

std::int64_t ownResident() {
    return residentBytes(::getpid());
}

void openAndCloseDialog(testing::Driver& driver, std::string_view button) {
    if (!driver.isShown(button))
        return;
    driver.tap(button).settle(1);
    driver.back().settle(1);
    if (driver.isShown("close_btn") && !driver.isShown(button))
        driver.tap("close_btn").settle(1);
}

bool playHand(gallery::TablePlay& table, std::uint64_t seed) {
    return table.sitDown(5, seed) && table.readyAndDeal() && table.playToTheEnd();
}

} // namespace

int runMemoryChild(int hands, int dialogs) {
    TimedStage stage;
    auto& driver = stage.driver();
    gallery::enterHall(driver);
    for (int dialog = 0; dialog < kWarmUp * 2; ++dialog)
        openAndCloseDialog(driver, kDialogButtons[dialog % kDialogButtons.size()]);
    say("dialogs-before", ownResident());
    for (int dialog = 0; dialog < dialogs; ++dialog)
        openAndCloseDialog(driver, kDialogButtons[dialog % kDialogButtons.size()]);
    say("dialogs-after", ownResident());

    gallery::TablePlay table(driver);
    if (!table.sitDown(5) || !table.readyAndDeal())
        return 1;
    driver.wait(2);
    say("table", ownResident());
    for (int hand = 0; hand < kWarmUp; ++hand)
        playHand(table, 100 + hand);
    say("hands-before", ownResident());
    int played = 0;
    for (int hand = 0; hand < hands; ++hand)
        played += playHand(table, 1000 + hand) ? 1 : 0;
    say("hands-played", played);
    say("hands-after", ownResident());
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
    const auto growth = [&](std::string_view what, std::string_view key, int count) {
        const double grown = mib(fmt::format("{}-after", key)) - mib(fmt::format("{}-before", key));
        report(fmt::format("growth over {} {}", count, what), fmt::format("{:+.1f} MiB", grown), "none",
               grown * kMiB < kGrowthAllowance);
    };
    growth("dialogs", "dialogs", dialogs);
    if (figures.contains("hands-after"))
        growth(fmt::format("hands ({} played to the end)", figures["hands-played"]), "hands", hands);
}

} // namespace veruvu::bench
