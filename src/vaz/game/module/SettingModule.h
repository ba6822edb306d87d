#pragma once

#include "vaz/core/ModuleRegist.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace veruvu::vaz {

/// The stored form of the options: name "=" number, joined by ";". Unreadable pieces are passed over.
std::map<std::string, double, std::less<>> parseOptions(std::string_view text);
std::string formatOptions(const std::map<std::string, double, std::less<>>& options);

/// The game's own options (today the voice language), kept in memory while the table stands and stored
/// as one text under the game's options key. Names it does not know are kept and written back.
class SettingModule final : public Module {
public:
    static constexpr std::string_view kFullName = "vaz.game.module.SettingModule";

    /// The running game's store; null without a game.
    static SettingModule* find();
    /// The preference key: the game's name followed by "-options".
    static std::string optionsKey();

    /// Forgets what is in memory and reads the store.
    void initModule();
    double getOption(std::string_view name, double fallback) const;
    /// In memory only, until the next save.
    void setOption(std::string_view name, double value);
    void saveLocalModule() const;
    void removeModule() const { saveLocalModule(); }

private:
    std::map<std::string, double, std::less<>> _options;
};

} // namespace veruvu::vaz
