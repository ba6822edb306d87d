/*
 * Checks the storage layer against files on disk: lookup that stays within its folders,
 * replacement of whole files, bounded reads, and the preferences, ini and XML readers. Most tests
 * write known content, read it back through a fresh object, and look at the log or for a
 * ".damaged" file where the content cannot be used. The last test starts a whole Engine on a
 * damaged store without the stage fixture, so it binds its own log and shell first.
 */
#include "app/BuildInfo.h"
#include "engine/Stage.h"
#include "engine/storage/Config.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Xml.h"
#include "support/OddFiles.h"

#include <sys/stat.h>

namespace veruvu::testing {

namespace {

void write(const Path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    // A failed assertion returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(saveFile(file, text));
}

} // namespace

using Storage = Stage;

TEST_F(Storage, SearchPathsCannotBeLeft) {
    const Path shipped = folder / "shipped", extra = folder / "extra", writable = folder / "writable";
    write(shipped / "images/a.png", "shipped");
    write(extra / "images/a.png", "extra");
    write(extra / "only.txt", "extra only");
    write(writable / "saved.txt", "mine");
    write(folder / "secret.txt", "secret");
    // Two links lead out of "shipped". This one ends in a file outside all the search folders and
    // must be refused; the next ends in "extra", which is searched itself, and may be read.
    std::filesystem::create_symlink(folder / "secret.txt", shipped / "out.txt");
    std::filesystem::create_symlink(extra / "only.txt", shipped / "across.txt");
    // Points back at the parent of the search folders, so "up/secret.txt" leaves them without any
    // ".." in its text. Looking at the text alone would let it through.
    std::filesystem::create_directory_symlink(folder, shipped / "up");
    const Resources resources({shipped, extra}, writable);

    // No content means that the read is refused. What counts is where a path ends, not how it is
    // spelt: a ".." or an absolute path is fine while it stays inside. "images/a.png" stands in
    // two folders and comes from the first. The last path is given with its length of 11 to keep
    // the zero byte (8 + 1 + 2); a C call would stop at "only.txt", which exists.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"images/a.png", "shipped"},
        {"only.txt", "extra only"},
        {"saved.txt", "mine"},
        {"images/../only.txt", "extra only"},
        {(extra / "only.txt").string(), "extra only"},
        {"across.txt", "extra only"},
        {"../secret.txt", std::nullopt},
        {"images/../../secret.txt", std::nullopt},
        {(folder / "secret.txt").string(), std::nullopt},
        {"out.txt", std::nullopt},
        {"up/secret.txt", std::nullopt},
        {"images", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {std::string("only.txt\0/x", 11), std::nullopt},
    };
    for (const auto& [path, content] : cases)
        EXPECT_EQ(resources.read(path), content) << path;
    EXPECT_EQ(resources.fullPath("nothing.png"), "");
}

TEST_F(Storage, FilesAreReplacedWholeAndKeptPrivate) {
    // Neither "deep" nor "deep/er" exists yet, so the first save has to make both.
    const Path file = folder / "deep/er/state.json";
    ASSERT_TRUE(saveFile(file, "one"));
    ASSERT_TRUE(saveFile(file, "two"));
    EXPECT_EQ(readFile(file), "two");
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask drops the file type bits from the mode; 0600 leaves reading and writing to the
    // owner and nothing to others.
    EXPECT_EQ(status.st_mode & 0777, 0600U);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));

    // A save that cannot finish leaves the old file as it was.
    std::filesystem::create_directory(file.string() + ".new");
    // With an entry inside, the folder that takes the ".new" name can neither be opened as a file
    // nor be removed by a plain remove, so the new content has nowhere to go.
    std::filesystem::create_directory(file.string() + ".new/x");
    EXPECT_FALSE(saveFile(file, "three"));
    EXPECT_EQ(readFile(file), "two");
    EXPECT_TRUE(log.contains("cannot save"));
}

