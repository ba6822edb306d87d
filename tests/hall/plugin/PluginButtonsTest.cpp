#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/LayerNames.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/plugin/PluginActions.h"
#include "hall/plugin/PluginModules.h"
#include "hall/plugin/PluginSwitches.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "support/Driver.h"
#include "support/Login.h"

#include <gtest/gtest.h>

#include <fstream>

namespace veruvu::testing {

namespace {

using namespace HallEventType;

/// Counts the requests to close the overflow popup.
struct PopupCloseProbe final : Tracked {
    int heard = 0;
};

/// A guest in the hall, then a blank scene on which the test puts single plug-in buttons. The screens that
/// the buttons open are stand-ins that note their names.
class PluginButtonsTest : public ::testing::Test {
protected:
    // The default argument makes this the default constructor that TEST_F needs, while derived
    // fixtures pass their own settings.
    explicit PluginButtonsTest(DriverSettings settings = {}) : driver(std::move(settings)) {
        connectAsGuestOf(driver, "02:00:00:00:0b:07").settle();
        testing::closeHallWelcomes(driver);
        driver.showBlankScene();
        standIns();
        // The subscription belongs to the probe, a member that lives as long as the fixture.
        theHallEventMgr->registerUiHandler(EVENT_MORE_BOTTOM_BTN_CLICK, probe, [this] { ++probe.heard; });
    }

    /// A fresh button of that plug-in, asked whether it shows, and on the stage when it does.
    std::shared_ptr<PluginBtnLayer> place(std::string_view name) {
        auto button = loadPluginModule(theVqClientLogic->getPluginEntryByJson(name));
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed load is only
        // noted here and the next line checks the pointer again.
        EXPECT_TRUE(button) << name;
        // A button that does not want to show is still returned to the test, but it is not put on
        // the stage.
        if (button && button->isShowBtn()) {
            button->setPosition({400, 400});
            addToRunningScene(button);
        }
        driver.settle();
        return button;
    }

    bool badgeShown(std::string_view name) const {
        // Buttons are found by the plug-in's name with "_btn" added. A button that is not on the
        // stage counts as having no badge.
        auto* button = driver.find(std::string(name) + "_btn");
        return button && button->find("tip_flag_img").isShown();
    }

    // Notes the name and returns an empty layer, so that the button has a real node to work with.
    NodePtr standIn(const std::string& name) {
        opened.push_back(name);
        auto layer = make<Layer>();
        layer->setName(name);
        return layer;
    }

    void standIns() {
        auto& openers = *theScreenOpeners;
        // The name is captured by value, because the openers run long after this loop has ended.
        for (auto name : {layerName::kAuction, layerName::kActivity, layerName::kMessage, layerName::kRank,
                          layerName::kSetting, layerName::kTask, layerName::kGroupJoin})
            openers.registerLayer(std::string(name), [this, name] { return standIn(std::string(name)); });
        // Where an opener takes an argument that matters, the argument goes into the noted name. A
        // button that asks for the wrong tab, lottery type or page then fails on the name alone.
        openers.rechargeScene = [this](ShopTab tab) {
            return standIn(tab == ShopTab::Wealth ? "shop" : "shop on another tab");
        };
        openers.firstRechargeLayer = [this] { return standIn("first recharge"); };
        openers.lotteryLayer = [this](int type) { return standIn("lottery " + std::to_string(type)); };
        openers.exchangeAwardLayer = [this] { return standIn("exchange"); };
        openers.userInfoLayer = [this](bool package) { return standIn(package ? "package" : "profile"); };
        openers.inviteCodeLayer = [this] { return standIn("invite code"); };
        openers.bankLoginLayer = [this] { return standIn("bank login"); };
        openers.shareSelectLayer = [this](const ShareInfo&, const ShareInfo&, const PluginCallback&) {
            return standIn("share");
        };
        openers.webViewLayer = [this](const std::string&, const std::string&) { return standIn("web view"); };
    }

