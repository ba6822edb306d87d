#pragma once

#include "base/Files.h"
#include "base/Service.h"

#include <map>

namespace veruvu {

/// The device's key-value store. Every change is saved at once. Secrets belong in `theSecrets`.
class Preferences {
public:
    /// A damaged file is set aside; one that cannot be is left as it is, and changes are not saved.
    explicit Preferences(Path file);

    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const { return getInt(key, fallback) != 0; }

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value) { setString(key, std::to_string(value)); }
    void setBool(std::string_view key, bool value) { setInt(key, value); }

private:
    Path _file;
    bool _leftAlone = false;
    std::map<std::string, std::string> _values;
};

inline Service<Preferences> thePreferences;

} // namespace veruvu