TEST_F(Storage, OnlyPlainFilesOfADataFilesSizeAreReadAndNothingElseIsWaitedOn) {
    using State = FileFound::State;
    const Path plain = folder / "plain", pipe = folder / "pipe", inner = folder / "inner",
               large = folder / "large";
    write(plain, "kept");
    makePipe(pipe);
    std::filesystem::create_directory(inner);
    // One byte over the limit, the smallest size that must be refused.
    write(large, std::string(kMostDataFileBytes + 1, 'x'));
    // The text in "says" must occur in the reported problem; an empty one is found in any string.
    // "plain/below" looks for an entry under a plain file, which counts as damaged and not as
    // missing, since something does stand in the way.
    const struct {
        Path file;
        State state;
        std::string_view says;
    } cases[] = {
        {plain, State::Read, ""},
        {folder / "missing", State::Missing, ""},
        {folder / "plain/below", State::Damaged, "cannot be opened"},
        {pipe, State::Damaged, "is a named pipe"},
        {inner, State::Damaged, "is a folder"},
        {"/dev/zero", State::Damaged, "is a device"},
        {large, State::Damaged, "more than the 1048576 that it may"},
    };
    // Opening a named pipe for reading can block until a writer comes. Reads that do not wait are
    // done long before the ten seconds are over, so released() must still be false at the end.
    const PipeRelease release({pipe}, std::chrono::seconds(10));
    for (const auto& [file, state, says] : cases) {
        SCOPED_TRACE(file.string());
        const auto found = readDataFile(file);
        EXPECT_EQ(found.state, state);
        EXPECT_NE(found.problem.find(says), std::string::npos) << found.problem;
        EXPECT_EQ(found.content, state == State::Read ? "kept" : "");
        // The size limit belongs to readDataFile(): readFile() gives the large file back, yet it
        // too refuses the pipe, the folder and the device.
        EXPECT_EQ(readFile(file).has_value(), state == State::Read || file == large);
    }
    EXPECT_FALSE(release.released()) << "a read waited on the pipe";
}

TEST_F(Storage, WhatCannotBeSetAsideIsLeftAsItIsAndSaidSo) {
    const Path file = folder / "prefs.json";
    write(file, "{\"name\": ");
    // Marking the file can fail, and then nothing would keep it from being renamed and the checks
    // below would mean nothing, so the test is skipped.
    if (!makeImmutable(file))
        GTEST_SKIP() << "this file system keeps no file from a rename";
    EXPECT_FALSE(setAsideDamaged(file, "it is cut short"));
    EXPECT_TRUE(log.contains("prefs.json is damaged (it is cut short) and cannot be set aside"));
    EXPECT_FALSE(log.contains("was set aside"));
    {
        // The name lives in memory while this object does. The scope ends before the file is read,
        // so a save made on destruction would show up as well.
        Preferences preferences(file);
        preferences.setString("name", "新");
        EXPECT_EQ(preferences.getString("name"), "新") << "for the run";
    }
    // An immutable file cannot be removed either, so the mark is taken off before the test ends.
    makeImmutable(file, false);
    EXPECT_EQ(readFile(file), "{\"name\": ");
    EXPECT_FALSE(log.contains("cannot save")) << "no save was tried over it";
}

TEST_F(Storage, PreferencesPersistAndADamagedStoreIsSetAside) {
    const Path file = folder / "prefs.json";
    {
        Preferences preferences(file);
        preferences.setString("name", "王二");
        preferences.setInt("volume", -7);
        preferences.setBool("music", true);
    }
    Preferences again(file);
    EXPECT_EQ(again.getString("name"), "王二");
    EXPECT_EQ(again.getInt("volume"), -7);
    EXPECT_TRUE(again.getBool("music"));
    // The stored value is a string, so reading it as a number gives the fallback, as an absent key
    // does.
    EXPECT_EQ(again.getInt("name", 3), 3);
    EXPECT_EQ(again.getString("absent", "fallback"), "fallback");

    write(file, "{\"name\": ");
    // The first name for a damaged store is already taken. The new one must go to ".damaged.2" and
    // leave the older copy as it was.
    write(file.string() + ".damaged", "an older one");
    Preferences fresh(file);
    EXPECT_EQ(fresh.getString("name"), "");
    EXPECT_EQ(readFile(file.string() + ".damaged.2"), "{\"name\": ");
    EXPECT_EQ(readFile(file.string() + ".damaged"), "an older one");
    EXPECT_TRUE(log.contains("damaged"));
    // Once the damaged file is out of the way the path is free again, so saving works and a new
    // object reads the name back.
    fresh.setString("name", "新");
    EXPECT_EQ(Preferences(file).getString("name"), "新");
}

