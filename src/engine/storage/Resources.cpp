/*
 * Turns a resource path into a file by trying the search folders in order. Each candidate is
 * checked as written and again with its links resolved, before it is returned or read.
 */
#include "engine/storage/Resources.h"

#include <algorithm>

namespace veruvu {

namespace {

bool liesIn(const Path& file, const Path& root) {
    // For the root /app/data, /app/data/a.png gives "a.png" and passes, while /app/b.png gives
    // "../../b.png" or the like, starting with "..", and fails. The root itself gives ".".
    const Path inside = file.lexically_relative(root);
    return !inside.empty() && *inside.begin() != ".." && inside != ".";
}

} // namespace

Resources::Resources(std::vector<Path> roots, const Path& writableFolder) : _roots(std::move(roots)) {
    _roots.push_back(writableFolder);
    // The comparison in liesIn goes by names alone, so the roots must be absolute and normal.
    for (auto& root : _roots)
        root = std::filesystem::absolute(root).lexically_normal();
    std::error_code error;
    for (const auto& root : _roots)
        _realRoots.push_back(std::filesystem::weakly_canonical(root, error));
}

std::optional<Path> Resources::locate(std::string_view path) const {
    if (path.find('\0') != path.npos)
        return std::nullopt;
    for (const auto& root : _roots) {
        // Joining an absolute path drops the root, so a full path passes only under the root it
        // names.
        const Path file = (root / path).lexically_normal();
        std::error_code error;
        if (!liesIn(file, root) || !std::filesystem::is_regular_file(file, error))
            continue;
        // A link may lead to another search folder, but not out of them all.
        const Path target = std::filesystem::canonical(file, error);
        if (!error && std::ranges::any_of(_realRoots, [&](const Path& real) { return liesIn(target, real); }))
            return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::read(std::string_view path) const {
    const auto file = locate(path);
    return file ? readFile(*file) : std::nullopt;
}

} // namespace veruvu
