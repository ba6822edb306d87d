#pragma once

#include "base/Clock.h"

#include <optional>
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

/// A code sent by SMS. It lives a few minutes and takes a few answers: a slip of the finger does not spend
/// it, and a six-digit code still cannot be found by trying them all.
struct SmsCode {
    static constexpr int kMinutes = 5;
    static constexpr int kTries = 5;
    enum class Answer { Right, Wrong, Spent };

    /// A fresh code of six digits from the centre's random source.
    static SmsCode drawn();
    /// Counts one answer. Spent when the code has expired or its last wrong answer is this one; either
    /// way, as after a right answer, it is of no more use.
    Answer take(const std::optional<std::string>& typed);

    std::string code;
    UnixTime expires = 0;
    int triesLeft = 0;
};

} // namespace veruvu::local
