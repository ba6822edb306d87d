#include "local/store/SealedSecrets.h"

#include "local/store/Crypto.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace veruvu::local {

namespace {

class SealedSecretsTest : public ::testing::Test {
protected:
    SealedSecretsTest() : folder(std::filesystem::temp_directory_path() / ("sealed-" + randomHex(6))) {}
    ~SealedSecretsTest() override { std::filesystem::remove_all(folder); }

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
        secrets.setString("../escape/..", "token-2");
        EXPECT_EQ(secrets.getString("GuestSerial"), "serial-1");
        EXPECT_EQ(secrets.getString("../escape/.."), "token-2");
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
    EXPECT_EQ(files().size(), 2u) << "an emptied secret leaves no file";
}

TEST_F(SealedSecretsTest, AFileThatPosesAsAnotherKeyOrIsCutShortOpensToNothing) {
    SealedSecrets secrets(folder);
    secrets.setString("accounts", "saved");
    secrets.setString("tokens", "other");
    std::filesystem::copy_file(folder / "accounts.sealed", folder / "tokens.sealed",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(secrets.getString("tokens"), "");
    ASSERT_TRUE(saveFile(folder / "accounts.sealed", "short"));
    EXPECT_EQ(secrets.getString("accounts"), "");
    EXPECT_TRUE(std::filesystem::exists(folder / "accounts.sealed.damaged")) << "set aside, not deleted";
}

TEST_F(SealedSecretsTest, EachInstallHasAnIdOfItsOwnThatStays) {
    const auto first = SealedSecrets(folder / "one").installId();
    EXPECT_EQ(SealedSecrets(folder / "one").installId(), first);
    EXPECT_NE(SealedSecrets(folder / "two").installId(), first);
    EXPECT_GE(first.size(), 32u);
}

} // namespace

} // namespace veruvu::local
