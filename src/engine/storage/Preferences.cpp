#include "engine/storage/Preferences.h"

#include "base/Json.h"
#include "engine/storage/FileSaver.h"

namespace veruvu {

namespace {

/// A value as the store keeps it: a text, or a number or switch that an older or edited file wrote bare.
std::optional<std::string> storedText(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>() ? "1" : "0";
    if (value.is_number_integer())
        return std::to_string(value.get<std::int64_t>());
    return std::nullopt;
}

} // namespace

Preferences::Preferences(Path file) : _file(std::move(file)) {
    // A save of it may still be on its way.
    awaitSave(_file);
    const auto found = readDataFile(_file);
    if (found.state == FileFound::State::Missing)
        return;
    const auto json = found.state == FileFound::State::Read ? parseJson(found.content) : std::nullopt;
    bool whole = json && json->is_object();
    if (whole)
        for (const auto& [key, value] : json->items()) {
            if (auto stored = storedText(value))
                _values.emplace(key, std::move(*stored));
            else
                whole = false;
        }
    // What could be read stays in use; the file goes aside before a save writes over the rest, or, where
    // it cannot, stays as it is while changes live in memory alone.
    if (!whole && !setAsideDamaged(_file, found.problem))
        _leftAlone = true;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(std::string(key));
    return found == _values.end() ? std::string(fallback) : found->second;
}

int Preferences::getInt(std::string_view key, int fallback) const {
    return parseInt(getString(key)).value_or(fallback);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    if (!isNew && entry->second == value)
        return;
    entry->second = value;
    if (!_leftAlone)
        saveSoon(_file, jsonText(_values));
}

} // namespace veruvu
