#include "engine/storage/Config.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/storage/FileSaver.h"

namespace veruvu {

void Config::SetSource(const Path& file) {
    _source = file;
    // A save of it may still be on its way.
    awaitSave(file);
    if (LoadText(readFile(file).value_or("")))
        return;
    setAsideDamaged(file);
    _values.clear();
}

bool Config::LoadText(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    _values.clear();
    std::string section;
    bool sound = true;
    for (const auto& rawLine : split(text, "\n")) {
        const auto line = trim(rawLine);
        const auto equals = line.find('=');
        if (line.empty() || line.starts_with(';') || line.starts_with('#'))
            continue;
        if (line.starts_with('[') && line.ends_with(']'))
            section = trim(line.substr(1, line.size() - 2));
        else if (equals != line.npos && !section.empty())
            _values[section + "." + std::string(trim(line.substr(0, equals)))] =
                trim(line.substr(equals + 1));
        else
            sound = false;
    }
    return sound;
}

std::string Config::text() const {
    std::string text;
    std::string section;
    for (const auto& [key, value] : _values) {
        const auto point = key.find('.');
        if (const auto own = key.substr(0, point); own != section) {
            section = own;
            text += "[" + section + "]\n";
        }
        text += key.substr(point + 1) + "=" + value + "\n";
    }
    return text;
}

bool Config::Save() const {
    return !_source.empty() && saveSoon(_source, text());
}

bool Config::SaveAtOnce() const {
    if (_source.empty())
        return false;
    awaitSave(_source);
    return saveFile(_source, text());
}

std::string Config::GetStringDefault(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::string(fallback) : found->second;
}

int Config::GetIntDefault(std::string_view key, int fallback) const {
    return parseInt(GetStringDefault(key)).value_or(fallback);
}

void Config::SetString(std::string_view key, std::string_view value) {
    // Only "Section.Name" can be written back, each part without spaces at its ends and the name starting
    // no comment; a line break would let a value write keys of its own. The value is kept as the file will
    // give it back.
    const auto point = key.find('.');
    const auto section = key.substr(0, point);
    const auto name = point == key.npos ? std::string_view() : key.substr(point + 1);
    if (section.empty() || name.empty() || trim(section) != section || trim(name) != name ||
        name.starts_with(';') || name.starts_with('#') || key.find_first_of("[]=\r\n") != key.npos) {
        logError("config key {} is one that an ini file cannot hold", key);
        return;
    }
    _values[std::string(key)] = trim(replaceAll(replaceAll(value, "\r", " "), "\n", " "));
}

void Config::Merge(const Config& other) {
    for (const auto& [key, value] : other._values)
        _values[key] = value;
}

} // namespace veruvu
