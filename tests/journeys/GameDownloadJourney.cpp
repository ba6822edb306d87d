/*
 * Follows the download of a game from its icon in the hall: the progress bar, the question asked
 * on mobile data, a broken download and the new try after it. The fixture brings a new guest to
 * the page that holds the icon, and the tests read the bar through the icon and the installed
 * state through the plaza controller. Progress depends on the driver's time, so the waits decide
 * how far a download has come.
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

namespace veruvu::testing {

namespace {

/// A game of the "more games" category whose package the centre holds but the device has not fetched.
constexpr int kFetchedGame = 101;
constexpr std::string_view kIcon = "game_node_41";
/// A download goes 10% every 0.2 s.
constexpr double kWholeDownload = 2.2;

/// A new guest on the page of the "more games" category.
class GameDownloadJourney : public ::testing::Test {
protected:
    GameDownloadJourney() {
        connectAsGuestOf(driver, "02:00:00:00:0d:11").settle();
        testing::closeHallWelcomes(driver);
        driver.tap("game_node_40").wait(1).settle();
    }

    // Null if the icon is missing, has no bar or has a hidden one; to the player these are the
    // same.
    Node* bar() const {
        auto* icon = driver.find(kIcon);
        auto* bar = icon ? icon->seek("loadingbar_bg") : nullptr;
        return bar && bar->isShown() ? bar : nullptr;
    }
    // The -1 stands for no bar. It is below any real progress, so a check that progress has grown
    // also fails when the bar has gone.
    double percent() const { return bar() ? bar()->find<LoadingBar>("loadingbar").percent() : -1; }
    bool installed() const { return thePlazaController->getGameAppInfo(kFetchedGame)->IsInstalled(); }

    Driver driver;
    local::LocalCentre& centre = driver.app().localCentre();
};

} // namespace

TEST_F(GameDownloadJourney, TheIconShowsTheDownloadAndThenOpensTheGamesRoomList) {
    driver.tap(kIcon).wait(0.5);
    ASSERT_TRUE(bar()) << "the progress shows on the icon";
    EXPECT_FALSE(driver.isShown("RoomScene")) << "the game cannot run yet";
    const double early = percent();
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 100);
    EXPECT_TRUE(driver.showsText("正在下载"));

    // A second tap while it runs starts nothing new and leaves the bar as it is.
    driver.tap(kIcon).wait(0.4);
    // About 0.9 s have passed, so the bar stands near 40%. Had the second tap started over, it
    // would be near 20% again, no further than the first reading.
    EXPECT_GT(percent(), early);
    EXPECT_FALSE(driver.isShown("RoomScene"));

    // Ten steps of 0.2 s make 2 s, so this wait is enough even for a download that has just begun.
    driver.wait(kWholeDownload).settle();
    EXPECT_FALSE(bar()) << "the bar goes when the download is done";
    EXPECT_TRUE(installed());
    driver.tap(kIcon).wait(1).settle();
    EXPECT_TRUE(driver.isShown("RoomScene"));
    driver.checkScreen();
    driver.checkLog();
}

TEST_F(GameDownloadJourney, OnMobileDataTheGateAsksFirstAndCancellingFetchesNothing) {
    // Set before the tap, since the question comes up when the download is asked for.
    centre.appDelegate().setOnMobileData(true);
    driver.tap(kIcon).settle(0.5);
    ASSERT_TRUE(driver.showsText(ClientString::STRING_DOWNLOAD_WITH_LTE));
    driver.tap("msgbox_cancel_btn").wait(1).settle();
    EXPECT_FALSE(bar());
    EXPECT_FALSE(installed());

    driver.tap(kIcon).settle(0.5);
    driver.tap("msgbox_ok_btn").wait(0.5);
    EXPECT_TRUE(bar());
    driver.wait(kWholeDownload).settle();
    EXPECT_TRUE(installed());
    driver.checkLog();
}

TEST_F(GameDownloadJourney, ABrokenDownloadHidesTheBarSilentlyAndTheIconTriesAgain) {
    // The download stops at 80%, after about 1.6 s, which is well within the wait below.
    centre.plazaController().breakDownloadsAt(80);
    driver.tap(kIcon);
    EXPECT_TRUE(bar());
    driver.wait(kWholeDownload).settle();
    EXPECT_FALSE(bar());
    EXPECT_FALSE(installed());
    EXPECT_FALSE(driver.isShown("msgbox_ok_btn")) << "the icon tells no failure";
    EXPECT_FALSE(driver.isShown("RoomScene"));

    centre.plazaController().breakDownloadsAt(std::nullopt);
    driver.tap(kIcon);
    EXPECT_TRUE(bar());
    // A download that went on from the break would start near 80, so a value below 50 shows that
    // it began anew.
    EXPECT_LT(percent(), 50) << "a new try starts from the beginning";
    driver.wait(kWholeDownload).settle();
    EXPECT_TRUE(installed());
    driver.checkLog();
}

} // namespace veruvu::testing
