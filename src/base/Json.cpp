/*
 * Turns JSON into typed values and back without throwing on malformed text. The number readers
 * lean on the string reader: it gives a number or a string as text, which the parsers of
 * base/Text.h then have to accept whole.
 */
#include "base/Json.h"

#include <cmath>

namespace veruvu {

std::optional<Json> parseJson(std::string_view text) {
    auto json = Json::parse(text, nullptr, false);
    return json.is_discarded() ? std::nullopt : std::optional<Json>(std::move(json));
}

std::string jsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool readJson(const Json& json, bool& target) {
    if (json.is_boolean())
        target = json.get<bool>();
    return json.is_boolean();
}

bool readJson(const Json& json, int& target) {
    std::int64_t wide = 0;
    // 3000000000 fits the wide type but not an `int`, so it is refused instead of wrapped.
    if (!readJson(json, wide) || !std::in_range<int>(wide))
        return false;
    target = static_cast<int>(wide);
    return true;
}

bool readJson(const Json& json, std::int64_t& target) {
    constexpr double kLargestExactDouble = 9e15;
    std::optional<std::int64_t> number;
    // A fraction is rounded, 2.6 to 3, while whole numbers and strings take the way through text,
    // which keeps all their digits.
    if (json.is_number_float() && std::abs(json.get<double>()) < kLargestExactDouble)
        number = std::llround(json.get<double>());
    else if (std::string text; readJson(json, text))
        number = parseInteger(text);
    target = number.value_or(target);
    return number.has_value();
}

bool readJson(const Json& json, double& target) {
    std::string text;
    const auto number = readJson(json, text) ? parseNumber(text) : std::nullopt;
    target = number.value_or(target);
    return number.has_value();
}

bool readJson(const Json& json, std::string& target) {
    if (!json.is_string() && !json.is_number())
        return false;
    target = json.is_string() ? json.get<std::string>() : json.dump();
    return true;
}

// From "id, name" it gives "id" and leaves " name", whose space the next call trims. The last name
// leaves the list empty.
std::string takeFieldName(std::string_view& names) {
    const auto comma = names.find(',');
    std::string name(trim(names.substr(0, comma)));
    names.remove_prefix(comma == names.npos ? names.size() : comma + 1);
    return name;
}

} // namespace veruvu
