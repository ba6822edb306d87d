/*
 * Text helpers that work on bytes and ASCII rules, whatever the locale. Larger ones are built from
 * smaller: replacing is a split and a join, and a form is split before its parts are decoded. The
 * width functions rest on `characters`, which cuts UTF-8 by lead bytes, and the number parsers
 * share one template that refuses leftovers.
 */
#include "base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace veruvu {

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

// `from_chars` skips no white space and may stop early, so "12a" and " 12" both give nothing, as
// does an empty text. `base` is passed only where the digits are not decimal.
template <class T, class... Base>
std::optional<T> parseWhole(std::string_view text, Base... base) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves a letter by its distance from the start of its range: 'C' is 2 past 'A' and becomes 'c'.
// Bytes of longer UTF-8 characters lie outside both ranges and stay as they are.
std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result)
        if (c >= fromA && c <= fromA + ('z' - 'a'))
            c = static_cast<char>(c - fromA + toA);
    return result;
}

// The length that a lead byte announces, such as 3 for 0xe4. Zero marks a byte that starts no
// character: NUL, a continuation byte (0x80 to 0xbf) or one from 0xf8 up.
std::size_t sequenceLength(unsigned char lead) {
    if (lead == 0 || lead >= 0xf8)
        return 0;
    if (lead < 0x80)
        return 1;
    if (lead < 0xc0)
        return 0;
    return lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
}

int displayWidth(std::string_view character) {
    return sequenceLength(character.front()) == 1 ? 1 : 2;
}

} // namespace

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    return first == text.npos ? std::string_view{}
                              : text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it gives the whole text as one piece.
    // "a,,b" gives "a", "" and "b".
    for (auto at = text.find(separator); !separator.empty() && at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    // The text is trimmed before each turn, so it starts with a word, and cutting off that word's
    // length leaves the rest.
    for (text = trim(text); !text.empty(); text = trim(text.substr(words.back().size())))
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    return words;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    // The first piece is known by its address, so the loop has to go by reference.
    for (const auto& piece : pieces)
        text.append(&piece == pieces.data() ? "" : separator).append(piece);
    return text;
}

// Inserted text is not searched again, so `to` may contain `from`. An empty `from` changes
// nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string fill(std::string_view text,
                 std::initializer_list<std::pair<std::string_view, std::string>> values) {
    std::string filled(text);
    for (const auto& [placeholder, value] : values)
        filled = replaceAll(filled, placeholder, value);
    return filled;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    return parseWhole<std::int64_t>(text);
}

std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(text);
}

std::optional<double> parseNumber(std::string_view text) {
    const auto number = parseWhole<double>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, isDigit);
}

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> found;
    for (std::size_t at = 0; at < text.size();) {
        const auto length = sequenceLength(text[at]);
        // A sequence cut short ends where the next character starts, so that no byte is taken twice.
        std::size_t end = at + 1;
        // With the bytes e4 bd 41, the lead announces 3, but 41 is no continuation byte: the piece
        // ends after two, and "A" is taken next. A length of 0 skips this loop, and the single
        // byte is dropped.
        while (end < std::min(at + length, text.size()) &&
               (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
            ++end;
        if (length)
            found.push_back(text.substr(at, end - at));
        at = end;
    }
    return found;
}

int nicknameWidth(std::string_view name) {
    // One three-byte and one ASCII character make (4 + 2) / 2 = 3. The half is rounded down once
    // for the whole name, so one two-byte character counts 1 and two count 3.
    return static_cast<int>((name.size() + characters(name).size()) / 2);
}

std::string shortenToWidth(std::string_view text, int maxWidth, int cutWidth) {
    std::string kept;
    int width = 0;
    for (const auto character : characters(text)) {
        // The width is tested before the character is added, so a wide one may pass `cutWidth` by
        // 1. The loop runs on to measure the whole text: with limits 6 and 4, "abcdefgh" is 8 wide
        // and becomes "abcd..", while "abcdef" stays whole.
        if (kept.empty() || width < cutWidth)
            kept += character;
        width += displayWidth(character);
    }
    return width <= maxWidth ? std::string(text) : kept + "..";
}

// Works byte by byte, so a character of several bytes becomes several escapes.
std::string encodeUrl(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (isLetter || isDigit(c) || contains("._-*", {&c, 1}))
            encoded += c;
        else if (c == ' ')
            encoded += '+';
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string decodeUrl(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool mayBeEscape = text[at] == '%' && at + 2 < text.size();
        // Both characters must be hex digits: "%41" gives "A", while "%4g" or a "%4" at the end is
        // kept as it stands.
        if (const auto byte = mayBeEscape ? parseWhole<unsigned>(text.substr(at + 1, 2), 16) : std::nullopt) {
            decoded += static_cast<char>(*byte);
            at += 2;
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

std::string pathOfUrl(std::string_view url) {
    if (const auto scheme = url.find("://"); scheme != url.npos) {
        const auto path = url.find('/', scheme + 3);
        url.remove_prefix(path == url.npos ? url.size() : path);
    }
    return std::string(url.substr(0, url.find_first_of("?#")));
}

std::map<std::string, std::string, std::less<>> parseForm(std::string_view form) {
    std::map<std::string, std::string, std::less<>> values;
    // Splitting comes before decoding, so an escaped "&" or "=" stays inside its value. Only the
    // first "=" divides a pair, a piece without one is left out, and the last of several equal
    // names wins.
    for (const auto& pair : split(form, "&"))
        if (const auto equals = pair.find('='); equals != pair.npos)
            values[decodeUrl(pair.substr(0, equals))] = decodeUrl(pair.substr(equals + 1));
    return values;
}

} // namespace veruvu
