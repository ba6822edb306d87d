#pragma once

#include "base/Files.h"
#include "engine/storage/Codecs.h"
#include "engine/storage/Xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace veruvu {

/// Remembers what each built file was made from, so that a builder makes only what changed.
class Manifest {
public:
    Manifest(Path sourceFolder, Path outputFolder)
        : _source(std::move(sourceFolder)), _folder(std::move(outputFolder)) {}

    /// Calls `make` for the file's bytes, unless the file was last made from the same recipe. A file that
    /// an operator put at the same path among the sources wins, and is not made at all.
    template <class Make>
    void update(const std::string& path, std::string_view recipe, const Make& make) const {
        const Path record = _folder / ".recipes" / MD5String(path);
        if (givenBySources(path)) {
            drop(path);
            return;
        }
        const auto digest = MD5String(recipe);
        if (readFile(record) != digest || !std::filesystem::exists(_folder / path)) {
            if (!saveFile(_folder / path, make()) || !saveFile(record, digest))
                throw std::runtime_error("cannot write " + path);
            std::filesystem::permissions(
                _folder / path, std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                std::filesystem::perm_options::add);
        }
        // The program reads what was built as whoever runs it, and the app's own folders are private.
        openFoldersTo(Path(path).parent_path());
    }

    /// Whether an operator put a file of their own at this path among the sources.
    bool givenBySources(const std::string& path) const {
        std::error_code error;
        return std::filesystem::exists(_source / path, error);
    }

    /// Removes a file made before, and its recipe.
    void drop(const std::string& path) const {
        std::error_code error;
        std::filesystem::remove(_folder / path, error);
        std::filesystem::remove(_folder / ".recipes" / MD5String(path), error);
    }

private:
    /// Lets everybody find and read the built folders down to this one, below the output folder.
    void openFoldersTo(const Path& below) const {
        using std::filesystem::perms;
        constexpr auto kSeen =
            perms::group_read | perms::group_exec | perms::others_read | perms::others_exec;
        std::error_code error;
        Path folder = _folder;
        std::filesystem::permissions(folder, kSeen, std::filesystem::perm_options::add, error);
        for (const auto& part : below) {
            folder /= part;
            std::filesystem::permissions(folder, kSeen, std::filesystem::perm_options::add, error);
        }
    }

    Path _source;
    Path _folder;
};

/// A text that differs whenever the element does.
inline std::string recipeOf(const XmlElement& element) {
    std::string recipe = "<" + element.name;
    for (const auto& [key, value] : element.attributes)
        recipe.append(" ").append(key).append("=").append(value);
    for (const auto& child : element.children)
        recipe += recipeOf(child);
    return recipe + ">";
}

/// The files with an extension below a folder, in the order of their names.
inline std::vector<Path> filesBelow(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

} // namespace veruvu
