#pragma once

#include "base/Files.h"

#include <cstdint>
#include <map>
#include <optional>

namespace veruvu {

/// An ini file. A key is a section and a name joined by a point, as in "Hall.LastHallScene".
class Config {
public:
    /// Binds the object to a file and reads it. A damaged file is set aside; one that cannot be is read
    /// as empty and left as it is, never saved over.
    void SetSource(const Path& file);
    /// Sets the file bound aside as damaged, for a value in it that makes no sense, and starts afresh.
    void SetAside(std::string_view problem);
    /// Reads a text in place of a file. Tells whether every line made sense; those that did are kept.
    bool LoadText(std::string_view text);
    /// Writes the values to the file bound, on the file saver's thread where the app has one; false where
    /// no file is bound, or where saving at once failed.
    bool Save() const;
    /// Writes them before it returns, after any save still on its way: for what must be on the disk before
    /// the app goes on. False where that failed.
    bool SaveAtOnce() const;

    bool Has(std::string_view key) const { return _values.contains(key); }
    std::string GetStringDefault(std::string_view key, std::string_view fallback = {}) const;
    int GetIntDefault(std::string_view key, int fallback = 0) const;
    bool GetBoolDefault(std::string_view key, bool fallback = false) const {
        return GetIntDefault(key, fallback) != 0;
    }
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

    /// Takes over every value of `other`.
    void Merge(const Config& other);

    /// The file's text, as a save writes it.
    std::string text() const;

private:
    Path _source;
    /// A damaged file that could not be set aside, which no save may write over.
    std::optional<Path> _leftAlone;
    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace veruvu
