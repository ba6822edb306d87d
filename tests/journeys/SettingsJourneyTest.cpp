/*
 * Walks through the hall's settings: sound switches, version check, help and notice pages, hidden
 * buttons and switching account. Tests on the usual setup share the fixture's driver, while those
 * that need another platform or a settings file build their own, since both are given when a
 * Driver is constructed. Results are read from the screen and, where it matters, from the stored
 * preferences, the silent audio or the addresses handed to the browser.
 */
#include "app/BuildInfo.h"
#include "app/Options.h"
#include "engine/scene/Director.h"
#include "engine/storage/Preferences.h"
#include "engine/widget/Button.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/login/LoginScene.h"
#include "local/LocalCentre.h"
#include "local/web/LocalWebApi.h"
#include "support/Driver.h"
#include "support/Login.h"
#include "support/SilentAudio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace veruvu::testing {

namespace {

using namespace ClientString;

/// The ready account at the settings of the hall, on an Android phone unless a test says otherwise.
class SettingsJourney : public ::testing::Test {
protected:
    void openSettings(Driver& at) {
        testing::logInWithBoundMobile(at);
        ASSERT_TRUE(openLayerByName("SettingLayer"));
        at.settle();
    }
    // The cast is to a reference, so it throws std::bad_cast if the running audio is of another
    // type, and the test fails there.
    SilentAudio& audio() { return dynamic_cast<SilentAudio&>(*theAudio); }
    /// Taps a switch of one of the two rows, which share their widgets' names.
    void tapSwitch(std::string_view row, std::string_view button) {
        // The search starts inside the given row, so the same button name in the other row cannot
        // be hit. The tap lands on the middle of the widget: a size of 80 by 40 gives the local
        // point (40, 20), which is then turned into world coordinates.
        auto& target = driver.shown(row).find(button);
        if (!target.isVisible())
            throw DriverError(fmt::format("{} of {} is hidden", button, row));
        const auto size = target.size();
        driver.tapAt(target.convertToWorld({size.width / 2, size.height / 2})).settle();
    }

    Driver driver;
};

/// A settings file whose centre offers a release later than the app's own.
class NewerRelease {
public:
    // An added ".1" makes a later release of whatever kVersion is: 1.2 would give 1.2.1. kPath is
    // built from this string, so it has to stay below it.
    static inline const std::string kVersionOffered = fmt::format("{}.1", kVersion);
    static inline const std::string kPath =
        fmt::format("https://127.0.0.1/download/veruvu-{}.apk", kVersionOffered);

    NewerRelease() {
        // The unnamed stream closes at the end of this statement, so the file is complete before a
        // Driver reads it.
        std::ofstream(_file) << fmt::format("[Update]\nLatestVersion={}\nPath={}\n", kVersionOffered, kPath);
    }
    ~NewerRelease() { std::filesystem::remove(_file); }
    const Path& file() const { return _file; }

private:
    Path _file = std::filesystem::temp_directory_path() / "veruvu-newer-release.ini";
};

} // namespace

TEST_F(SettingsJourney, TheSwitchesTurnMusicAndEffectsOffAndBackOnAtFullVolume) {
    openSettings(driver);
    EXPECT_TRUE(driver.isShown("user_name_text"));
    EXPECT_FALSE(driver.textOf("user_name_text").empty());

    // Music: the first row's button while on.
    tapSwitch("music_img", "on_btn");
    EXPECT_EQ(audio().musicVolume, 0);
    // The fallbacks here and below differ from the expected values, so a preference that was never
    // written fails the check instead of passing by its default.
    EXPECT_FALSE(thePreferences->getBool("sound-bg-switch", true));
    EXPECT_EQ(thePreferences->getInt("sound-bg", -1), 0);
    tapSwitch("music_img", "off_btn");
    EXPECT_EQ(audio().musicVolume, 1);
    EXPECT_TRUE(thePreferences->getBool("sound-bg-switch", false));
    // Preferences keep the volume from 0 to 100 while the audio takes 0 to 1, so full volume is
    // 100 here and 1 there.
    EXPECT_EQ(thePreferences->getInt("sound-bg", -1), 100);

    // Effects: the click is heard only when they come back on.
    const auto clicks = [&] { return std::ranges::count(audio().effects, std::string("sound/click.mp3")); };
    // Earlier taps may have played the click already, so only the change from this count is
    // compared.
    const auto before = clicks();
    tapSwitch("sound_img", "on_btn");
    EXPECT_EQ(audio().effectsVolume, 0);
    EXPECT_EQ(clicks(), before);
    tapSwitch("sound_img", "off_btn");
    EXPECT_EQ(audio().effectsVolume, 1);
    EXPECT_EQ(clicks(), before + 1);
    driver.checkLog();
}

TEST_F(SettingsJourney, TheVersionCheckSaysTheAppIsCurrentOrThatTheCheckFailed) {
    openSettings(driver);
    driver.tap("check_ver_btn").settle();
    EXPECT_FALSE(driver.isShown("update_btn"));

    // One request is spoilt: the next tap on the same button gets a proper answer with nothing
    // reset in between. Note that check_ver_btn opens the dialog and checkver_btn inside it sends
    // the check.
    driver.app().localCentre().web().faults().failWith("/v2/Update/Check", 500);
    driver.tap("checkver_btn").settle();
    EXPECT_TRUE(driver.showsText(std::string(STRING_FAILED_TO_GET_DATA)));
    EXPECT_FALSE(driver.showsText(std::string(STRING_CHECK_VERISON)))
        << "a failure is no word that the app is current";
    EXPECT_TRUE(driver.shown<Button>("checkver_btn").isEnabled()) << "the player may try again";

    driver.tap("checkver_btn").settle();
    EXPECT_TRUE(driver.showsText(std::string(STRING_CHECK_VERISON)));
    // Once the app is known to be current the button is switched off, unlike after the failure
    // above, where it has to stay usable.
    EXPECT_FALSE(driver.shown<Button>("checkver_btn").isEnabled());
    EXPECT_FALSE(theHallDataMgr->updateJson);
    driver.checkLog();
}

