#include "app/BuildInfo.h"

#include <unistd.h>

#include <array>

namespace veruvu {

const std::string_view kVersion = VERUVU_VERSION;

namespace {

Path programFolder() {
    std::array<char, 4096> buffer{};
    const auto length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return length > 0 ? Path(std::string(buffer.data(), static_cast<std::size_t>(length))).parent_path()
                      : Path(".");
}

} // namespace

std::vector<Path> resourceFolders() {
    const Path here = programFolder();
    std::error_code error;
    // The sources come first: a picture or sound that an operator puts there wins over the one made from
    // the catalogues. The builders skip such paths.
    if (std::filesystem::is_directory(here / "res", error))
        return {VERUVU_SOURCE_RES, here / "res"};
    // Installed: <prefix>/bin/veruvu with its files in <prefix>/share/veruvu.
    return {here.parent_path() / "share/veruvu"};
}

} // namespace veruvu
