// Veruvu's bench: the card rules' timings, and the app's figures of start, frames, screens, idle processor
// time and memory, each beside its target.
#include "Bench.h"
#include "base/Text.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <set>

using namespace veruvu;
using namespace veruvu::bench;

namespace {

// Splits the command line in stages, each leaving less for the next. Two child modes are tried
// first and return at once; then the options that take a value are cut out of the shared word
// list, so that what remains must be a section name or a Google Benchmark option. The chosen
// sections then run in one fixed order, whatever order they were named in.
constexpr std::string_view kUsage =
    "usage: veruvu-bench [section...] [--runs N] [--hands N] [--dialogs N] [benchmark options]\n"
    "Times the card rules and the release build's app. Sections, all when none is named:\n"
    "  --rules     the card rules (Google Benchmark; its own --benchmark_... options apply)\n"
    "  --start     process start to the first painted frame, beside a plain Qt window\n"
    "  --frames    frame times in the hall, a dialog's pop-in, a list scroll, the deal and the wheel,\n"
    "              and how long screens take to open\n"
    "  --idle      processor time on a still screen and in the hall, in real windows\n"
    "  --memory    resident memory at the table, and its growth over many hands and dialogs\n"
    "  --part NAME only that part of the frames: hall, openings, scroll, deal, wheel or still\n"
    "  --screen NAME of the openings, only the screen of that name (\"tasks\", \"room list\")\n"
    "  --runs N    starts of each kind to take the median of (default 7)\n"
    "  --hands N   hands to play for the memory growth (default 200)\n"
    "  --dialogs N dialogs to open and close for the memory growth (default 1000)\n";

constexpr std::array<std::string_view, 5> kSections{"--rules", "--start", "--frames", "--idle", "--memory"};

// Follows Linux's link to the running executable, so the current folder does not matter. If the
// link cannot be read the path is empty, and the program names built on it become relative ones.
Path folderOfThisProgram() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

// Takes the list by value, as Google Benchmark takes its own options out of the array it is given.
int runRules(std::vector<char*> arguments) {
    // Counted before the closing null is added, since an argument count does not include it.
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    heading("rules: recognising a play and listing the hints of a hand");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Cuts the option and its value out of `words`: "--hands 50 --idle" gives 50 and leaves "--idle".
// A value that is no number gives the fallback but is cut out too. An option without a value
// stays, and main then rejects it as unknown.
int numberAfter(std::vector<std::string>& words, std::string_view option, int fallback) {
    const auto at = std::ranges::find(words, option);
    if (at == words.end() || at + 1 == words.end())
        return fallback;
    // Read before the erase, which invalidates `at`.
    const int value = static_cast<int>(parseInteger(*(at + 1)).value_or(fallback));
    words.erase(at, at + 2);
    return value;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    // Comes before the option parsing, which would reject the child's own arguments.
    if (!words.empty() && words.front() == "--window-child")
        return runWindowChild({words.begin() + 1, words.end()});
    if (words.size() == 3 && words.front() == "--memory-child")
        return runMemoryChild(static_cast<int>(parseInteger(words[1]).value_or(0)),
                              static_cast<int>(parseInteger(words[2]).value_or(0)));
    if (std::ranges::find(words, "--help") != words.end())
        return fmt::print("{}", kUsage), 0;

    // "--runs 0" still makes one run.
    const int runs = std::max(numberAfter(words, "--runs", 7), 1);
    const int hands = numberAfter(words, "--hands", 200);
    const int dialogs = numberAfter(words, "--dialogs", 1000);
    const auto wordAfter = [&](std::string_view option) {
        std::string value;
        if (const auto at = std::ranges::find(words, option); at != words.end() && at + 1 != words.end()) {
            value = *(at + 1);
            words.erase(at, at + 2);
        }
        return value;
    };
    const std::string part = wordAfter("--part");
    const std::string screen = wordAfter("--screen");
    std::set<std::string> chosen;
    // The program's name goes first, where Google Benchmark expects it. The other entries point
    // into the strings of `words`, so that list must not change until the rules have run.
    std::vector<char*> benchmarkArguments{argv[0]};
    for (auto& word : words) {
        if (std::ranges::find(kSections, word) != kSections.end())
            chosen.insert(word);
        else if (word.starts_with("--benchmark_"))
            benchmarkArguments.push_back(word.data());
        else
            return fmt::print(stderr, "veruvu-bench: unknown option '{}'\n{}", word, kUsage), 2;
    }
    const auto wanted = [&](std::string_view section) {
        // A benchmark option alone chooses no section, so all of them run.
        return chosen.empty() || chosen.contains(std::string(section));
    };

    const Path here = folderOfThisProgram();
    const Programs programs{.app = here / "veruvu",
                            .reference = here / "veruvu-reference-window",
                            .bench = here / "veruvu-bench"};
    if (wanted("--rules"))
        runRules(benchmarkArguments);
    if (wanted("--start"))
        benchStart(programs, runs);
    if (wanted("--frames"))
        benchFrames(part, screen);
    if (wanted("--idle"))
        benchIdle(programs);
    if (wanted("--memory"))
        benchMemory(programs, hands, dialogs);
    return 0;
}
