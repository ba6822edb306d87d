/*
 * Checks the command line from both sides: what good arguments set, and how bad ones are refused.
 * Each test gets its own folder on disk, because parsing touches real files: it reads the settings
 * file and makes the data folder. Arguments go through the fixture's parse, which turns short
 * names into paths in that folder. The last test also calls readyDataFolder directly, to check
 * whom an existing folder is left open to.
 */
#include "app/Options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace veruvu {

namespace {

/// A fresh folder with a settings file in it, for the options that name files.
struct OptionsTest : ::testing::Test {
    // The test's name is part of the path, so two tests of this fixture do not share a folder. It
    // must stay declared before the settings path, which is built from it.
    Path folder = std::filesystem::temp_directory_path() /
                  ("veruvu-options-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Path settings = folder / "settings.ini";

    OptionsTest() {
        std::filesystem::create_directories(folder);
        std::ofstream(settings) << "[centre]\n";
        // A key above the first section header makes this file readable but malformed, which the
        // refusals below need as a case apart from a missing file.
        std::ofstream(folder / "broken.ini") << "key=before any section\n";
    }
    ~OptionsTest() override { std::filesystem::remove_all(folder); }

    // A leading @ stands for the test's folder: "@data" becomes folder/data, and "@" alone names
    // the folder itself. The list is taken by value because it is rewritten in place.
    ParsedCommandLine parse(std::vector<std::string> arguments) const {
        for (auto& argument : arguments)
            if (argument.starts_with('@'))
                argument = (folder / argument.substr(1)).string();
        return parseCommandLine(arguments, "veruvu");
    }
};

} // namespace

TEST_F(OptionsTest, ReadsEveryOption) {
    const auto parsed = parse({"--data-dir", "@data", "--platform", "ios", "--quit-after-first-frame",
                               "--config", "@settings.ini", "--seed", "42"});
    ASSERT_TRUE(parsed.options) << parsed.message;
    EXPECT_EQ(parsed.options->dataFolder, folder / "data");
    // Nothing made this folder beforehand, so parsing itself must have created it.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data"));
    EXPECT_EQ(parsed.options->platform, Platform::Ios);
    EXPECT_EQ(parsed.options->configFile, settings);
    EXPECT_EQ(parsed.options->seed, 42u);
    EXPECT_TRUE(parsed.options->quitAfterFirstFrame);
}

TEST_F(OptionsTest, DefaultsToTheXdgDataFolderAndAndroid) {
    ::setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
    // The variable is set for this call alone and cleared before the first ASSERT, since a failing
    // ASSERT returns at once and would leave it set for later tests in the process.
    const auto parsed = parse({});
    ::unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(parsed.options) << parsed.message;
    EXPECT_EQ(parsed.options->dataFolder, folder / "xdg/veruvu");
    EXPECT_EQ(parsed.options->platform, Platform::Android);
    EXPECT_FALSE(parsed.options->configFile);
    EXPECT_FALSE(parsed.options->seed);
    EXPECT_FALSE(parsed.options->quitAfterFirstFrame);
}

TEST_F(OptionsTest, AnswersHelpAndVersionWithoutRunning) {
    for (const auto* option : {"--help", "--version"}) {
        // The bad platform comes first on purpose: help and version must still be answered, with
        // exit code 0, and not be beaten by the error before them.
        const auto parsed = parse({"--platform", "nowhere", option});
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.exitCode, 0);
        EXPECT_NE(parsed.message.find("veruvu"), std::string::npos);
    }
    EXPECT_NE(parse({"--help"}).message.find("--data-dir DIR"), std::string::npos);
}

