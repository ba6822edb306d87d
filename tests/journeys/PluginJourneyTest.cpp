#include "engine/core/Scheduler.h"
#include "engine/layout/Layout.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/plugin/PluginBarPlan.h"
#include "hall/plugin/PluginBtnLayer.h"
#include "hall/plugin/PluginSwitches.h"
#include "host/AppShell.h"
#include "host/Plaza.h"
#include "support/Driver.h"
#include "support/Login.h"
#include "support/SilentAudio.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <fstream>

namespace veruvu::testing {

namespace {

constexpr std::string_view kRow = "PluginBottomMoreLayer";

/// A guest in the main hall with the day's welcomes closed.
void enterHallForPlugins(Driver& driver) {
    connectAsGuestOf(driver, "02:00:00:00:0d:01").settle();
    testing::closeHallWelcomes(driver);
    ASSERT_TRUE(driver.isShown("hall_scene")) << driver.tree();
}

/// How long to wait from now until that many seconds after a moment of the frame clock. A tap takes a few
/// frames, so a row opens a little after the moment taken before its tap.
double untilAfter(double moment, double seconds) {
    return std::max(moment + seconds - theScheduler->now(), 0.0);
}

bool badgeShown(const Driver& driver, std::string_view plugin) {
    auto* button = driver.find(std::string(plugin) + "_btn");
    return button && button->find("tip_flag_img").isShown();
}

/// A resource folder whose plug-in list the test writes, searched before the app's own.
Path pluginListFolder(std::string_view list) {
    Path folder = freshFolder("plugins");
    std::filesystem::create_directories(folder / "plugin");
    std::ofstream(folder / "plugin" / "pluginlist.json") << list;
    return folder;
}

} // namespace

TEST(PluginJourney, TheHallShowsBothBarsWithFinishedButtonsAndRedDotsWhereDue) {
    Driver driver;
    enterHallForPlugins(driver);
    for (auto shown : {"Shop_btn", "Task_btn", "Bank_btn", "Exchange_btn", "Package_btn", "Activity_btn",
                       "more_btn", "RankTop_btn", "Message_btn", "Setting_btn"})
        EXPECT_TRUE(driver.isShown(shown)) << shown;
    EXPECT_FALSE(driver.isShown("Auction_btn")) << "it waits behind the more button";
    EXPECT_FALSE(driver.isShown("Recommend_btn")) << "it is for the private-table hall";
    EXPECT_TRUE(driver.isShown("FirstRecharge_btn")) << "the centre offers it to a new player";
    EXPECT_TRUE(badgeShown(driver, "Message")) << "the mail was not opened today";
    EXPECT_TRUE(badgeShown(driver, "Activity")) << "the activities were not opened today";

    // The top bar runs leftwards from its right edge, in the order of the plug-in list.
    const auto x = [&](std::string_view name) { return driver.shown(name).worldBox().x; };
    EXPECT_LT(x("RankTop_btn"), x("Message_btn"));
    EXPECT_LT(x("Message_btn"), x("Setting_btn"));
    // At the width the hall is drawn for, its four buttons spread over 60% of the screen: 84 wide each, the
    // space between them is 0.6 x 1364 / 4 - 84.
    EXPECT_NEAR(x("Setting_btn") - driver.shown("Message_btn").worldBox().right(), 120.6, 0.01);

    // Every button's picture is drawn art.
    for (auto name :
         {"Activity", "Auction", "Bank", "CollectionLottery", "Exchange", "FirstRecharge", "OneKeyJoinGroup",
          "Package", "Rank", "RankTop", "Recommend", "Service", "Setting", "Share", "Task"}) {
        const auto* traits = findPluginTraits(name);
        ASSERT_TRUE(traits) << name;
        EXPECT_TRUE(theResources->exists(traits->picture)) << traits->picture;
    }

    // A room list brings its own buttons where the top bar stands; the bar comes back with the hall.
    driver.tap("game_node_10").wait(1).settle();
    ASSERT_TRUE(driver.isShown("RoomScene"));
    EXPECT_FALSE(driver.isShown("Setting_btn"));
    driver.tap("back_btn").wait(1).settle();
    EXPECT_TRUE(driver.isShown("Setting_btn"));

    // On a narrow screen the top bar keeps clear of the wealth, and the bottom bar of the private-table
    // button.
    driver.resize({1024, 768}).settle();
    EXPECT_GE(driver.shown("RankTop_btn").worldBox().x, driver.shown("wealth_panel").worldBox().right());
    EXPECT_LE(driver.shown("more_btn").worldBox().right(), driver.shown("gamebox_btn").worldBox().x);
    driver.checkScreen();
    driver.checkLog();
}

TEST(PluginJourney, TheOverflowRowClosesOnItsTimerOnATapBesideItAndOnASecondTap) {
    Driver driver;
    enterHallForPlugins(driver);
    double opened = theScheduler->now();
    driver.tap("more_btn");
    driver.settle(0.5);
    ASSERT_TRUE(driver.isShown(kRow));
    const double fullWidth = driver.shown("bg").size().width;
    EXPECT_DOUBLE_EQ(fullWidth, overflowWidth(7, 84, 2));
    for (auto shown : {"Auction_btn", "Rank_btn", "Lottery_btn", "CollectionLottery_btn", "WebActivity_btn",
                       "Service_btn", "OneKeyJoinGroup_btn"})
        EXPECT_TRUE(driver.isShown(shown)) << shown;
    driver.checkScreen();
    driver.wait(untilAfter(opened, 4.5));
    EXPECT_TRUE(driver.isShown(kRow));
    driver.wait(untilAfter(opened, 5.9));
    EXPECT_FALSE(driver.isShown(kRow)) << "closed by its timer";

    driver.tap("more_btn").settle(0.5);
    driver.tapAt({20, 400}).settle(0.5);
    EXPECT_FALSE(driver.isShown(kRow)) << "closed by a tap beside it";
    driver.tap("more_btn").settle(0.5);
    driver.back().settle(0.5);
    EXPECT_FALSE(driver.isShown(kRow)) << "closed by the back key";
    EXPECT_TRUE(driver.isShown("hall_scene"));
    EXPECT_FALSE(driver.isShown("CloseLayer")) << "the back key went no further";

    // A second tap closes it and stops the timer, so that a row opened soon after stays its full time.
    // The row lies over the more button: the second tap lands on the row, beside its buttons.
    const Vec2 more = driver.shown("more_btn").worldBox().centre();
    driver.tap("more_btn").wait(1);
    driver.tapAt(more).wait(1);
    EXPECT_FALSE(driver.isShown(kRow));
    opened = theScheduler->now();
    driver.tap("more_btn");
    driver.wait(untilAfter(opened, 4.5));
    EXPECT_TRUE(driver.isShown(kRow));
    driver.wait(untilAfter(opened, 5.9));
    EXPECT_FALSE(driver.isShown(kRow));

    // Each opening asks the buttons afresh, and the row shrinks to those that show.
    theHostConfig->WriteUserBoolConfig(CONFIG_BOOL_SHOW_MARKET, false);
    driver.tap("more_btn").settle(0.5);
    EXPECT_FALSE(driver.isShown("Auction_btn"));
    EXPECT_DOUBLE_EQ(fullWidth - driver.shown("bg").size().width, 84 + 20 + 2);
    theHostConfig->WriteUserBoolConfig(CONFIG_BOOL_SHOW_MARKET, true);
    driver.tapAt({20, 400}).settle(0.5);

    // Only some screens close the row behind them.
    driver.tap("more_btn").settle(0.5);
    driver.tap("Service_btn").settle(0.5);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_PLEASE_LOOK_FORWARD_TO)) << "no customer service here";
    EXPECT_TRUE(driver.isShown(kRow));
    driver.tap("Auction_btn").settle(0.5);
    EXPECT_FALSE(driver.isShown(kRow));
    driver.checkLog();
}

