/*
 * Starts the app with hall ads of the test's own making, taps the first one and checks which
 * screen or sheet comes up. The data runs from a JSON file written by AdsFolder, through a Driver
 * that takes the folder as an extra resource folder, to the hall that lists the ads. The order
 * matters: the folder is written before its Driver starts and, being declared first, is removed
 * only after the Driver is gone.
 */
#include "engine/scene/Director.h"
#include "engine/widget/ListView.h"
#include "hall/config/ClientString.h"
#include "support/Driver.h"
#include "support/Login.h"

#include <gtest/gtest.h>

#include <fstream>

namespace veruvu::testing {

namespace {

/// A resource folder whose hall ads are the ones given, each its own fields beside its picture, searched
/// before the app's own.
class AdsFolder {
public:
    // Each string is pasted unchanged into one JSON object, so it has to be bare members without
    // braces or an outer comma. The first string gets sortId 1, the second 2, while the hall's
    // nodes count from ad_0.
    explicit AdsFolder(const std::vector<std::string_view>& adsFields) {
        _path = freshFolder("ads");
        std::filesystem::create_directories(_path / "hallAds");
        std::ofstream file(_path / "hallAds" / "ads.json");
        file << R"({"ads": [)";
        for (std::size_t index = 0; index < adsFields.size(); ++index)
            file << (index == 0 ? "" : ", ") << R"({"sortId": )" << index + 1
                 << R"(, "channels": "all", "imgName": "ad_black_five.png", )" << adsFields[index] << "}";
        file << "]}";
    }
    ~AdsFolder() { std::filesystem::remove_all(_path); }
    // A copy would remove the folder under the object that still uses it.
    AdsFolder(const AdsFolder&) = delete;
    AdsFolder& operator=(const AdsFolder&) = delete;
    const Path& path() const { return _path; }

private:
    Path _path;
};

void enterHallForAds(Driver& driver) {
    connectAsGuestOf(driver, "02:00:00:00:0d:21").settle();
    testing::closeHallWelcomes(driver);
}

} // namespace

TEST(HallAdJourney, ATappedAdDoesWhatItsAppUrlOrItsScreenNameSays) {
    struct Case {
        std::string_view what;
        std::string_view adFields;
        /// What the player sees once the ad has done its work.
        std::string_view shown;
    };
    const std::vector<Case> cases{
        {"a game, fast-started", R"("urlEvent": "vavuzu://goto_game?gameid=299")", "button_ready"},
        {"a room", R"("urlEvent": "vavuzu://goto_room?roomid=101")", "button_ready"},
        {"a private table", R"("urlEvent": "vavuzu://entergamebox?boxid=888888")", "button_ready"},
        {"a share to the moments", R"("urlEvent": "vavuzu://share?platform=wechatmoments")",
         "sheet_succeed_btn"},
        {"a screen by its name", R"("event": "Recharge")", "wealth_count"},
    };
    for (const auto& [what, adFields, shown] : cases) {
        SCOPED_TRACE(what);
        AdsFolder ads({adFields});
        Driver driver({.extraResourceFolders = {ads.path()}});
        enterHallForAds(driver);
        ASSERT_TRUE(driver.isShown("ad_0")) << driver.tree();
        // One ad was written, so a second would have to come from another list.
        EXPECT_FALSE(driver.isShown("ad_1"));
        driver.tap("ad_0").wait(1).settle();
        EXPECT_TRUE(driver.shownWithin(shown, 10)) << driver.tree();
        driver.checkLog();
    }
}

TEST(HallAdJourney, AShareAdTellsHowTheShareEnded) {
    AdsFolder ads({R"("urlEvent": "vavuzu://share?platform=wechat")"});
    Driver driver({.extraResourceFolders = {ads.path()}});
    enterHallForAds(driver);
    driver.tap("ad_0").settle(1);
    driver.tap("sheet_succeed_btn").settle(0.5);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_SHARE_SUCCESS));
    // The same ad is tapped again in the same run, so the first share must have left it working.
    driver.tap("ad_0").settle(1);
    driver.tap("sheet_cancel_btn").settle(0.5);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_SHARE_CANCEL));
    driver.checkLog();
}

TEST(HallAdJourney, ATapOpensTheAdShownWhereTheFingerCameDownHoweverThePagesTurnAroundIt) {
    struct Case {
        std::string_view what;
        /// Whether the finger comes down as the pager begins a turn of its own.
        bool asATurnBegins;
        double held;
    };
    // The pages turn every ten seconds, in a third of a second.
    const std::vector<Case> cases{
        {"a finger held for longer than the pages wait", false, 10.5},
        {"a tap as the pages begin to turn", true, 0.1},
    };
    for (const auto& [what, asATurnBegins, held] : cases) {
        SCOPED_TRACE(what);
        AdsFolder ads({R"("urlEvent": "vavuzu://share?platform=wechat")", R"("event": "Recharge")"});
        Driver driver({.extraResourceFolders = {ads.path()}});
        enterHallForAds(driver);
        const auto& pages = driver.shown<PageView>("ad_page");
        // Measured before the pages have been waited for, the point stays the same on the screen
        // however far they have moved when it is used.
        const Vec2 point = driver.shown("ad_0").worldBox().centre();
        if (asATurnBegins) {
            // Going frame by frame ends the wait within a frame of the turn's start; 11 seconds is
            // one more than the pages wait. The finger then comes down 0.1 seconds later and lifts
            // at about 0.2, still inside the turn's third of a second.
            for (double waited = 0; waited < 11 && pages.scrolled() == 0; waited += Driver::kFrameSeconds)
                driver.wait(Driver::kFrameSeconds);
            ASSERT_GT(pages.scrolled(), 0) << "the pages turn";
            driver.wait(0.1);
        }
        auto& input = theDirector->input();
        // Press and release are sent apart, so that time runs on for the pages with the finger
        // down.
        input.touchBegan(point);
        driver.wait(held);
        input.touchEnded(point);
        driver.settle(1);
        EXPECT_TRUE(driver.isShown("sheet_succeed_btn")) << "the first ad's share";
        EXPECT_FALSE(driver.isShown("wealth_count")) << "not the second ad's recharge";
        EXPECT_EQ(pages.currentPage(), 0);
        driver.checkLog();
    }
}

} // namespace veruvu::testing
