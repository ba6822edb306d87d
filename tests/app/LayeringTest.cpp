/*
 * Guards the layering of the sources by reading their include lines as text. The tree is found
 * from the resource folders, each source below it gives pairs of file and included path, and two
 * rules are checked on the leading folder names of each pair.
 */
#include "app/BuildInfo.h"
#include "base/Files.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace veruvu::testing {

namespace {

/// The source tree, found beside the source copy of the resources.
Path sourceFolder() {
    for (const auto& root : resourceFolders())
        if (std::filesystem::is_directory(root.parent_path() / "src" / "hall"))
            return root.parent_path() / "src";
    // An empty path stops the test at its first assertion, before anything is scanned.
    return {};
}

/// Every `#include "..."` of the sources below `src`, as "file: included".
std::vector<std::pair<std::string, std::string>> includes(const Path& src) {
    // Takes quoted includes only, so system headers in angle brackets never enter the list.
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path());
        std::smatch match;
        for (std::string line; std::getline(file, line);)
            if (std::regex_search(line, match, kInclude))
                found.emplace_back(std::filesystem::relative(entry.path(), src).string(), match[1]);
    }
    return found;
}

TEST(Layering, ServicesIncludeNoScreenAndOnlyTheAppNamesTheLocalCentre) {
    const Path src = sourceFolder();
    ASSERT_FALSE(src.empty()) << "the sources are not beside the resources";
    const auto all = includes(src);
    // Both rules would pass on an empty list, so a scan that found too little must fail here.
    ASSERT_GT(all.size(), 100u);
    std::vector<std::string> wrong;
    for (const auto& [file, included] : all) {
        const bool isScreen = file.starts_with("hall/ui/");
        if (file.starts_with("hall/") && !isScreen && included.starts_with("hall/ui/"))
            wrong.push_back(fmt::format("{} includes the screen {}", file, included));
        if (!file.starts_with("app/") && !file.starts_with("local/") && included.starts_with("local/"))
            wrong.push_back(fmt::format("{} names the local centre: {}", file, included));
    }
    // Reports every breach in one run instead of stopping at the first.
    for (const auto& line : wrong)
        ADD_FAILURE() << line;
}

} // namespace

} // namespace veruvu::testing
