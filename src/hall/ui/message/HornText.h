#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veruvu {

/// How long a horn line counts: each character weighs half its UTF-8 bytes plus a half, so a letter counts
/// 1 and a Chinese character 2. Given doubled, to stay whole.
int doubledHornWeight(std::string_view text);
/// The longest line a horn carries, in the weight above.
inline constexpr double kMaxHornWeight = 91;
bool isHornTextTooLong(std::string_view text);

/// The horn button's label: ".N/", at most ".99/"; ".0/" without horns. The atlas draws the dot and the
/// slash as its own signs.
std::string hornCountLabel(std::optional<long long> held);

/// A horn line of more than 70 characters broken in two before the character that holds its middle byte.
std::string breakLongHornLine(std::string_view text);

/// The ticker's markup for a line as it came from another player: white, in the template's size. The text
/// is escaped, so that a player's line is never read as markup.
std::string tickerMarkup(std::string_view text, int fontSize);

} // namespace veruvu
