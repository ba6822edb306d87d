#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veruvu {

std::string_view trim(std::string_view text);
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool contains(std::string_view text, std::string_view part);

/// Every piece between separators, the empty ones too.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// The runs of characters between white space.
std::vector<std::string> splitWords(std::string_view text);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Fills "$Name$" placeholders: `fill(text, {{"$Name$", value}})`.
std::string fill(std::string_view text,
                 std::initializer_list<std::pair<std::string_view, std::string>> values);

/// The number that the whole text spells, if it does.
std::optional<std::int64_t> parseInteger(std::string_view text);
std::optional<int> parseInt(std::string_view text);
std::optional<double> parseNumber(std::string_view text);

/// True for a text of one or more decimal digits.
bool isDigits(std::string_view text);

/// The UTF-8 characters of the text. Bytes that start no character are passed over.
std::vector<std::string_view> characters(std::string_view text);

/// A nickname's width, half its bytes and its characters together: a one-byte character counts 1, a
/// three-byte one such as a Chinese character 2.
int nicknameWidth(std::string_view name);

/// Cuts a text wider than `maxWidth` (ASCII counts 1, the rest 2) once `cutWidth` is reached, and adds "..".
std::string shortenToWidth(std::string_view text, int maxWidth, int cutWidth);

/// Form encoding, as in queries and POST bodies.
std::string encodeUrl(std::string_view text);
std::string decodeUrl(std::string_view text);
/// The path of a URL or request target, without address, query or fragment: what may be logged of it.
std::string pathOfUrl(std::string_view url);

/// The decoded pairs of a query or form body.
std::map<std::string, std::string, std::less<>> parseForm(std::string_view form);

} // namespace veruvu
