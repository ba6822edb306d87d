#include "hall/config/ClientString.h"
#include "support/Driver.h"
#include "support/Login.h"

#include <gtest/gtest.h>

#include <fstream>

namespace veruvu::testing {

namespace {

/// A resource folder whose hall ads are the one ad given, searched before the app's own.
class OneAdFolder {
public:
    explicit OneAdFolder(std::string_view adFields) {
        _path = freshFolder("ads");
        std::filesystem::create_directories(_path / "hallAds");
        std::ofstream(_path / "hallAds" / "ads.json")
            << R"({"ads": [{"sortId": 1, "channels": "all", "imgName": "ad_black_five.png", )" << adFields
            << "}]}";
    }
    ~OneAdFolder() { std::filesystem::remove_all(_path); }
    OneAdFolder(const OneAdFolder&) = delete;
    OneAdFolder& operator=(const OneAdFolder&) = delete;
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
        OneAdFolder ads(adFields);
        Driver driver({.extraResourceFolders = {ads.path()}});
        enterHallForAds(driver);
        ASSERT_TRUE(driver.isShown("ad_0")) << driver.tree();
        EXPECT_FALSE(driver.isShown("ad_1"));
        driver.tap("ad_0").wait(1).settle();
        EXPECT_TRUE(driver.shownWithin(shown, 10)) << driver.tree();
        driver.checkLog();
    }
}

TEST(HallAdJourney, AShareAdTellsHowTheShareEnded) {
    OneAdFolder ads(R"("urlEvent": "vavuzu://share?platform=wechat")");
    Driver driver({.extraResourceFolders = {ads.path()}});
    enterHallForAds(driver);
    driver.tap("ad_0").settle(1);
    driver.tap("sheet_succeed_btn").settle(0.5);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_SHARE_SUCCESS));
    driver.tap("ad_0").settle(1);
    driver.tap("sheet_cancel_btn").settle(0.5);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_SHARE_CANCEL));
    driver.checkLog();
}

} // namespace veruvu::testing
