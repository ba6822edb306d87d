#include "base/Files.h"

#include "base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace veruvu {

namespace {

bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const auto written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return ::fdatasync(descriptor) == 0;
}

/// Makes a rename in the folder last through a power cut.
void syncFolder(const Path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

std::optional<std::string> readFile(const Path& file) {
    std::error_code error;
    std::ifstream stream(file, std::ios::binary);
    if (!stream || !std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

bool replaceFile(const Path& file, std::string_view content) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const Path draft = file.string() + ".new";
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
        const bool written = writeAll(descriptor, content);
        if (::close(descriptor) == 0 && written && ::rename(draft.c_str(), file.c_str()) == 0) {
            syncFolder(file.parent_path());
            return true;
        }
        std::filesystem::remove(draft, error);
    }
    return false;
}

bool saveFile(const Path& file, std::string_view content) {
    if (replaceFile(file, content))
        return true;
    logWarning("cannot save {}", file.string());
    return false;
}

Path setAsideDamaged(const Path& file) {
    std::error_code error;
    Path aside = file.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged.{}", file.string(), number);
    std::filesystem::rename(file, aside, error);
    logWarning("{} is damaged and was set aside as {}", file.string(), aside.filename().string());
    return aside;
}

} // namespace veruvu