TEST(SettingsUpdateJourney, ANewerAppIsOfferedAndItsPageOpensInTheBrowser) {
    // The release comes before the driver so that its file exists when the driver starts and is
    // removed only after the driver has been destroyed.
    NewerRelease release;
    Driver driver({.platform = Platform::Ios, .configFile = release.file()});
    testing::logInWithBoundMobile(driver);
    ASSERT_TRUE(openLayerByName("SettingLayer"));
    driver.settle().tap("check_ver_btn").settle().tap("checkver_btn").settle();
    ASSERT_TRUE(driver.showsText(std::string(STRING_CHECK_VERISON_MAY_UPDATE)));
    EXPECT_FALSE(driver.isShown("checkver_btn"));
    driver.tap("update_btn").settle();
    // Comparing the whole list also shows that the page was opened exactly once.
    EXPECT_EQ(driver.shell().openedUrls, std::vector<std::string>{NewerRelease::kPath});

    // Opened again, the dialog remembers what it found and asks nothing.
    driver.tap("current_btn").settle().tap("check_ver_btn").settle();
    EXPECT_TRUE(driver.showsText(std::string(STRING_CHECK_VERISON_MAY_UPDATE)));
    EXPECT_TRUE(driver.isShown("update_btn"));
    driver.checkLog();
}

TEST(VersionJourney, TheProgramTheLoginSceneAndTheVersionDialogNameOneVersion) {
    const std::string version(kVersion);
    EXPECT_EQ(parseCommandLine({"--version"}, "veruvu").message, fmt::format("veruvu {}\n", version));
    for (const auto& [platform, name] : {std::pair{Platform::Android, "android"},
                                         {Platform::Ios, "ios"},
                                         {Platform::Windows, "windows"},
                                         {Platform::Other, "other"}}) {
        // A fresh driver for each platform starts at the login scene, whose two version texts must
        // be read before the login leaves it.
        Driver driver({.platform = platform});
        EXPECT_EQ(driver.textOf("app_version_text"), "App v" + version) << name;
        EXPECT_EQ(driver.textOf("res_version_text"), "Res v" + version) << name;
        testing::logInWithBoundMobile(driver);
        ASSERT_TRUE(openLayerByName("SettingLayer"));
        driver.settle().tap("check_ver_btn").settle();
        // The desktop's version dialog shows a fixed app version of its own.
        const std::string app = platform == Platform::Windows ? "3.3.4" : version;
        EXPECT_EQ(driver.textOf("ver_info"),
                  fmt::format("App v{}  Plaza v{}  Res v{}", app, version, version))
            << name;
    }
}

TEST(SettingsPagesJourney, TheHelpAndNoticePagesOpenInTheWebView) {
    for (const auto& [button, text] :
         std::vector<std::pair<std::string, std::string>>{{"help_btn", "黑五怎么玩？"},
                                                          {"user_agree_btn", "用户协议摘要"},
                                                          {"privacy_clause_btn", "隐私条款"},
                                                          {"parent_custody_btn", "家长监护"}}) {
        // Each page gets its own driver, so that its log check and its web view are untouched by
        // the page before.
        Driver driver;
        testing::logInWithBoundMobile(driver);
        ASSERT_TRUE(openLayerByName("SettingLayer"));
        driver.settle().tap(button).settle();
        EXPECT_TRUE(driver.showsText(text)) << button;
        EXPECT_FALSE(driver.showsText("页面暂时无法打开")) << button;
        driver.tap("close_btn").settle();
        EXPECT_TRUE(driver.isShown(button)) << "the settings stay open under the page";
        driver.checkLog();
    }
}

TEST(SettingsSwitchesJourney, TheServersSwitchesHideTheNoticesAndSwitchingAccount) {
    // The centre's switches with "hide the channel's notices" (16) and "hide switching account" (16384).
    const auto file = std::filesystem::temp_directory_path() / "veruvu-hidden-settings.ini";
    // Both switches are set in this number: 1158693297 % 32 is 17, which contains 16, and
    // 1158693297 % 32768 is 16817, which contains 16384.
    std::ofstream(file) << "[Settings]\nswitchOptions=1158693297\n";
    Driver driver({.configFile = file});
    testing::logInWithBoundMobile(driver);
    ASSERT_TRUE(openLayerByName("SettingLayer"));
    driver.settle();
    for (const auto* hidden :
         {"user_agree_btn", "privacy_clause_btn", "parent_custody_btn", "switch_account_btn"})
        EXPECT_FALSE(driver.isShown(hidden)) << hidden;
    // These two must still be there; otherwise the checks above would also pass if the settings
    // had not opened.
    EXPECT_TRUE(driver.isShown("help_btn"));
    EXPECT_TRUE(driver.isShown("check_ver_btn"));
    std::filesystem::remove(file);
}

TEST_F(SettingsJourney, SwitchingAccountGoesBackToTheLoginScene) {
    openSettings(driver);
    driver.tap("switch_account_btn").settle();
    // The cast yields null for any other kind of scene, so this checks the running scene's type.
    EXPECT_TRUE(dynamic_cast<LoginScene*>(&theDirector->runningScene()));
    EXPECT_FALSE(driver.isShown("switch_account_btn"));
    driver.checkLog();
}

} // namespace veruvu::testing