TEST(PluginJourney, TheRowsTimerGoesWithItsButtonWhenTheHallIsLeft) {
    Driver driver;
    enterHallForPlugins(driver);
    driver.tap("more_btn").wait(1);
    ASSERT_TRUE(switchToHallScene(NORMAL_HALL_SCENE));
    driver.wait(2).settle();
    EXPECT_FALSE(driver.isShown(kRow)) << "the row went with the hall";

    // The new hall's row keeps its own time: the old timer, had it lived, would close it now.
    const double opened = theScheduler->now();
    driver.tap("more_btn");
    driver.wait(untilAfter(opened, 4.5));
    EXPECT_TRUE(driver.isShown(kRow));
    driver.wait(untilAfter(opened, 5.9));
    EXPECT_FALSE(driver.isShown(kRow));
    driver.checkLog();
}

TEST(PluginJourney, AWebActivityInABottomSlotIsDressedAndOpensItsPage) {
    const auto folder = pluginListFolder(R"({"bottomCount": 3, "top": [], "bottom": [
        {"pluginName": "WebActivity", "pluginPositionId": 1, "pluginScene": 2},
        {"pluginName": "Bank", "pluginPositionId": 2, "pluginScene": 0},
        {"pluginName": "", "pluginPositionId": 3, "pluginScene": 2},
        {"pluginName": "Nothing", "pluginPositionId": 4, "pluginScene": 2}]})");
    {
        Driver driver({.extraResourceFolders = {folder}});
        enterHallForPlugins(driver);
        EXPECT_FALSE(driver.isShown("more_btn")) << "entries without a button take no slot";
        EXPECT_EQ(driver.shown<ImageView>("img").texturePath(),
                  "images/addin/hall/extra_activity/spring_btn.png");
        driver.tap("WebActivity_btn").settle(1);
        EXPECT_TRUE(driver.isShown("WebViewLayer") || !driver.shell().openedUrls.empty())
            << "the activity's page opened";
    }
    std::filesystem::remove_all(folder);
}

