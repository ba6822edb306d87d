#include "engine/storage/Preferences.h"

#include "base/Json.h"

namespace veruvu {

Preferences::Preferences(Path file) : _file(std::move(file)) {
    const auto text = readFile(_file);
    if (!text)
        return;
    if (auto values = decodeJsonText<decltype(_values)>(*text))
        _values = std::move(*values);
    else
        setAsideDamaged(_file);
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
    saveFile(_file, jsonText(_values));
}

} // namespace veruvu
