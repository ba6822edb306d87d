#include "app/ChildProgram.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>

namespace veruvu::testing {

namespace {

using namespace std::chrono_literals;

/// Every file below the folder and the folder itself, with a digest of what each holds and when it last
/// changed: a folder changes when a file is made or removed in it, even for a moment.
std::map<Path, std::pair<std::size_t, std::filesystem::file_time_type>> snapshot(const Path& folder) {
    const auto digest = [](const Path& file) {
        return std::hash<std::string>()(readFile(file).value_or(""));
    };
    std::map<Path, std::pair<std::size_t, std::filesystem::file_time_type>> files{
        {folder, {0, std::filesystem::last_write_time(folder)}}};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files[entry.path()] = {entry.is_regular_file() ? digest(entry.path()) : 0, entry.last_write_time()};
    return files;
}

} // namespace

TEST(SecondInstance, IsRefusedWithoutTouchingTheFolderAndTheFirstGoesOn) {
    const Path folder = std::filesystem::temp_directory_path() / fmt::format("veruvu-second-{}", ::getpid());
    std::filesystem::remove_all(folder);
    ChildProgram first(VERUVU_CHURN, {"--data-dir", folder.string(), "--rounds", "1", "--pause"});
    ASSERT_TRUE(first.readUntil("paused", 120s)) << first.errors();
    const auto before = snapshot(folder);

    ChildProgram second(VERUVU_CHURN, {"--data-dir", folder.string(), "--rounds", "1"});
    EXPECT_EQ(second.wait(), 3);
    EXPECT_TRUE(second.seen.empty()) << "it started nothing";
    EXPECT_NE(
        second.errors().find(fmt::format("the data folder {} is in use by another Veruvu", folder.string())),
        std::string::npos)
        << second.errors();
    EXPECT_EQ(snapshot(folder), before);

    first.closeInput();
    EXPECT_EQ(first.wait(), 0) << first.errors();
    ASSERT_FALSE(first.seen.empty());
    EXPECT_EQ(first.seen.back(), "done") << "the first played its round";

    ChildProgram third(VERUVU_CHURN, {"--data-dir", folder.string(), "--rounds", "0"});
    EXPECT_EQ(third.wait(), 0) << "the folder is free once the first has gone:\n" << third.errors();
    std::filesystem::remove_all(folder);
}

} // namespace veruvu::testing
