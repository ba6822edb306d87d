/*
 * Drives the voice plugin through recording, the upload sheet and playback, and checks the result
 * codes it reports. The fixture's callback appends each code to one results list, so a test clears
 * that list before the step it wants to judge. Uploads go through the record helper, which returns
 * the plugin's current address, and playback is then timed against the length that was recorded.
 */
#include "local/device/LocalVoicePlugin.h"

#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::local {

namespace {

class LocalVoicePluginTest : public ::testing::Test {
protected:
    LocalVoicePluginTest() {
        driver.showBlankScene();
        plugin.setCallback([this](int code, const std::string&) { results.push_back(code); });
    }

    /// Holds the talk button for that long and answers the device's sheet.
    std::string record(double seconds, bool send) {
        plugin.startRecord();
        driver.wait(seconds);
        plugin.stopRecord();
        // The sheet must be up before it can be tapped, and its answer must have arrived before
        // the address is read, hence a settle on each side of the tap.
        driver.settle();
        driver.tap(send ? "sheet_succeed_btn" : "sheet_cancel_btn");
        driver.settle();
        return plugin.getVoiceUrl();
    }

    // Declared before the plugin, so it is built first and destroyed after it.
    testing::Driver driver;
    LocalVoicePlugin plugin;
    std::vector<int> results;
};

TEST_F(LocalVoicePluginTest, AnUploadGetsAnAddressThatPlaysForAsLongAsItWasRecorded) {
    plugin.start();
    EXPECT_TRUE(results.empty()) << "answers come between frames";
    driver.settle();
    EXPECT_EQ(results, (std::vector<int>{LocalVoicePlugin::kInitSuccess}));

    const std::string url = record(3, true);
    EXPECT_TRUE(url.starts_with("https://"));
    EXPECT_EQ(results.back(), LocalVoicePlugin::kUploadSuccess);
    const std::string second = record(1, true);
    EXPECT_NE(second, url);

    results.clear();
    plugin.play(url);
    // The clip lasts 3 seconds: at 2.9 nothing has been reported, and by 3.1 the success has come.
    driver.wait(2.9);
    EXPECT_TRUE(results.empty());
    driver.wait(0.2);
    EXPECT_EQ(results, (std::vector<int>{LocalVoicePlugin::kPlaySuccess}));
}

TEST_F(LocalVoicePluginTest, ACancelledSheetIsAFailedUploadAndARecordingStopsPlayback) {
    const std::string url = record(2, true);
    results.clear();
    record(2, false);
    EXPECT_EQ(results, (std::vector<int>{LocalVoicePlugin::kUploadFail}));
    // A cancelled sheet leaves the address of the last upload in place.
    EXPECT_EQ(plugin.getVoiceUrl(), url);

    results.clear();
    plugin.play(url);
    plugin.startRecord();
    plugin.cancelRecord();
    // Five seconds outlast the 2 second clip, so a late success from it would show up here.
    driver.wait(5);
    EXPECT_TRUE(results.empty()) << "a playback that a recording cut off reports nothing later";
    EXPECT_FALSE(driver.isShown("sheet_succeed_btn"));
}

TEST_F(LocalVoicePluginTest, PlaysNothingThatItDidNotIssue) {
    const std::string url = record(1, true);
    results.clear();
    // One of these merely begins with an issued address and another has the right prefix but a
    // number that was not issued, so matching by prefix alone would not pass.
    for (const std::string& other :
         {std::string("/sdcard/voice.amr"), std::string("file:///data/voice.amr"), url + "/../1",
          std::string(LocalVoicePlugin::kAddressPrefix) + "99", std::string()}) {
        plugin.play(other);
        driver.settle();
    }
    EXPECT_EQ(results, std::vector<int>(5, LocalVoicePlugin::kPlayFail));
}

} // namespace

} // namespace veruvu::local