    Driver driver;
    PopupCloseProbe probe;
    std::vector<std::string> opened;
};

// The list is alphabetical, and offered() keeps its order, so expected lists have to be
// alphabetical too.
constexpr std::array kAllPlugins{"Activity",      "Auction", "Bank",      "CollectionLottery", "Exchange",
                                 "FirstRecharge", "Lottery", "Message",   "OneKeyJoinGroup",   "Package",
                                 "Rank",          "RankTop", "Recommend", "Service",           "Setting",
                                 "Share",         "Shop",    "Task",      "WebActivity"};

// Asks each button whether it would show without putting it on the stage, so nothing is left
// behind between two calls.
std::vector<std::string> offered() {
    std::vector<std::string> shown;
    for (std::string_view name : kAllPlugins)
        if (auto button = loadPluginModule(theVqClientLogic->getPluginEntryByJson(name)); button->isShowBtn())
            shown.emplace_back(name);
    return shown;
}

} // namespace

TEST_F(PluginButtonsTest, EveryButtonLoadsByItsModulePathOfThisBuildOnly) {
    for (std::string_view name : kAllPlugins) {
        const auto path = theVqClientLogic->getPluginEntryByJson(name);
        EXPECT_TRUE(loadPluginModule(path)) << path;
        // Module paths differ between builds by a ".64bit" part after ".src". The test works out
        // which kind this build uses and turns the path into the other kind, which must not load.
        const bool wide = contains(path, ".64bit.");
        const auto other =
            wide ? replaceAll(path, ".src.64bit.", ".src.") : replaceAll(path, ".src.", ".src.64bit.");
        EXPECT_FALSE(loadPluginModule(other)) << other;
    }
    // An unknown module and an empty path both give a null button.
    EXPECT_FALSE(loadPluginModule("plugin.vqPluginNothing.src.64bit.NothingBtnLayer"));
    EXPECT_FALSE(loadPluginModule(""));
    driver.checkLog();
}

TEST_F(PluginButtonsTest, WithEveryFeatureOnAllNineteenAreOfferedAndTheSwitchesHideTheirs) {
    EXPECT_EQ(offered().size(), kAllPlugins.size());

    // Nine switches go off, yet ten buttons disappear through them, since Rank and RankTop both
    // leave. With the first-recharge flag below that makes eleven of nineteen, and eight remain.
    for (auto name : {CONFIG_BOOL_SHOW_ACTIVITY, CONFIG_BOOL_SHOW_MARKET, CONFIG_BOOL_SHOW_LOTTERY,
                      CONFIG_BOOL_SHOW_MESSAGE, CONFIG_BOOL_SHOW_RANK, CONFIG_BOOL_SHOW_APP_SHARE,
                      CONFIG_BOOL_SHOW_SHOP, CONFIG_BOOL_SHOW_TASK, CONFIG_BOOL_SHOW_EXTRA_ACTIVITY})
        theHostConfig->WriteUserBoolConfig(name, false);
    // The first-recharge button depends on a stored preference instead of a switch, so it has to
    // be turned off separately.
    thePreferences->setBool(plugin::kFirstRechargeUsed, true);
    EXPECT_EQ(offered(), (std::vector<std::string>{"Bank", "CollectionLottery", "Exchange", "OneKeyJoinGroup",
                                                   "Package", "Recommend", "Service", "Setting"}));
}

/// A centre whose server hides the buttons it can hide and offers none of those it may offer.
class PluginSwitchOptionsTest : public PluginButtonsTest {
protected:
    // Static, because it is called to build the base class, before this fixture exists.
    static DriverSettings hidingSettings() {
        const auto file = std::filesystem::temp_directory_path() / "veruvu-plugin-hiding.ini";
        // The options are bits of one number. An option that is not named here is off in the file.
        const int hiding = HallConstants::SWITCH_OPT_RECOMMEND | HallConstants::SWITCH_OPT_EXCHANGE_HIDE |
                           HallConstants::SWITCH_OPT_SERVICE_HIDE | HallConstants::SWITCH_OPT_POPUP_HIDE;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the driver is given its path. A file left by an earlier run is
        // overwritten.
        std::ofstream(file) << "[Settings]\nswitchOptions=" << hiding << "\n";
        return {.configFile = file};
    }
    PluginSwitchOptionsTest() : PluginButtonsTest(hidingSettings()) {}
};

TEST_F(PluginSwitchOptionsTest, TheServersOptionsHideAndOfferButtons) {
    const auto shown = offered();
    for (auto hidden :
         {"Recommend", "Exchange", "Service", "CollectionLottery", "FirstRecharge", "OneKeyJoinGroup"})
        EXPECT_EQ(std::ranges::count(shown, hidden), 0) << hidden;
    // The total matters as much as the six names: it shows that the options took no other button
    // away.
    EXPECT_EQ(shown.size(), kAllPlugins.size() - 6);
}

TEST_F(PluginButtonsTest, TapsOpenTheirScreensAndOnlyFourCloseTheOverflowPopup) {
    struct Case {
        std::string_view plugin;
        std::string opens;
        bool closesPopup;
    };
    // Service has no row here, as its tap depends on the platform and the configured page; the
    // desktop fixtures further down cover it.
    const std::vector<Case> cases{
        {"Activity", "ActivityLayer", false},
        {"Auction", "AuctionHouseLayer", true},
        {"Bank", "bank login", false},
        {"CollectionLottery", "lottery 1", false},
        {"Exchange", "exchange", false},
        {"FirstRecharge", "first recharge", false},
        {"Lottery", "lottery 0", false},
        {"Message", "MessageLayer", false},
        {"OneKeyJoinGroup", "OneKeyJoinGroupLayer", false},
        {"Package", "package", false},
        {"Rank", "RankListLayer", true},
        {"RankTop", "RankListLayer", true},
        {"Recommend", "invite code", true},
        {"Setting", "SettingLayer", false},
        {"Share", "share", false},
        {"Shop", "shop", false},
        {"Task", "TaskScene", false},
        {"WebActivity", "web view", false},
    };
    for (const auto& [plugin, opens, closesPopup] : cases) {
        auto button = place(plugin);
        // The first-recharge button waits for the centre's word before it shows.
        button->setVisible(true);
        // Cleared only after the button is in place, so that what is noted from here on comes from
        // the tap.
        opened.clear();
        probe.heard = 0;
        driver.tap(std::string(plugin) + "_btn").settle(1);
        EXPECT_EQ(opened, std::vector<std::string>{opens}) << plugin;
        EXPECT_EQ(probe.heard, closesPopup ? 1 : 0) << plugin;
        driver.showBlankScene();
    }
    driver.checkLog();
}

TEST_F(PluginButtonsTest, ARememberedBankPasswordGoesStraightToTheCentre) {
    // Set before the tap, because the button chooses between the login dialog and the centre at
    // that moment.
    theMyself->bankPasswd = "remembered";
    place("Bank");
    driver.tap("Bank_btn");
    // Without a remembered password the tap asks for one (see the table of taps); with it, the centre
    // answers.
    EXPECT_TRUE(opened.empty());
    // Leaves time for the centre's answer, so that the log is checked after it has been handled.
    driver.wait(1).settle(1);
    driver.checkLog();
}

TEST_F(PluginButtonsTest, TheMessageBadgeCountsUnreadLettersUntilTheSwitchGoesOff) {
    // The badge has two causes: the messages were not opened today, or letters are unread. Marking
    // today removes the first, so the count alone decides in the rest of the test.
    theConfigMgr->markToday(CONFIG_STRING_LAST_MESSAGE_CLICK_DATE);
    theConfigMgr->user().unreadLetterCount = 0;
    place("Message");
    EXPECT_FALSE(badgeShown("Message")) << "read today, nothing unread";

    theConfigMgr->user().unreadLetterCount = 1;
    theHallEventMgr->sendUiHandler(EVENT_UNREAD_LETTER_COUNT);
    EXPECT_TRUE(badgeShown("Message"));
    EXPECT_EQ(driver.textOf("tip_count"), "1");

    // The switch goes off before the count drops to 0. A button that still listened would now hide
    // its badge, so a badge that stays proves the event was ignored.
    theHostConfig->WriteUserBoolConfig(CONFIG_BOOL_SHOW_MESSAGE, false);
    theConfigMgr->user().unreadLetterCount = 0;
    theHallEventMgr->sendUiHandler(EVENT_UNREAD_LETTER_COUNT);
    EXPECT_TRUE(badgeShown("Message")) << "a switched-off message button hears nothing";
}

TEST_F(PluginButtonsTest, TheTaskBadgeShowsOnANewDayAndThenFollowsTheClaimableCount) {
    // No award is waiting, so the old date is the only reason for the badge, and it therefore
    // shows without a number.
    theHallDataMgr->QuestCount = 0;
    theConfigMgr->user().lastTaskClickDate = "2001-01-01";
    place("Task");
    EXPECT_TRUE(badgeShown("Task")) << "the daily tasks were not looked at today";
    EXPECT_FALSE(driver.isShown("tip_count"));

    // The event carries no number. The button reads QuestCount when it hears the event, so the
    // count must be set first.
    theHallDataMgr->QuestCount = 2;
    theHallEventMgr->sendUiHandler(EVENT_QUEST_AWARD_COUNT_CHANGED);
    EXPECT_EQ(driver.textOf("tip_count"), "2");
    // The old click date is still stored, and yet the badge goes: after the first count event the
    // date no longer plays a part.
    theHallDataMgr->QuestCount = 0;
    theHallEventMgr->sendUiHandler(EVENT_QUEST_AWARD_COUNT_CHANGED);
    EXPECT_FALSE(badgeShown("Task")) << "the count alone decides now";
}

TEST_F(PluginButtonsTest, TheLotteryPictureBrightensOnEachNewDayUntilTheWheelIsOpened) {
    // Looks the picture up afresh at each call, so it also works after the button has been
    // replaced by a new one.
    const auto picture = [&] { return driver.shown<ImageView>("img").texturePath(); };
    // An empty date stands for a wheel that has not been opened yet.
    theConfigMgr->user().lastLotteryClickDate.clear();
    place("Lottery");
    EXPECT_EQ(picture(), "plugin/vqPluginLottery/res/lottery_ani_0_1.png");
    // Opening the wheel swaps the picture at once, on the button that is already on the stage.
    driver.tap("Lottery_btn").settle(1);
    EXPECT_EQ(picture(), "plugin/vqPluginLottery/res/lottery_ani_0.png");

    // A full 24 hours on the driver's clock always lands on another date, whatever the time of day
    // at the start. The button is then placed anew and picks its picture for that day.
    driver.clock().advance(24 * 60 * 60);
    driver.showBlankScene();
    place("Lottery");
    EXPECT_EQ(picture(), "plugin/vqPluginLottery/res/lottery_ani_0_1.png");
}

TEST_F(PluginButtonsTest, TheInviteButtonAsksOnceAndAnAlreadyBoundCodeOnlyToasts) {
    // The centre answers whether a code is bound; a new guest has none.
    place("Recommend");
    // The button's question goes to the centre, so the answer is there only after a wait.
    driver.wait(1).settle();
    ASSERT_TRUE(theHallDataMgr->inviteCodeInfo);
    EXPECT_EQ(theHallDataMgr->bindedInviteCode, false);
    EXPECT_TRUE(badgeShown("Recommend"));

    // A failed check counts as no code bound.
    theHallEventMgr->sendUiHandler(EVENT_CHECK_BIND_INVITE_CODE, ApiAnswer<InviteCodeInfo>{});
    EXPECT_TRUE(badgeShown("Recommend"));

    // The two flags differ: ok says that the request itself worked, while IsSuccess = false inside
    // the data means that a code is already bound. Only the two together take the badge away, as
    // the failed request above left it showing.
    theHallEventMgr->sendUiHandler(
        EVENT_CHECK_BIND_INVITE_CODE,
        ApiAnswer<InviteCodeInfo>{.ok = true, .data = InviteCodeInfo{.IsSuccess = false}});
    EXPECT_FALSE(badgeShown("Recommend"));
    opened.clear();
    driver.tap("Recommend_btn").settle(0.5);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(driver.showsText(ClientString::STRING_BINDED_INVITE_CODE));
    EXPECT_EQ(probe.heard, 1) << "the popup closes all the same";
}

TEST_F(PluginButtonsTest, TheFirstRechargeButtonShowsOnTheCentresWordAndGoesOnceTheOfferIsTaken) {
    // The button agrees to be shown and so goes on the stage, but its node stays invisible at
    // first. That is why both isShowBtn and isShown are checked in this test.
    auto button = place("FirstRecharge");
    EXPECT_FALSE(button->isShown()) << "hidden until the centre answers";
    theHallEventMgr->sendUiHandler(EVENT_CHECK_VIRGIN_RECHARGE, ApiAnswer<Envelope>{.ok = false});
    EXPECT_FALSE(button->isShown()) << "a failed answer changes nothing";
    // It takes a request that worked and an IsSuccess of true inside the data to bring the button
    // up.
    theHallEventMgr->sendUiHandler(EVENT_CHECK_VIRGIN_RECHARGE,
                                   ApiAnswer<Envelope>{.ok = true, .data = Envelope{.IsSuccess = true}});
    EXPECT_TRUE(button->isShown());

    // The preference is written before the event, which carries nothing and only makes the button
    // look again.
    thePreferences->setBool(plugin::kFirstRechargeUsed, true);
    theHallEventMgr->sendUiHandler(EVENT_REFRESH_FIRST_RECHARGE);
    EXPECT_FALSE(button->isShown());
    // A button loaded from now on would not be offered either, so the offer does not come back
    // with the next scene.
    EXPECT_FALSE(button->isShowBtn());
}

} // namespace veruvu::testing

