/*
 * Runs the app built around a single game through its login, room list, exit question and download
 * dialog. The configuration that names the game, and for the download tests an app list that marks
 * it as not installed, are written to a test folder before start() creates the driver, because the
 * driver is built from their paths. start() then logs a guest in by taps and returns the driver at
 * the room list. The tests go on from there and end by checking the app's log.
 */
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/host/AppDelegate.h"
#include "local/host/PlazaController.h"
#include "support/Driver.h"
#include "support/Login.h"

#include <gtest/gtest.h>

#include <fstream>

namespace veruvu::testing {

namespace {

// The configuration, the written app list and the installed() lookup must all name this same game.
constexpr int kOwnGame = 299;
constexpr std::string_view kRoom = "room_btn_101";
/// A download goes 10% every 0.2 s.
constexpr double kWholeDownload = 2.2;

/// A folder that the test fills and removes again.
class TestFolder {
public:
    TestFolder() { _path = freshFolder("only-game"); }
    ~TestFolder() { std::filesystem::remove_all(_path); }
    // A copy's destructor would delete the folder that the original still uses.
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    // The parent folders come first, since an output stream creates none:
    // "content/local/apps.json" needs content/local. The stream is a temporary, so the file is
    // closed before its path is returned.
    Path write(const Path& name, std::string_view text) const {
        std::filesystem::create_directories((_path / name).parent_path());
        std::ofstream(_path / name) << text;
        return _path / name;
    }
    const Path& path() const { return _path; }

private:
    Path _path;
};

/// The app built around the black five, for a new guest who logs in by the login screen's own buttons.
class OnlyGameJourney : public ::testing::Test {
protected:
    Driver& start(std::vector<Path> resources = {}) {
        const auto config = folder.write("only-game.ini", fmt::format("[App]\nOnlyGameId={}\n", kOwnGame));
        driver.emplace(DriverSettings{.configFile = config, .extraResourceFolders = std::move(resources)});
        driver->settle();
        driver->tap("guest_login_btn").settle(1);
        driver->tap("confirm_btn").settle();
        driver->tap("guest_login_btn").settle(1);
        driver->tap("msgbox_ok_btn").wait(2).settle();
        testing::closeHallWelcomes(*driver);
        return *driver;
    }

    // Declared before the driver, so it is destroyed after it and the files outlive the app that
    // was given them.
    TestFolder folder;
    std::optional<Driver> driver;
};

} // namespace

TEST_F(OnlyGameJourney, TheLoginLeadsStraightToTheGamesRoomListAndTheBackKeyAsksToExit) {
    auto& player = start();
    ASSERT_TRUE(player.isShown("RoomScene")) << player.tree();
    EXPECT_TRUE(player.isShown(kRoom));
    EXPECT_FALSE(player.isShown("game_node_10")) << "no game page of the hall";
    EXPECT_FALSE(player.isShown("game_list_panel"));
    EXPECT_FALSE(player.isShown("back_btn")) << "the room list has nowhere to go back to";
    EXPECT_TRUE(player.isShown("head_info_node"));

    player.back().settle();
    ASSERT_TRUE(player.isShown("CloseLayer"));
    player.tap("cancel_btn").settle();
    EXPECT_FALSE(player.shell().exitCode);
    EXPECT_TRUE(player.isShown(kRoom));
    // Cancelling left the app running, so a second back key has to bring the question up again
    // before ok_btn can be tapped.
    player.back().settle();
    player.tap("ok_btn");
    EXPECT_EQ(player.shell().exitCode, 0);
    player.checkLog();
}

/// The app's package is fetched on first use, so the room list's buttons show the download dialog.
class OnlyGameDownloadJourney : public OnlyGameJourney {
protected:
    // The list lies in the same test folder as the configuration. The folder handed to the driver
    // is content, so within it the file is local/apps.json.
    Driver& startUnfetched() {
        folder.write(
            "content/local/apps.json",
            fmt::format(R"([{{"gameId": {}, "appName": "黑五", "builtIn": false, "installed": false}}])",
                        kOwnGame));
        return start({folder.path() / "content"});
    }
    double percent() const { return driver->shown<LoadingBar>("loadingbar").percent(); }
    // Expects the app list to hold the game, as the entry is used without a check.
    bool installed() const { return thePlazaController->getGameAppInfo(kOwnGame)->IsInstalled(); }
};

TEST_F(OnlyGameDownloadJourney, ARoomOfAnUnfetchedGameShowsTheDialogUntilTheDownloadEnds) {
    auto& player = startUnfetched();
    player.tap(kRoom);
    ASSERT_TRUE(player.isShown("DownloadProgressLayer"));
    // Kept for the second dialog: a download that stopped on cancel, or began again from the
    // start, would not show more than this.
    const double early = percent();
    EXPECT_GT(early, 0);
    player.checkScreen();

    // Cancelling closes the dialog only: the download goes on, and a new dialog follows it.
    player.tap("cancel_btn");
    EXPECT_FALSE(player.isShown("DownloadProgressLayer"));
    player.tap(kRoom);
    ASSERT_TRUE(player.isShown("DownloadProgressLayer"));
    EXPECT_GT(percent(), early);
    // Ten steps of 0.2 s make 2.0 s, so 2.2 s outlasts even a download that starts now.
    player.wait(kWholeDownload).settle();
    EXPECT_FALSE(player.isShown("DownloadProgressLayer")) << "closed at the end";
    EXPECT_TRUE(installed());
    EXPECT_TRUE(player.isShown(kRoom));
    player.checkLog();
}

TEST_F(OnlyGameDownloadJourney, ABrokenDownloadSaysSoAndDecliningOnMobileDataClosesTheDialog) {
    auto& player = startUnfetched();
    auto& centre = player.app().localCentre();
    // Set before the tap, because that tap starts the download.
    centre.plazaController().breakDownloadsAt(30);
    player.tap(kRoom).wait(kWholeDownload).settle(0.5);
    EXPECT_FALSE(player.isShown("DownloadProgressLayer"));
    EXPECT_TRUE(player.showsText(ClientString::STRING_GAMEAPP_UPDATE_STATUS_ERROR));
    player.tap("msgbox_ok_btn").settle(0.5);
    EXPECT_FALSE(installed());

    // The break is lifted so that the second half depends on the mobile data question alone. The
    // game is still not installed, so the room button needs a download again.
    centre.plazaController().breakDownloadsAt(std::nullopt);
    centre.appDelegate().setOnMobileData(true);
    player.tap(kRoom).settle(0.5);
    EXPECT_TRUE(player.showsText(ClientString::STRING_DOWNLOAD_WITH_LTE));
    EXPECT_TRUE(player.isShown("DownloadProgressLayer")) << "opened behind the question";
    player.tap("msgbox_cancel_btn").settle(0.5);
    EXPECT_FALSE(player.isShown("DownloadProgressLayer"));
    EXPECT_FALSE(installed());
    player.checkLog();
}

} // namespace veruvu::testing
