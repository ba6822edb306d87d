/*
 * Measures and formats horn lines with functions that keep no state. Limits count bytes or whole
 * characters as each needs, and a break falls between characters.
 */
#include "hall/ui/message/HornText.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/widget/RichText.h"

#include <algorithm>

namespace veruvu {

namespace {

constexpr long long kMostShownHorns = 99;
constexpr std::size_t kLongestSingleLine = 70;

} // namespace

int doubledHornWeight(std::string_view text) {
    // A one-byte letter gives 1 + 1 = 2 and a three-byte character 3 + 1 = 4, twice their weights.
    return static_cast<int>(text.size() + characters(text).size());
}

bool isHornTextTooLong(std::string_view text) {
    return doubledHornWeight(text) > 2 * kMaxHornWeight;
}

std::string hornCountLabel(std::optional<long long> held) {
    return fmt::format(".{}/", std::clamp<long long>(held.value_or(0), 0, kMostShownHorns));
}

std::string breakLongHornLine(std::string_view text) {
    const auto letters = characters(text);
    if (letters.size() <= kLongestSingleLine)
        return std::string(text);
    // The middle byte, counted from 1, is byte text.size() / 2; the break goes before its character.
    const std::size_t middle = text.size() / 2 - 1;
    // With 72 one-byte letters the middle is 35, so 35 letters stay before the break and 37 follow
    // it.
    std::size_t start = 0;
    for (const auto letter : letters) {
        const std::size_t end = start + letter.size();
        if (middle < end)
            break;
        start = end;
    }
    return fmt::format("{}\n{}", text.substr(0, start), text.substr(start));
}

std::string tickerMarkup(std::string_view text, int fontSize) {
    return fmt::format("<font color='#FFFFFF' size='{}'>{}</font>", fontSize, escapeMarkup(text));
}

} // namespace veruvu
