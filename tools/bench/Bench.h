#pragma once

#include "base/Files.h"

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veruvu::bench {

/// Where the bench finds the programs that it starts: next to itself.
struct Programs {
    Path app;
    Path reference;
    Path bench;
};

/// How a set of timings is spread.
struct Spread {
    double median = 0;
    double p99 = 0;
    double max = 0;
    std::size_t count = 0;
};

Spread spreadOf(std::vector<double> values);
double median(std::vector<double> values);

/// One figure of the report, with its target, printed as soon as it is known.
void report(std::string_view figure, std::string_view value, std::string_view target, bool met);
void heading(std::string_view section);

/// Each section runs on its own and prints its figures.
void benchStart(const Programs& programs, int runs);
/// `part` names one of its parts (openings, scroll, deal, wheel, still), or is empty for all; `screen`, if
/// not empty, is the one screen whose openings are taken.
void benchFrames(std::string_view part, std::string_view screen = {});
void benchIdle(const Programs& programs);
void benchMemory(const Programs& programs, int hands, int dialogs);

/// The halves that run in a process of their own, started by the sections above.
int runWindowChild(const std::vector<std::string>& arguments);
int runMemoryChild(int hands, int dialogs);

inline double milliseconds(double seconds) {
    return seconds * 1000;
}

} // namespace veruvu::bench
