/*
 * Checks that saves handed to a background saver reach the disk: the latest one per file wins,
 * flush() waits for what is queued, and the end of the saver writes the rest. The last test goes
 * through the engine's shared saver, where a config or a preferences object must read back what
 * another has just saved, without a flush in between.
 */
#include "engine/storage/FileSaver.h"

#include "base/Text.h"
#include "engine/Stage.h"
#include "engine/storage/Config.h"
#include "engine/storage/Preferences.h"

#include <fmt/format.h>

namespace veruvu::testing {

using FileSaving = Stage;

TEST_F(FileSaving, EachFileGetsItsLatestSaveAndAllThatWaitsIsWrittenBeforeTheSaverGoes) {
    const Path first = folder / "saved" / "first.txt", second = folder / "second.txt";
    {
        FileSaver saver;
        for (int at = 1; at <= 50; ++at)
            saver.save(first, fmt::format("version {}", at));
        saver.save(second, "alone");
        saver.flush();
        EXPECT_EQ(readFile(first), "version 50");
        EXPECT_EQ(readFile(second), "alone");
        // Not flushed on purpose: the scope ends the saver here, so the check below finds this
        // text only if the destructor wrote it.
        saver.save(second, "last words");
    }
    EXPECT_EQ(readFile(second), "last words") << "written as the saver went";
    EXPECT_FALSE(std::filesystem::exists(second.string() + ".new"));
}

TEST_F(FileSaving, AFileThatCannotBeSavedIsLoggedOnceWaitedFor) {
    ASSERT_TRUE(saveFile(folder / "taken", "a file, not a folder"));
    FileSaver saver;
    // "taken" is a plain file, so no folder can be made in its place and the write must fail.
    // save() gives nothing to check, so the failure is looked for in the log after flush().
    saver.save(folder / "taken" / "settings.ini", "[Hall]\nA=1\n");
    saver.flush();
    EXPECT_TRUE(log.contains("cannot save"));
}

TEST_F(FileSaving, SettingsSavedInTheBackgroundAreReadBackAtOnce) {
    // The engine's own saver, as the app's settings and preferences use it.
    ASSERT_TRUE(theFileSaver);
    const Path ini = folder / "user" / "config.ini";
    Config config;
    config.SetSource(ini);
    // Saves the values from to from + 19, so a start of 1 ends at 20. A failed ASSERT_TRUE leaves
    // this lambda, not the test.
    const auto saveTwenty = [&](int from) {
        for (int at = from; at < from + 20; ++at) {
            config.SetInt("Hall.Count", at);
            ASSERT_TRUE(config.Save());
        }
    };
    saveTwenty(1);
    Config reread;
    reread.SetSource(ini);
    EXPECT_EQ(reread.GetIntDefault("Hall.Count"), 20);

    // What must be on the disk at once is, and no save still on its way lands over it.
    saveTwenty(100);
    // Saves of 100 to 119 may still be queued here. One that landed after the 7 would bring back
    // an older count, which is why the file is read both before and after the flush.
    config.SetInt("Hall.Count", 7);
    ASSERT_TRUE(config.SaveAtOnce());
    EXPECT_TRUE(contains(readFile(ini).value_or(""), "Count=7"));
    theFileSaver->flush();
    EXPECT_TRUE(contains(readFile(ini).value_or(""), "Count=7"));

    const Path preferences = folder / "other-preferences.json";
    // Each object lasts for one statement, so the second cannot take the name from the first one's
    // memory.
    Preferences(preferences).setString("name", "甲");
    EXPECT_EQ(Preferences(preferences).getString("name"), "甲");
}

} // namespace veruvu::testing