TEST_F(Storage, ConfigReadsSectionsAndWritesThemBack) {
    Config config;
    // One text with a byte order mark, both kinds of line end, both comment signs and spaces
    // around "=", all of which must be accepted. The first "=" splits a line, so Name becomes
    // "a=b"; as that is no number, the read as an integer falls back to 5.
    EXPECT_TRUE(
        config.LoadText("\xef\xbb\xbf; comment\r\n[Hall]\r\nLastHallScene = 2 \r\n# note\n\n[Public]\n"
                        "PlazaSysMsgDiffTime=30\nName=a=b\n"));
    EXPECT_EQ(config.GetIntDefault("Hall.LastHallScene"), 2);
    EXPECT_EQ(config.GetIntDefault("Public.PlazaSysMsgDiffTime"), 30);
    EXPECT_EQ(config.GetStringDefault("Public.Name"), "a=b");
    EXPECT_EQ(config.GetIntDefault("Public.Name", 5), 5);
    EXPECT_FALSE(config.Has("Hall.Missing"));
    // A key before any section and a line without "=" make the result false, but the sound line
    // after them is still kept.
    EXPECT_FALSE(config.LoadText("loose=1\n[Hall]\nrubbish\nKept=1"));
    EXPECT_EQ(config.GetIntDefault("Hall.Kept"), 1);

    const Path file = folder / "config.ini";
    config.SetSource(file);
    // Written as it is, the line break would put "line two" on a line of its own, without a "=".
    // It becomes a space instead.
    config.SetString("Hall.Sign", "line one\nline two");
    config.SetInt("Hall.Music", 1);
    ASSERT_TRUE(config.Save());
    Config reread;
    reread.SetSource(file);
    EXPECT_EQ(reread.GetStringDefault("Hall.Sign"), "line one line two");
    EXPECT_TRUE(reread.GetBoolDefault("Hall.Music"));
    EXPECT_FALSE(reread.Has("Hall.two"));

    // A key that an ini file cannot hold is refused rather than written back as another, or as a comment;
    // a value is kept as the file will give it back.
    log.expectError("an ini file cannot hold");
    // Examples of the harm: "Hall.;Note" would be written as ";Note=1", a comment, and "Hall.a=b"
    // as "a=b=1", which reads back as the key "a" with the value "b=1". Outer spaces would be
    // trimmed away on reading, giving another key.
    for (const char* key : {"Loose", ".Name", "Hall.", "Hall.a=b", "Hall.a\nb", " Hall.Lead", "Hall .Trail",
                            "Hall. Lead", "Hall.Trail ", "Hall.;Note", "Hall.#Note"}) {
        reread.SetString(key, "1");
        EXPECT_FALSE(reread.Has(key)) << key;
    }
    reread.SetString("Hall.Padded", " \tkept\n");
    EXPECT_EQ(reread.GetStringDefault("Hall.Padded"), "kept");
    ASSERT_TRUE(reread.Save());
    Config clean;
    clean.SetSource(file);
    EXPECT_FALSE(clean.Has("Loose.Loose"));
    EXPECT_EQ(clean.GetStringDefault("Hall.Padded"), "kept");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));

    // Points and brackets may stand in sections and names: a key is written back so that it reads back.
    Config odd;
    // The full key "a.[b.c.d" has three points at which section and name could part, and splitting
    // ".lead.key" at its first point would leave an empty section. Reading the written text must
    // give the same keys, and writing once more the same text.
    ASSERT_TRUE(odd.LoadText("[.lead]\nkey=1\n[a.[b]\nc.d=e]\n"));
    Config oddAgain;
    ASSERT_TRUE(oddAgain.LoadText(odd.text()));
    EXPECT_EQ(oddAgain.GetStringDefault(".lead.key"), "1");
    EXPECT_EQ(oddAgain.GetStringDefault("a.[b.c.d"), "e]");
    EXPECT_EQ(oddAgain.text(), odd.text());

    // A file with a bad line is not used in part, unlike a text given to LoadText(): it is set
    // aside and the config starts without its keys.
    write(file, "[Hall]\nno equals sign\n");
    Config damaged;
    damaged.SetSource(file);
    EXPECT_FALSE(damaged.Has("Hall.Music"));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
    EXPECT_TRUE(log.contains("damaged"));
}

