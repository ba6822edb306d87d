/*
 * In-memory keyring, wall clock and log for tests, plus a maker of temporary folders. State that
 * the test sets decides the results: a flag opens the keyring, passed seconds move the clock, and
 * announced texts sort errors as they are written. An error must therefore be announced before it
 * is logged, since taking the unexpected ones judges nothing anew.
 */
#include "support/Fakes.h"

#include "base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace veruvu::testing {

local::Keyring::Found FakeKeyring::find(std::string_view name) {
    if (!answers)
        return {};
    const auto found = kept.find(name);
    // A name that is not kept still counts as answered, but without a secret.
    return {true, found == kept.end() ? std::nullopt : std::optional(found->second.second)};
}

bool FakeKeyring::keep(std::string_view name, std::string_view label, std::string_view secret) {
    if (answers)
        kept[std::string(name)] = {std::string(label), std::string(secret)};
    return answers;
}

Path freshFolder(std::string_view what) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / fmt::format("veruvu-{}-XXXXXX", what)).string();
    // mkdtemp overwrites the X's in place, so the pattern then holds the folder's real name.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

FakeClock::FakeClock() {
    std::tm start{};
    start.tm_year = 2027 - 1900;
    start.tm_mon = 2;
    start.tm_mday = 1;
    start.tm_hour = 9;
    start.tm_isdst = -1;
    _now = std::mktime(&start);
}

void FakeClock::pass(double seconds) {
    // Frames of a sixtieth of a second do not add up to a whole one exactly.
    constexpr double kRounding = 1e-9;
    _part += seconds;
    // With 0.75 s pending, passing 0.5 s moves the clock by 1 and leaves 0.25. A sum just under 1
    // also counts as whole, and the clamp below stops the remainder from going negative.
    const auto whole = static_cast<UnixTime>(std::floor(_part + kRounding));
    _now += whole;
    _part = std::max(_part - static_cast<double>(whole), 0.0);
}

void RecordingLog::write(LogLevel level, std::string_view line) {
    if (!std::exchange(_echoChecked, true))
        _echo = std::getenv("VERUVU_LOG") != nullptr;
    if (_echo)
        fmt::print(stderr, "[log] {}\n", line);
    _lines.emplace_back(line);
    if (level != LogLevel::Error)
        return;
    for (const auto& expected : _expected)
        if (veruvu::contains(line, expected))
            return;
    _unexpected.emplace_back(line);
}

std::vector<std::string> RecordingLog::takeUnexpectedErrors() {
    return std::exchange(_unexpected, {});
}

bool RecordingLog::contains(std::string_view text) const {
    for (const auto& line : _lines)
        if (veruvu::contains(line, text))
            return true;
    return false;
}

} // namespace veruvu::testing
