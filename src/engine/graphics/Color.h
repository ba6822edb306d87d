#pragma once

#include <cstdint>
#include <vector>

namespace veruvu {

/// A colour with straight alpha; white unless said otherwise.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Color rgb(std::uint32_t value, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value), alpha};
    }

    /// One colour seen through the other.
    friend constexpr Color operator*(Color x, Color y) {
        const auto mix = [](int p, int q) { return static_cast<std::uint8_t>(p * q / 255); };
        return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
    }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// Evenly spaced colours from top to bottom; one colour is a plain fill.
using Gradient = std::vector<Color>;

} // namespace veruvu
