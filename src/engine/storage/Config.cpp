#include "engine/storage/Config.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/storage/FileSaver.h"

namespace veruvu {

namespace {

/// Where a key splits into a section and a name that an ini file gives back as that key, for a line of
/// that value: the first point with a sound section before it and a name after it that is neither a comment
/// nor, with the value, a section. Points may stand on either side; npos where no point will do.
std::size_t sectionEnd(std::string_view key, std::string_view value) {
    for (auto point = key.find('.'); point != key.npos; point = key.find('.', point + 1)) {
        const auto section = key.substr(0, point);
        const auto name = key.substr(point + 1);
        if (!section.empty() && trim(section) == section && trim(name) == name && !contains(name, "=") &&
            !name.starts_with(';') && !name.starts_with('#') &&
            !(name.starts_with('[') && value.ends_with(']')))
            return point;
    }
    return std::string_view::npos;
}

} // namespace

void Config::SetSource(const Path& file) {
    const bool again = _source == file;
    _source = file;
    // A save of it may still be on its way.
    awaitSave(file);
    // What it held is not at hand; what was set since stays for the run.
    if (_leftAlone == file) {
        if (!again)
            _values.clear();
        return;
    }
    auto found = readDataFile(file);
    if (found.state == FileFound::State::Damaged)
        return SetAside(found.problem);
    if (!LoadText(found.content))
        SetAside("it holds lines that are not in [section] or key=value form");
}

void Config::SetAside(std::string_view problem) {
    _values.clear();
    if (!setAsideDamaged(_source, problem))
        _leftAlone = _source;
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
        // Every key has a place: those read had one, and those set are refused without.
        const auto point = sectionEnd(key, value);
        if (const auto own = key.substr(0, point); own != section) {
            section = own;
            text += "[" + section + "]\n";
        }
        text += key.substr(point + 1) + "=" + value + "\n";
    }
    return text;
}

bool Config::Save() const {
    return !_source.empty() && _leftAlone != _source && saveSoon(_source, text());
}

bool Config::SaveAtOnce() const {
    if (_source.empty() || _leftAlone == _source)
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
    // Only a section and a name that the file gives back as this key can be written; a line break would let
    // a value write keys of its own. The value is kept as the file will give it back.
    const std::string kept(trim(replaceAll(replaceAll(value, "\r", " "), "\n", " ")));
    const auto point = sectionEnd(key, kept);
    if (key.find_first_of("[]=\r\n") != key.npos || point == key.npos || point + 1 == key.size()) {
        logError("config key {} is one that an ini file cannot hold", key);
        return;
    }
    _values[std::string(key)] = kept;
}

void Config::Merge(const Config& other) {
    for (const auto& [key, value] : other._values)
        _values[key] = value;
}

} // namespace veruvu