TEST_F(OptionsTest, RefusesWhatItCannotUseInOneLine) {
    std::filesystem::create_directories(folder / "locked");
    // Without the write bit nothing can be made inside, so "@locked/data" must fail for an
    // ordinary user.
    std::filesystem::permissions(folder / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool asRoot = ::geteuid() == 0; // the superuser may write anywhere
    // The expected text is only a part of the message, so paths that vary between runs can be left
    // out. An empty text marks a case to skip, which happens to the locked folder when the tests
    // run as root. The case "@settings.ini/data" needs no permissions to fail, for its parent is a
    // regular file.
    const struct {
        std::vector<std::string> arguments;
        std::string_view says;
    } cases[] = {
        {{"--colour"}, "unknown option '--colour'"},
        {{"data"}, "unknown option 'data'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-3"}, "--seed takes a whole number, not '-3'"},
        {{"--seed", "12ab"}, "--seed takes a whole number, not '12ab'"},
        {{"--seed", "99999999999999999999999"}, "--seed takes a whole number"},
        {{"--platform", "symbian"}, "unknown platform 'symbian'"},
        {{"--config", "@missing.ini"}, "cannot read the settings file"},
        {{"--config", "@"}, "cannot read the settings file"},
        {{"--config", "@broken.ini"}, "broken.ini holds lines that are not in [section] or key=value form"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--data-dir", "--quit-after-first-frame"},
         "--data-dir needs a value, not the option '--quit-after-first-frame'"},
        {{"--config", "--seed", "3"}, "--config needs a value, not the option '--seed'"},
        {{"--data-dir", "@settings.ini/data"}, "cannot make the data folder"},
        {{"--data-dir", "/proc/veruvu"}, "cannot make the data folder /proc/veruvu"},
        {{"--data-dir", "@locked/data"}, asRoot ? "" : "cannot make the data folder"},
    };
    for (const auto& [arguments, says] : cases) {
        if (says.empty())
            continue;
        const auto parsed = parse(arguments);
        SCOPED_TRACE(arguments.front() + (arguments.size() > 1 ? " " + arguments[1] : ""));
        EXPECT_FALSE(parsed.options);
        EXPECT_NE(parsed.exitCode, 0);
        EXPECT_NE(parsed.message.find(says), std::string::npos) << parsed.message;
        EXPECT_TRUE(parsed.message.starts_with("veruvu: ")) << parsed.message;
        // The first newline must also be the last character, which proves both that the message is
        // one line and that it is ended.
        EXPECT_EQ(parsed.message.find('\n'), parsed.message.size() - 1) << parsed.message;
    }
    std::filesystem::permissions(folder / "locked", std::filesystem::perms::owner_all);
    // The option that followed --data-dir must not have been taken for a folder name and created
    // in the working directory.
    EXPECT_FALSE(std::filesystem::exists("--quit-after-first-frame"));
}

TEST_F(OptionsTest, TheDataFolderIsKeptFromOtherUsersOnceItHoldsTheProgramsFiles) {
    using std::filesystem::perms;
    const auto modeOf = [](const Path& place) { return std::filesystem::status(place).permissions(); };
    const auto parsed = parse({"--data-dir", "@fresh/data"});
    ASSERT_TRUE(parsed.options) << parsed.message;
    EXPECT_EQ(modeOf(folder / "fresh"), perms::owner_all) << "and the folders made above it";
    EXPECT_EQ(modeOf(folder / "fresh/data"), perms::owner_all);

    // Folders of an older start, and one picked that holds nothing of the program's.
    const Path kept = folder / "kept", picked = folder / "picked";
    // The two folders differ only in what they hold: "sealed" is enough for this one to count as
    // the program's, while "photos" leaves the other as somebody's own.
    std::filesystem::create_directories(kept / "sealed");
    std::filesystem::create_directories(picked / "photos");
    const auto open =
        perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec;
    // The modes are set outright because those of a new folder depend on the umask, and the check
    // needs both to start out readable by others.
    std::filesystem::permissions(kept, open);
    std::filesystem::permissions(picked, open);
    readyDataFolder(kept);
    readyDataFolder(picked);
    EXPECT_EQ(modeOf(kept), perms::owner_all);
    // A folder that was merely picked keeps its mode, so other users do not lose access to what
    // was there before.
    EXPECT_EQ(modeOf(picked), open);
    EXPECT_TRUE(std::filesystem::is_empty(kept / "sealed"));
    // The one entry left is "photos"; anything tried out in the folder must be gone again.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(picked), {}), 1) << "no probe stays";
}

} // namespace veruvu
