#pragma once

#include "base/Files.h"
#include "base/Service.h"

#include <vector>

namespace veruvu {

/// Finds the files that ship with the app. No path, whoever supplied it, leads outside the search folders:
/// neither "..", nor an absolute path, nor a link that points out of them.
class Resources {
public:
    /// Earlier roots win. The writable folder is searched last.
    Resources(std::vector<Path> roots, const Path& writableFolder);

    /// The file behind a resource path, or behind a full path that lies in a search folder.
    std::optional<Path> locate(std::string_view path) const;
    bool exists(std::string_view path) const { return locate(path).has_value(); }
    /// Empty when there is no such file.
    std::string fullPath(std::string_view path) const { return locate(path).value_or(Path{}).string(); }
    std::optional<std::string> read(std::string_view path) const;

    /// For screenshots and downloads.
    const Path& writableFolder() const { return _roots.back(); }

private:
    std::vector<Path> _roots;
    /// The roots with their links resolved; a folder made later resolves to its own path.
    std::vector<Path> _realRoots;
};

inline Service<Resources> theResources;

} // namespace veruvu
