#include "engine/storage/Resources.h"

namespace veruvu {

Resources::Resources(std::vector<Path> roots, const Path& writableFolder) : _roots(std::move(roots)) {
    _roots.push_back(writableFolder);
    for (auto& root : _roots)
        root = std::filesystem::absolute(root).lexically_normal();
}

std::optional<Path> Resources::locate(std::string_view path) const {
    if (path.find('\0') != path.npos)
        return std::nullopt;
    for (const auto& root : _roots) {
        const Path file = (root / path).lexically_normal();
        const Path inside = file.lexically_relative(root);
        std::error_code error;
        if (!inside.empty() && *inside.begin() != ".." && std::filesystem::is_regular_file(file, error))
            return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::read(std::string_view path) const {
    const auto file = locate(path);
    return file ? readFile(*file) : std::nullopt;
}

} // namespace veruvu
