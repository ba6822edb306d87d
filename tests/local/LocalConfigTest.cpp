/*
 * Checks what the local configuration answers through theHostConfig: first with the shipped
 * settings, then with an operator's file, then with a saved account list of the wrong shape. The
 * first two share expectEveryFeatureOn, which holds each switch bit against
 * LocalConfig::kEveryFeatureOn. Each Driver starts an app of its own, so a changed settings file
 * needs a new one.
 */
#include "local/host/LocalConfig.h"

#include "host/AppShell.h"
#include "local/store/Crypto.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using local::LocalConfig;

/// Every switch-option bit, as the shipped settings must set it: on where it offers a feature, off where
/// it hides one.
void expectEveryFeatureOn() {
    // Stops at bit 30, because shifting a 1 into bit 31 would reach the sign bit of an int.
    for (int bit = 0; bit < 31; ++bit) {
        const auto option = static_cast<HallConstants::SwitchOption>(1 << bit);
        EXPECT_EQ(theHostConfig->HasSwitchOption(option), (LocalConfig::kEveryFeatureOn & (1u << bit)) != 0)
            << "switch option " << (1u << bit);
    }
    // Named one by one because the loop only compares the settings with the mask. A mistake in the
    // mask itself would pass the loop but not these three.
    EXPECT_TRUE(theHostConfig->HasSwitchOption(HallConstants::SWITCH_OPT_POPUP_HIDE)) << "daily pop-ups";
    EXPECT_FALSE(theHostConfig->HasSwitchOption(HallConstants::SWITCH_OPT_PLAZA_MSG_BAR)) << "horn ticker";
    EXPECT_FALSE(theHostConfig->HasSwitchOption(HallConstants::SWITCH_OPT_RECOMMEND)) << "invite button";
}

} // namespace

TEST(LocalConfig, TheShippedSettingsTurnEveryFeatureOnAndKeepSecretsOutOfTheCode) {
    Driver driver;
    expectEveryFeatureOn();
    // Walks the enumerators by number, so a switch added between these two is checked too and must
    // be on unless it is named as an exception below.
    for (int name = CONFIG_BOOL_AUTO_READY; name <= CONFIG_BOOL_SHOW_ANIMATION; ++name) {
        const auto option = static_cast<ConfigBoolValues>(name);
        const bool off = option == CONFIG_BOOL_ONLY_GAME || option == CONFIG_BOOL_GOVEXAMINE;
        EXPECT_EQ(theHostConfig->GetBoolConfig(option), !off) << "switch " << name;
    }
    EXPECT_EQ(theHostConfig->GetSetting("reliefWealthSignSalt").size(), 16u);
    EXPECT_FALSE(theHostConfig->GetSetting(HallConstants::DEFAULT_BANK_PASSWORD).empty());
    // The identity page is handed the session key in its query.
    EXPECT_TRUE(theHostConfig->GetSetting("accountSiteUrl").starts_with("https://"));
    EXPECT_TRUE(theHostConfig->GetSetting("accountSecuritySiteUrl").starts_with("https://"));
    driver.checkLog();
}

TEST(LocalConfig, SwitchOptionsThatAreNoNumberLeaveEveryFeatureOn) {
    const auto folder = std::filesystem::temp_directory_path() / ("switches-" + local::randomHex(6));
    const auto file = folder / "operator.ini";
    // The value cannot be read as a number, so the setting has to fall back to the shipped
    // switches rather than to zero, which would turn each bit off.
    ASSERT_TRUE(saveFile(file, "[Settings]\nswitchOptions=all of them\n"));
    {
        // The block ends this app before the file is rewritten for the next one.
        Driver driver({.configFile = file});
        expectEveryFeatureOn();
    }
    // 256 is 1 << 8, a single bit. It replaces the shipped switches instead of being added to
    // them, so a switch on another bit is off.
    ASSERT_TRUE(saveFile(file, "[Settings]\nswitchOptions=256\n"));
    {
        Driver driver({.configFile = file});
        EXPECT_TRUE(theHostConfig->HasSwitchOption(HallConstants::SWITCH_OPT_POPUP_HIDE));
        EXPECT_FALSE(theHostConfig->HasSwitchOption(HallConstants::SWITCH_OPT_FIRST_RECHARGE))
            << "an operator's number is taken as it stands";
    }
    std::filesystem::remove_all(folder);
}

} // namespace veruvu::testing

namespace veruvu::testing {

TEST(LocalConfig, SavedAccountsThatOpenButCannotBeReadAreKeptAsideBeforeTheNextSave) {
    Driver driver;
    // This is valid JSON whose accounts entry is a text instead of a list, so parsing succeeds and
    // only the reading of the list fails.
    const std::string unreadable = R"({"accounts": "a text where a list belongs"})";
    theSecrets->setString(LocalConfig::kAccountsKey, unreadable);
    EXPECT_TRUE(theHostConfig->GetAccountList().empty());
    // Saving overwrites the stored text, the only copy of the old accounts. It must therefore be
    // copied to the key with .damaged appended first, unchanged.
    theHostConfig->SaveAccount({.userId = 100001, .userName = "veruvu"});
    ASSERT_EQ(theHostConfig->GetAccountList().size(), 1u);
    EXPECT_EQ(theSecrets->getString(fmt::format("{}.damaged", LocalConfig::kAccountsKey)), unreadable);
}

} // namespace veruvu::testing
