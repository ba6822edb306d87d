#pragma once

#include <string>

namespace veruvu::local {

/// A small sum for a person to solve, and its answer.
struct Sum {
    int left = 0;
    int right = 0;
    bool plus = true;

    int answer() const { return plus ? left + right : left - right; }
    std::string question() const;
};

/// A sum of the centre's random source: two numbers below 20, never negative.
Sum drawSum();
/// The sum drawn as a PNG picture, in Base64, as the captcha answers carry it.
std::string drawCaptchaPicture(const Sum& sum);

} // namespace veruvu::local