namespace veruvu::testing {

namespace {

/// The desktop build, whose customer service is a page of the operator's, in the web dialog.
DriverSettings desktopWithServicePage(std::string_view page) {
    // The two desktop fixtures write to different files, so neither overwrites the page that the
    // other has configured.
    const auto file = std::filesystem::temp_directory_path() /
                      (page.empty() ? "veruvu-plugin-no-service.ini" : "veruvu-plugin-service.ini");
    std::ofstream(file) << "[Urls]\nCONFIG_URL_CUSTOMER_SERVICE=" << page << "\n";
    // The platform is part of the case: both service tests expect the desktop's behaviour, and the
    // fixture's default settings do not ask for it.
    return {.platform = Platform::Windows, .configFile = file};
}

class PluginServiceOnTheDesktopTest : public PluginButtonsTest {
protected:
    PluginServiceOnTheDesktopTest()
        : PluginButtonsTest(desktopWithServicePage("https://help.example.com/chat")) {}
};

class PluginServiceWithoutPageTest : public PluginButtonsTest {
protected:
    PluginServiceWithoutPageTest() : PluginButtonsTest(desktopWithServicePage("")) {}
};

} // namespace

TEST_F(PluginServiceOnTheDesktopTest, TheServicePageOpensInTheWebDialog) {
    place("Service");
    driver.tap("Service_btn").settle(1);
    // Comparing the whole list also shows that one tap opens the page just once.
    EXPECT_EQ(driver.shell().openedUrls, std::vector<std::string>{"https://help.example.com/chat"});
    EXPECT_FALSE(driver.showsText(ClientString::STRING_PLEASE_LOOK_FORWARD_TO));
}

TEST_F(PluginServiceWithoutPageTest, WithoutAServicePageTheDesktopSaysItIsToCome) {
    place("Service");
    driver.tap("Service_btn").settle(0.5);
    // The player gets a text instead of a page, and the next check makes sure that no address was
    // opened besides.
    EXPECT_TRUE(driver.showsText(ClientString::STRING_PLEASE_LOOK_FORWARD_TO));
    EXPECT_TRUE(driver.shell().openedUrls.empty());
}

} // namespace veruvu::testing