TEST(PluginJourney, TheGroupJoinDialogCopiesThePublicAccountAndStaysOpen) {
    Driver driver;
    enterHallForPlugins(driver);
    driver.tap("more_btn").settle(0.5);
    driver.tap("OneKeyJoinGroup_btn").settle(1);
    ASSERT_TRUE(driver.isShown("OneKeyJoinGroupLayer"));
    driver.checkScreen();

    // Between its two cards the dialog's own background takes the tap.
    driver.tapAt(driver.shown("onkey_join_group_bg").worldBox().centre()).settle(0.5);
    EXPECT_TRUE(driver.isShown("OneKeyJoinGroupLayer"));

    driver.tap("join_QQ_group_btn").settle(0.5);
    driver.tap("btn_copy").settle(0.5);
    EXPECT_EQ(driver.shell().clipboard, "黑五棋牌");
    EXPECT_TRUE(driver.showsText("公众号“黑五棋牌”已复制"))
        << fmt::format("{}", fmt::join(driver.shownTexts(), "|"));
    driver.tap("msgbox_ok_btn").settle(0.5);
    EXPECT_TRUE(driver.isShown("OneKeyJoinGroupLayer"));

    driver.tap("close_btn").settle(1);
    EXPECT_FALSE(driver.isShown("OneKeyJoinGroupLayer"));
    openLayerByName("OneKeyJoinGroupLayer");
    driver.settle(1).tapAt({10, 10}).settle(1);
    EXPECT_FALSE(driver.isShown("OneKeyJoinGroupLayer")) << "a tap beside it closes it";
    driver.checkLog();
}

} // namespace veruvu::testing

