/*
 * Looks at SealedSecrets from two sides: what getString gives back, and which files lie in its
 * folder. Opening the same folder with a new object stands for a restart. The key that seals the
 * values lies in the folder's install.key or, where one answers, in a keyring. FakeKeyring plays
 * that part: clearing answers makes it silent, and emptying kept makes it forget its keys.
 */
#include "local/store/SealedSecrets.h"

#include "local/store/Crypto.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace veruvu::local {

namespace {

class SealedSecretsTest : public ::testing::Test {
protected:
    // Only chooses a name; the folder comes into being when secrets are first stored there.
    SealedSecretsTest() : folder(std::filesystem::temp_directory_path() / ("sealed-" + randomHex(6))) {}
    ~SealedSecretsTest() override { std::filesystem::remove_all(folder); }

    // The iterator throws if the folder does not exist, so this is for use after something has
    // been written.
    std::vector<Path> files() const {
        std::vector<Path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                found.push_back(entry.path());
        return found;
    }

    Path folder;
};

TEST_F(SealedSecretsTest, KeepsEachValueSealedInAFileOfItsOwnInsideTheFolder) {
    {
        SealedSecrets secrets(folder / "a");
        secrets.setString("GuestSerial", "serial-1");
        // Taken as a path, this key would lead out of the folder. The parent of each file is
        // compared below to show that it does not.
        secrets.setString("../escape/..", "token-2");
        EXPECT_EQ(secrets.getString("GuestSerial"), "serial-1");
        EXPECT_EQ(secrets.getString("../escape/.."), "token-2");
        // A key that was never set reads as an empty text, just like one that was emptied, so a
        // caller cannot tell the two apart.
        EXPECT_EQ(secrets.getString("unknown"), "");
    }
    SealedSecrets reopened(folder / "a");
    EXPECT_EQ(reopened.getString("GuestSerial"), "serial-1") << "the install key outlives a restart";
    for (const auto& file : files()) {
        EXPECT_EQ(file.parent_path(), folder / "a") << file;
        EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << file;
        const auto content = readFile(file).value_or("");
        EXPECT_EQ(content.find("serial-1"), std::string::npos) << file;
        EXPECT_EQ(content.find("token-2"), std::string::npos) << file;
    }
    reopened.setString("GuestSerial", "");
    EXPECT_EQ(reopened.getString("GuestSerial"), "");
    // Three files before: the install key and one for each value. The key and the file of the
    // second value remain.
    EXPECT_EQ(files().size(), 2u) << "an emptied secret leaves no file";
}

TEST_F(SealedSecretsTest, AFileThatPosesAsAnotherKeyOrIsCutShortOpensToNothing) {
    SealedSecrets secrets(folder);
    secrets.setString("accounts", "saved");
    secrets.setString("tokens", "other");
    // The copy is whole and was sealed with the same install key; only the name it lies under is
    // wrong. Each sealed value must therefore be bound to its own name.
    std::filesystem::copy_file(folder / "accounts.sealed", folder / "tokens.sealed",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(secrets.getString("tokens"), "");
    ASSERT_TRUE(saveFile(folder / "accounts.sealed", "short"));
    EXPECT_EQ(secrets.getString("accounts"), "");
    EXPECT_TRUE(std::filesystem::exists(folder / "accounts.sealed.damaged")) << "set aside, not deleted";
}

TEST_F(SealedSecretsTest, EachInstallHasAnIdOfItsOwnThatStays) {
    // Each object is a temporary that is gone before the next opens, so the id has to come from
    // the folder and not from memory.
    const auto first = SealedSecrets(folder / "one").installId();
    EXPECT_EQ(SealedSecrets(folder / "one").installId(), first);
    EXPECT_NE(SealedSecrets(folder / "two").installId(), first);
    EXPECT_GE(first.size(), 32u);
}

TEST_F(SealedSecretsTest, WhereAKeyringAnswersTheKeyIsKeptThereAndTheFolderHoldsOnlyItsName) {
    testing::FakeKeyring keyring;
    keyring.answers = true;
    std::string id;
    {
        SealedSecrets secrets(folder / "sealed", &keyring);
        secrets.setString("accounts", "saved");
        id = secrets.installId();
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "sealed/install.key"));
    ASSERT_EQ(keyring.kept.size(), 1u);
    // The fake keeps a label and the key itself under each name. The folder's install.keyring
    // holds only the name, which is enough to ask the keyring again after a restart.
    const auto& [name, kept] = *keyring.kept.begin();
    EXPECT_EQ(readFile(folder / "sealed/install.keyring"), name);
    EXPECT_NE(kept.first.find(folder.string()), std::string::npos) << "the label names the data folder";
    // Not one file may contain the key, or the keyring would protect nothing.
    for (const auto& file : files())
        EXPECT_EQ(readFile(file).value_or("").find(kept.second), std::string::npos) << file;

    SealedSecrets again(folder / "sealed", &keyring);
    EXPECT_EQ(again.getString("accounts"), "saved");
    EXPECT_EQ(again.installId(), id);
}

TEST_F(SealedSecretsTest, AKeyInItsFileMovesIntoAKeyringOnceOneAnswers) {
    testing::FakeKeyring keyring;
    std::string id;
    {
        // The keyring is passed in but does not answer yet, so the key goes into a file in the
        // folder instead.
        SealedSecrets secrets(folder, &keyring);
        secrets.setString("accounts", "saved");
        id = secrets.installId();
    }
    ASSERT_TRUE(std::filesystem::exists(folder / "install.key")) << "while no keyring answers";
    keyring.answers = true;
    // Opening moves the key. It is the same key and not a new one, which is why the saved value
    // and the id survive the file's removal.
    SealedSecrets moved(folder, &keyring);
    EXPECT_EQ(moved.getString("accounts"), "saved");
    EXPECT_EQ(moved.installId(), id) << "the same install";
    EXPECT_FALSE(std::filesystem::exists(folder / "install.key"));
    EXPECT_EQ(keyring.kept.size(), 1u);
}

TEST_F(SealedSecretsTest, WhileItsKeyringIsAwayNothingIsOpenedSealedOrSetAside) {
    testing::FakeKeyring keyring;
    keyring.answers = true;
    SealedSecrets(folder, &keyring).setString("accounts", "saved");
    const auto before = files();

    keyring.answers = false;
    // Two ways of being away: a keyring that stays silent, and none at all. The cast gives both
    // list entries one type, which the loop needs.
    for (auto* away : {&keyring, static_cast<testing::FakeKeyring*>(nullptr)}) {
        SealedSecrets secrets(folder, away);
        EXPECT_EQ(secrets.getString("accounts"), "");
        // This value is dropped without an error. Sealing it would take a new key, and the files
        // already there could not be opened with that one.
        secrets.setString("tokens", "new");
        EXPECT_EQ(files(), before) << "nothing written, nothing set aside";
        EXPECT_EQ(secrets.installId(), SealedSecrets(folder, away).installId());
    }
    // Once the keyring is back the old value opens, which works only because its file was left in
    // place.
    keyring.answers = true;
    EXPECT_EQ(SealedSecrets(folder, &keyring).getString("accounts"), "saved");
}

TEST_F(SealedSecretsTest, AKeyringThatHasForgottenTheKeyForgetsTheSecretsAndSetsTheirFilesAside) {
    testing::FakeKeyring keyring;
    keyring.answers = true;
    SealedSecrets(folder, &keyring).setString("accounts", "saved");
    // A copy, taken before the map is emptied and its entries are gone.
    const auto name = keyring.kept.begin()->first;
    // The keyring still answers but has lost the key. Unlike silence this is final, so the old
    // file is set aside and a fresh key is made.
    keyring.kept.clear();
    SealedSecrets secrets(folder, &keyring);
    EXPECT_EQ(secrets.getString("accounts"), "");
    EXPECT_TRUE(std::filesystem::exists(folder / "accounts.sealed.damaged"));
    EXPECT_TRUE(keyring.kept.contains(name)) << "a fresh key under the same name";
    secrets.setString("accounts", "again");
    // Opened by a new object, so the fresh key must have reached the keyring and not just the
    // memory of the first.
    EXPECT_EQ(SealedSecrets(folder, &keyring).getString("accounts"), "again");
}

} // namespace

} // namespace veruvu::local