TEST_F(Storage, XmlKeepsStructureAndRejectsBrokenDocuments) {
    const auto root = parseXml(R"(<?xml version="1.0"?>
        <layout name="a &amp; b"><Label text="&#20013;"> 文本 </Label><Panel/><Label id="2"/></layout>)");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name, "layout");
    EXPECT_EQ(root->attribute("name"), "a & b");
    ASSERT_EQ(root->children.size(), 3U);
    // Two children are called "Label"; child() gives the first. The numeric reference in its
    // attribute is decoded, and the spaces around its text are kept.
    EXPECT_EQ(root->child("Label")->attribute("text"), "中");
    EXPECT_EQ(root->child("Label")->text, " 文本 ");
    EXPECT_EQ(root->children[2].attribute("id"), "2");
    EXPECT_EQ(root->attribute("missing", "x"), "x");
    EXPECT_EQ(root->child("Button"), nullptr);

    std::string deep;
    for (int level = 0; level < 100; ++level)
        deep += "<a>";
    for (const std::string& broken : {std::string("<a><b></a>"), std::string("<a>"), std::string(""),
                                      std::string("<a x='1' x='2'/>"), deep}) {
        std::string error;
        EXPECT_FALSE(parseXml(broken, &error)) << broken;
        // Each broken text must come with a message, except the empty one, which is refused but
        // may go without.
        EXPECT_FALSE(error.empty() && !broken.empty()) << broken;
    }
}

TEST(DamagedFiles, TheEngineStartsWithFreshPreferences) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const Path data = std::filesystem::temp_directory_path() / fmt::format("veruvu-damaged-{}", ::getpid());
    using namespace std::string_view_literals;
    // The sv suffix carries the length along, so the zero byte at the start does not end the text.
    ASSERT_TRUE(saveFile(data / "preferences.json", "\x00\xff{\"a\":"sv));
    RecordingLog log;
    FakeShell shell{Platform::Other};
    ServiceScope services;
    // Bound before the engine exists, as the damaged store is reported while it starts. Log and
    // shell are declared first and so outlive the scope and the engine.
    services.bind(theLogSink, log);
    services.bind(theShell, shell);
    {
        // The inner scope ends the engine before the files are looked at, so whatever it still had
        // to save must be on the disk by then.
        Engine engine(resourceFolders(), data);
        EXPECT_EQ(thePreferences->getString("anything", "none"), "none");
        thePreferences->setString("name", "甲");
    }
    EXPECT_TRUE(log.contains("preferences.json is damaged and was set aside as preferences.json.damaged"));
    EXPECT_TRUE(std::filesystem::exists(data / "preferences.json.damaged"));
    EXPECT_EQ(Preferences(data / "preferences.json").getString("name"), "甲");
    // A damaged store is expected to be logged without counting as an unexpected error.
    EXPECT_EQ(log.takeUnexpectedErrors(), std::vector<std::string>{});
    std::filesystem::remove_all(data);
}

} // namespace veruvu::testing