namespace veruvu::testing {

namespace {

/// Closes whatever a button opened by putting up a fresh hall, its welcomes closed.
void backToAFreshHall(Driver& driver) {
    ASSERT_TRUE(switchToHallScene(NORMAL_HALL_SCENE));
    driver.wait(2).settle();
    testing::closeHallWelcomes(driver);
}

} // namespace

TEST(PluginJourney, EveryButtonOfTheMainHallOpensItsFeaturesOwnScreen) {
    Driver driver;
    enterHallForPlugins(driver);
    struct Case {
        std::string_view button;
        /// A widget of the screen it opens.
        std::string_view screen;
        bool behindMore = false;
    };
    const std::vector<Case> cases{
        {"Shop_btn", "RechargeScene"},
        {"Task_btn", "TaskScene"},
        {"Bank_btn", "login_bank_bg"},
        {"Exchange_btn", "award_label"},
        {"Package_btn", "packet_panel"},
        {"RankTop_btn", "top_active_list_btn"},
        {"Message_btn", "message_layer_bg"},
        {"FirstRecharge_btn", "reward_img"},
        {"Setting_btn", "check_ver_btn"},
        {"Activity_btn", "activity_list"},
        {"Auction_btn", "auction_house_page", true},
        {"Lottery_btn", "lottery_bg_img", true},
        {"CollectionLottery_btn", "lottery_bg_img", true},
        {"Rank_btn", "top_active_list_btn", true},
        {"OneKeyJoinGroup_btn", "OneKeyJoinGroupLayer", true},
    };
    for (const auto& [button, screen, behindMore] : cases) {
        SCOPED_TRACE(button);
        if (behindMore)
            driver.tap("more_btn").settle(0.5);
        driver.tap(button).wait(1).settle(2);
        EXPECT_TRUE(driver.isShown(screen)) << driver.tree();
        backToAFreshHall(driver);
    }
    driver.checkLog();
}

TEST(PluginJourney, ATapOnThePackageButtonClicksAsTheUserCentreOpensOnItsPackagePage) {
    Driver driver;
    enterHallForPlugins(driver);
    const auto& effects = dynamic_cast<SilentAudio&>(*theAudio).effects;
    const auto clicks = [&] { return std::ranges::count(effects, std::string("sound/click.mp3")); };
    const auto before = clicks();
    driver.tap("Package_btn").wait(1).settle(2);
    ASSERT_TRUE(driver.isShown("packet_panel"));
    ASSERT_TRUE(driver.isShown("details_panel")) << "the guest holds items, the first of them chosen";
    EXPECT_EQ(clicks() - before, 2) << "the profile page chosen as the centre opens, then the package page";

    // A tab taken by hand clicks once, its first item chosen with it.
    for (const auto* tab : {"user_center_label", "packet_label"}) {
        SCOPED_TRACE(tab);
        const auto then = clicks();
        driver.tap(tab).settle();
        EXPECT_EQ(clicks() - then, 1);
    }
}

TEST(PluginJourney, TheFirstRechargeButtonShowsUntilThePlayersFirstRechargeOfAnyPack) {
    Driver driver;
    enterHallForPlugins(driver);
    ASSERT_TRUE(driver.isShown("FirstRecharge_btn")) << "a new player may take the offer";

    // A pack of the recharge dialog is the first recharge: the offer is gone, though it was not used.
    addToRunningScene(theScreenOpeners->rechargeLayer(RechargePage::Wealth));
    driver.settle();
    driver.tap(fmt::format("buy_pack_{}", theConfigMgr->getRechargeJson().at(0).id)).settle();
    driver.tap("pay_Alipay_btn").settle();
    driver.tap("sheet_succeed_btn").wait(1).settle();
    EXPECT_FALSE(thePreferences->getBool(plugin::kFirstRechargeUsed));
    backToAFreshHall(driver);
    EXPECT_FALSE(driver.isShown("FirstRecharge_btn"));
    driver.restartApp();
    enterHallForPlugins(driver);
    EXPECT_FALSE(driver.isShown("FirstRecharge_btn")) << "the centre remembers it";
    driver.checkLog();
}

TEST(PluginJourney, TheCentreAnswersTheFirstRechargeCheckOnlyForAKnownOffer) {
    Driver driver;
    enterHallForPlugins(driver);
    struct Heard final : Tracked {
        std::vector<std::optional<bool>> answers;
    } heard;
    theHallEventMgr->registerUiHandler(
        HallEventType::EVENT_CHECK_VIRGIN_RECHARGE, heard, [&](const ApiAnswer<Envelope>& answer) {
            heard.answers.push_back(answer.ok && answer.data ? std::optional(answer.data->IsSuccess)
                                                             : std::nullopt);
        });
    theVqApiRequest->requestUserPurchaseCountCheck(theConfigMgr->getFirstRechargeJson().id);
    theVqApiRequest->requestUserPurchaseCountCheck(999);
    driver.wait(1).settle();
    EXPECT_EQ(heard.answers, (std::vector<std::optional<bool>>{true, false}));
    theHallEventMgr->removeUiHandler(heard);
}

} // namespace veruvu::testing
