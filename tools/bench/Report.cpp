/*
 * Sums up measured values and prints them as aligned rows, flushing each so that it shows at once
 * even through a pipe.
 */
#include "Bench.h"

#include <algorithm>
#include <cmath>

namespace veruvu::bench {

Spread spreadOf(std::vector<double> values) {
    if (values.empty())
        return {};
    std::ranges::sort(values);
    const auto at = [&](double share) {
        // Nearest rank, without averaging: of 4 values the median is the 2nd smallest (ceil(2) - 1
        // = index 1), and of 3 the p99 is the largest.
        const auto index =
            static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
        return values[std::min(index, values.size() - 1)];
    };
    return {.median = at(0.5), .p99 = at(0.99), .max = values.back(), .count = values.size()};
}

double median(std::vector<double> values) {
    return spreadOf(std::move(values)).median;
}

void heading(std::string_view section) {
    fmt::print("\n== {}\n", section);
    std::fflush(stdout);
}

void report(std::string_view figure, std::string_view value, std::string_view target, bool met) {
    fmt::print("  {:<44} {:>40}   target {:<16} {}\n", figure, value, target, met ? "ok" : "FALLS SHORT");
    std::fflush(stdout);
}

} // namespace veruvu::bench
