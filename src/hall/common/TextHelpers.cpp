/*
 * Turns amounts, query strings, separated text, long names and shipped JSON files into the forms
 * that the screens use. The functions are independent of each other and keep no state. Bad input
 * gives a smaller or empty result: a malformed pair is skipped, and an unreadable file is logged
 * and becomes an empty object.
 */
#include "hall/common/TextHelpers.h"

#include "base/Log.h"
#include "engine/storage/Resources.h"

#include <fmt/format.h>

namespace veruvu {

namespace {

// Used twice: amount / 10000 gives ten-thousands, and dividing that by 10000 again gives
// hundred-millions.
constexpr std::int64_t kTenThousand = 10000;
/// Figures longer than this get one decimal instead of two.
constexpr std::size_t kLongFigure = 7;

} // namespace

WealthText wealthConvertion(std::int64_t amount) {
    const std::int64_t tens = amount / kTenThousand;
    // Negative amounts also end here and are printed in full without a unit.
    if (tens <= 0)
        return {std::to_string(amount), WealthUnit::None};
    const std::int64_t hundredMillions = tens / kTenThousand;
    // The padding keeps the place value: 10500 becomes "1.0500", where an unpadded remainder would
    // read "1.500". In hundred-millions the last four digits are cut off first, so 123456789
    // becomes "1.2345" and then "1.23".
    const auto raw = hundredMillions > 0 ? fmt::format("{}.{:04d}", hundredMillions, tens % kTenThousand)
                                         : fmt::format("{}.{:04d}", tens, amount % kTenThousand);
    const double value = std::stod(raw);
    // The raw figure has five characters after its whole part, so three whole digits are enough
    // for one decimal: 1234567 is "123.4567", eight characters, and shows as "123.5".
    return {raw.size() > kLongFigure ? fmt::format("{:.1f}", value) : fmt::format("{:.2f}", value),
            hundredMillions > 0 ? WealthUnit::HundredMillions : WealthUnit::TenThousands};
}

// The sign is dropped; 120 gives 0, 2, 1, and 0 gives a single 0.
std::vector<int> resolveNumber(std::int64_t number) {
    std::vector<int> digits;
    for (const char digit : std::to_string(number < 0 ? -number : number))
        digits.insert(digits.begin(), digit - '0');
    return digits;
}

std::map<std::string, std::string, std::less<>> parseKeyValueString(std::string_view text) {
    // Every run of key, "=", value in which neither holds "&" or "=": "a=b=c" gives a=b, and "=c" is
    // left over.
    constexpr std::string_view kStops = "&=";
    std::map<std::string, std::string, std::less<>> values;
    for (std::size_t at = 0; at < text.size();) {
        const auto keyEnd = std::min(text.find_first_of(kStops, at), text.size());
        // The end of the text is tested before the character is read. Stepping on by at least one
        // keeps the loop moving when a stop stands where a key should begin.
        if (keyEnd == at || keyEnd == text.size() || text[keyEnd] != '=') {
            at = std::max(keyEnd, at + 1);
            continue;
        }
        const auto valueEnd = std::min(text.find_first_of(kStops, keyEnd + 1), text.size());
        if (valueEnd == keyEnd + 1) {
            at = valueEnd;
            continue;
        }
        const auto key = text.substr(at, keyEnd - at);
        const auto value = text.substr(keyEnd + 1, valueEnd - keyEnd - 1);
        // Decoding comes after the split, so stops that appear through decoding do not cut the
        // value. A repeated key keeps its last value.
        values[std::string(key)] = key == "url" ? decodeUrl(value) : std::string(value);
        at = valueEnd;
    }
    return values;
}

// With empty pieces kept, "a,,b," gives "a", "", "b", ""; without them it gives "a", "b".
// Separators are added even where the empty piece before them is dropped.
std::vector<std::string> StringSplit(std::string_view text, std::string_view separator, bool keepEmpty,
                                     bool keepSeparators) {
    std::vector<std::string> pieces;
    const auto append = [&](std::string_view piece) {
        if (keepEmpty || !piece.empty())
            pieces.emplace_back(piece);
    };
    // An empty separator is found at 0 again and again, so the loop is skipped for it and the
    // whole text is one piece.
    for (auto at = text.find(separator); !separator.empty() && at != text.npos; at = text.find(separator)) {
        append(text.substr(0, at));
        if (keepSeparators)
            pieces.emplace_back(separator);
        text.remove_prefix(at + separator.size());
    }
    append(text);
    return pieces;
}

// With the default width of 12 and no cut width, the cut is at 9.
std::string getShortName(std::string_view text, int maxWidth, std::optional<int> cutWidth) {
    return shortenToWidth(text, maxWidth, cutWidth.value_or(maxWidth - 3));
}

Json readJsonToTable(std::string_view path) {
    const auto fullPath = theResources->fullPath(path);
    const auto content = theResources->read(path);
    if (!content || content->empty()) {
        // The full path may be empty for a file that was not found, so the log then names the path
        // that was asked for.
        logWarning("{}open field", fullPath.empty() ? std::string(path) : fullPath);
        return Json::object();
    }
    auto value = parseJson(*content);
    if (!value) {
        logError("{} is no valid JSON", fullPath);
        return Json::object();
    }
    return std::move(*value);
}

} // namespace veruvu
