/*
 * Reads the game's options from one preference text into a map and writes them back in the same
 * form. Changes made through setOption reach the store only when saveLocalModule runs, which
 * removeModule also does.
 */
#include "vaz/game/module/SettingModule.h"

#include "engine/storage/Preferences.h"
#include "vaz/game/config/GameDefine.h"
#include "vaz/game/module/RunningModule.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace veruvu::vaz {

namespace {

std::optional<double> readNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole piece must be one finite number: "5x", an empty value and "inf" are all refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::map<std::string, double, std::less<>> parseOptions(std::string_view text) {
    std::map<std::string, double, std::less<>> options;
    while (!text.empty()) {
        // Each round cuts off one piece, and the last one has no ';' after it. "a=1;;b=x;c=2.5"
        // yields a = 1 and c = 2.5. When a name comes twice, the later readable value wins.
        const auto end = text.find(';');
        const auto piece = text.substr(0, end);
        text = end == text.npos ? std::string_view() : text.substr(end + 1);
        const auto equals = piece.find('=');
        if (equals == piece.npos || equals == 0)
            continue;
        if (const auto value = readNumber(piece.substr(equals + 1)))
            options.insert_or_assign(std::string(piece.substr(0, equals)), *value);
    }
    return options;
}

std::string formatOptions(const std::map<std::string, double, std::less<>>& options) {
    std::string text;
    for (const auto& [name, value] : options) {
        if (!text.empty())
            text += ';';
        // The shortest form: a whole number has no decimal point.
        text += fmt::format("{}={}", name, value);
    }
    return text;
}

SettingModule* SettingModule::find() {
    return runningModule<SettingModule>(kFullName);
}

std::string SettingModule::optionsKey() {
    return std::string(GameDefine::getGameName()) + "-options";
}

void SettingModule::initModule() {
    // Names are copied into the map, so the temporary text may go afterwards.
    _options = parseOptions(thePreferences->getString(optionsKey()));
}

double SettingModule::getOption(std::string_view name, double fallback) const {
    const auto found = _options.find(name);
    return found == _options.end() ? fallback : found->second;
}

void SettingModule::setOption(std::string_view name, double value) {
    // A name must not be empty or contain ';' or '=', and the value must be finite, or
    // parseOptions will not read the pair back.
    _options.insert_or_assign(std::string(name), value);
}

void SettingModule::saveLocalModule() const {
    thePreferences->setString(optionsKey(), formatOptions(_options));
}

} // namespace veruvu::vaz
