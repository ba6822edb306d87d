#pragma once

#include "base/Service.h"

#include <cstdint>
#include <random>
#include <utility>

namespace veruvu {

/// A seeded source of chance: the same seed gives the same game. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : _engine(seed) {}

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(_engine); }
    double real(double low = 0, double high = 1) {
        return std::uniform_real_distribution(low, high)(_engine);
    }
    bool chance(double probability) { return real() < probability; }

    template <class List>
    auto& pick(List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

    template <class List>
    void shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(list[last], list[between(0, last)]);
    }

private:
    std::mt19937_64 _engine;
};

inline Service<Random> theRandom;

} // namespace veruvu
