#pragma once

#include "base/Json.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace veruvu {

/// The word that a screen puts after a shortened amount, as text or as a picture.
enum class WealthUnit : int { None = -1, TenThousands = 0, HundredMillions = 1 };

struct WealthText {
    std::string text;
    WealthUnit unit = WealthUnit::None;

    bool operator==(const WealthText&) const = default;
};

/// Amounts of ten thousand and more in ten-thousands or hundred-millions, with two decimals, or one when
/// the figure is long: 12580 gives "1.26" ten-thousands.
WealthText wealthConvertion(std::int64_t amount);

/// The decimal digits of the whole number, least significant first.
std::vector<int> resolveNumber(std::int64_t number);

/// The pairs of "a=1&b=2". Values stay as written, but that of "url" is decoded; a pair with an empty key
/// or value is left out.
std::map<std::string, std::string, std::less<>> parseKeyValueString(std::string_view text);

/// The pieces between separators; with `keepSeparators` each separator follows its piece.
std::vector<std::string> StringSplit(std::string_view text, std::string_view separator,
                                     bool keepEmpty = false, bool keepSeparators = false);

/// A name wider than `maxWidth` (ASCII counts 1, other characters 2), cut once `cutWidth` is reached and
/// followed by "..".
std::string getShortName(std::string_view text, int maxWidth = 12, std::optional<int> cutWidth = {});

/// A JSON file that ships with the app. A missing, empty or malformed one is logged and gives an empty
/// object, which callers treat as missing configuration.
Json readJsonToTable(std::string_view path);

} // namespace veruvu
