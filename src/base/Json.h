#pragma once

#include "base/Record.h"
#include "base/Text.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace veruvu {

using Json = nlohmann::json;

/// The value that the text spells, if it is JSON.
std::optional<Json> parseJson(std::string_view text);
/// The text of a value; invalid UTF-8 inside it is replaced.
std::string jsonText(const Json& value);

/// Each `readJson` stores the value and answers true, or leaves the target alone. Numbers may come as
/// text and texts as numbers; a field of any other wrong type counts as absent, a wrong row is left out.
bool readJson(const Json& json, bool& target);
bool readJson(const Json& json, int& target);
bool readJson(const Json& json, std::int64_t& target);
bool readJson(const Json& json, double& target);
bool readJson(const Json& json, std::string& target);

/// Takes the first name off a list that VERUVU_FIELDS made.
std::string takeFieldName(std::string_view& names);

template <class T>
concept JsonRecord = requires(T record) {
    record.visitFields([](auto&&...) {});
};
template <class T>
concept Enumeration = std::is_enum_v<T>;

template <JsonRecord T>
bool readJson(const Json& json, T& target);
template <class T>
bool readJson(const Json& json, std::optional<T>& target);
template <class T>
bool readJson(const Json& json, std::vector<T>& target);
template <class T>
bool readJson(const Json& json, std::map<std::string, T>& target);

template <Enumeration T>
bool readJson(const Json& json, T& target) {
    static_assert(std::is_same_v<std::underlying_type_t<T>, int>, "declare the enumeration with `: int`");
    int number = 0;
    if (!readJson(json, number))
        return false;
    target = static_cast<T>(number);
    return true;
}

/// The typed form of a JSON value, or nothing when the value is of another kind.
template <class T>
std::optional<T> decodeJson(const Json& json) {
    T value{};
    return readJson(json, value) ? std::optional<T>(std::move(value)) : std::nullopt;
}

template <class T>
std::optional<T> decodeJsonText(std::string_view text) {
    const auto json = parseJson(text);
    return json ? decodeJson<T>(*json) : std::nullopt;
}

template <JsonRecord T>
bool readJson(const Json& json, T& target) {
    if (!json.is_object())
        return false;
    target.visitFields([&](std::string_view names, auto&... fields) {
        const auto readField = [&](auto& field) {
            if (const auto found = json.find(takeFieldName(names)); found != json.end())
                readJson(*found, field);
        };
        (readField(fields), ...);
    });
    return true;
}

template <class T>
bool readJson(const Json& json, std::optional<T>& target) {
    auto value = decodeJson<T>(json);
    if (!value)
        return false;
    target = std::move(value);
    return true;
}

template <class T>
bool readJson(const Json& json, std::vector<T>& target) {
    if (!json.is_array())
        return false;
    target.clear();
    for (const auto& element : json)
        if (auto value = decodeJson<T>(element))
            target.push_back(std::move(*value));
    return true;
}

template <class T>
bool readJson(const Json& json, std::map<std::string, T>& target) {
    if (!json.is_object())
        return false;
    target.clear();
    for (const auto& [key, element] : json.items())
        if (auto value = decodeJson<T>(element))
            target.emplace(key, std::move(*value));
    return true;
}

/// Lets a record be converted to `Json`, alone or inside lists. Absent optional fields are left out.
template <JsonRecord T>
void to_json(Json& json, const T& record) {
    json = Json::object();
    record.visitFields([&](std::string_view names, const auto&... fields) {
        const auto writeField = [&](const auto& field) {
            const auto name = takeFieldName(names);
            if constexpr (requires { field.has_value(); }) {
                if (field)
                    json[name] = *field;
            } else {
                json[name] = field;
            }
        };
        (writeField(fields), ...);
    });
}

} // namespace veruvu
