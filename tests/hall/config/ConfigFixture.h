/*
 * Gives configuration tests a host with fixed answers and a temporary resource folder, and builds
 * the configuration object over both. A test first writes its files and sets the public fields,
 * then calls the factory method, which can be called again to imitate a restart. Log entries are
 * recorded throughout, and unexpected errors fail the test when the fixture is torn down.
 */
#pragma once

#include "app/BuildInfo.h"
#include "hall/config/ConfigMgr.h"
#include "support/AccountlessHostConfig.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

/// The host's configuration as far as the hall's half asks for it.
class ConfigTestHost final : public AccountlessHostConfig {
public:
    std::string GetUrl(ConfigUrlIndex) const override { return {}; }
    bool GetBoolConfig(ConfigBoolValues) const override { return false; }
    void WriteUserBoolConfig(ConfigBoolValues, bool) override {}
    int GetUInt32Config(ConfigUInt32Values) const override { return 0; }
    bool HasSwitchOption(HallConstants::SwitchOption) const override { return false; }
    // A name that was not set gives an empty string and is not added to the map.
    std::string GetSetting(std::string_view name) const override {
        const auto found = settings.find(std::string(name));
        return found == settings.end() ? "" : found->second;
    }
    int GetAppId() const override { return 1; }
    std::string GetAppName() const override { return "veruvu"; }
    HallConstants::AppEdition GetAppType() const override { return edition; }
    int GetGameId() const override { return 299; }
    bool IsOnlyGame() const override { return true; }
    const RoomInfo* GetRoom(int) const override { return nullptr; }
    std::string GetCurrentUserDir() const override { return userDir; }

    HallConstants::AppEdition edition = HallConstants::APP_CLIENT_NORMAL;
    std::string userDir;
    std::map<std::string, std::string> settings;
};

/// A configuration object over a resource folder of the test's own, with the shipped files behind it.
class ConfigTest : public ::testing::Test {
protected:
    ConfigTest() {
        // Clears what an interrupted earlier run of the same test may have left behind.
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(resources());
        _log.emplace().bind(theLogSink, log);
    }
    ~ConfigTest() override {
        // Runs in the destructor, so every test using this fixture is checked for stray errors
        // without asking for it.
        EXPECT_TRUE(log.takeUnexpectedErrors().empty());
        std::filesystem::remove_all(_root);
    }

    Path resources() const { return _root / "res"; }
    Path userFolder(std::string_view user) const { return _root / "users" / user; }
    // Appending an empty part makes the path end in a separator.
    void logInAs(std::string_view user) { host.userDir = (userFolder(user) / "").string(); }
    // A failed assertion here leaves only this helper; the test that called it carries on.
    void writeResource(std::string_view path, std::string_view content) {
        ASSERT_TRUE(saveFile(resources() / path, content));
    }

    /// A new object, as at the start of a run. With `shipped`, the app's own files answer where the
    /// test's folder has none.
    ConfigMgr& config(bool shipped = false) {
        std::vector<Path> roots{resources()};
        if (shipped)
            std::ranges::copy(resourceFolders(), std::back_inserter(roots));
        // A repeated call replaces both objects, so references obtained from the previous
        // configuration must no longer be used.
        _files.emplace(roots, _root / "writable");
        // The channel and game name are passed as functions that read the fixture's fields when
        // called, not as values fixed at this point.
        _config.emplace(host, ConfigFiles::Sources{.files = *_files,
                                                   .clock = clock,
                                                   .appChannel = [this] { return channel; },
                                                   .ownGameName = [this] { return gameName; }});
        return *_config;
    }

    // Declared ahead of the private members and so destroyed after them: the configuration goes
    // first, then its files, then the log binding, and only later the log itself.
    RecordingLog log;
    FakeClock clock;
    ConfigTestHost host;
    std::string channel = "huawei";
    std::optional<std::string> gameName = "黑五";

private:
    // The folder carries the running test's name, which keeps tests with different names out of
    // each other's files.
    Path _root =
        std::filesystem::temp_directory_path() /
        ("veruvu-config-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::optional<ServiceScope> _log;
    std::optional<Resources> _files;
    std::optional<ConfigMgr> _config;
};

} // namespace veruvu::testing
