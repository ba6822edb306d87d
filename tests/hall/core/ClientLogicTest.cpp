/*
 * Checks how the client turns links, shares, recharge needs and fast starts into calls on the
 * hall, and how it puts its questions to the phone. A harness stands in for the hall: tests set up
 * rooms, games, money and settings in it, call the service under test, and compare the journal,
 * toasts or recorded shares. The phone tests bind a fake bridge and run once for Android and once
 * for iOS, because the two are asked in different ways. Journals are compared whole and in order,
 * so an extra call fails as surely as one left out.
 */
#include "engine/storage/Preferences.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/core/AppShare.h"
#include "hall/core/AppUrl.h"
#include "hall/core/VqAppHelper.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/HallHarness.h"
#include "host/Phone.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

TEST(AppUrl, ParsesTheActionAndTheParametersOrIgnoresTheText) {
    struct Case {
        std::string_view text;
        std::optional<std::string> action;
        std::map<std::string, std::string, std::less<>> parameters;
    };
    // The scheme may stand in the middle of a text, and %20 is decoded to a space. A parameter
    // without an equals sign, the x here, is dropped. An empty action is accepted, but a link
    // without a question mark or with another scheme gives no result.
    const std::vector<Case> cases{
        {"vavuzu://goto_game?gameid=12", "goto_game", {{"gameid", "12"}}},
        {"see vavuzu://share?platform=wechatmoments&questId=3",
         "share",
         {{"platform", "wechatmoments"}, {"questId", "3"}}},
        {"vavuzu://entergamebox?boxid=123456&url=a%20b&x",
         "entergamebox",
         {{"boxid", "123456"}, {"url", "a b"}}},
        {"vavuzu://?a=1", "", {{"a", "1"}}},
        {"vavuzu://goto_game", std::nullopt, {}},
        {"https://goto_game?gameid=1", std::nullopt, {}},
        {"", std::nullopt, {}},
    };
    for (const auto& [text, action, parameters] : cases) {
        const auto url = parseAppUrl(text);
        // Must stop on a mismatch, as the block below dereferences both optionals.
        ASSERT_EQ(url.has_value(), action.has_value()) << text;
        if (url) {
            EXPECT_EQ(url->action, *action) << text;
            EXPECT_EQ(url->parameters, parameters) << text;
        }
    }
}

// Sets up room 5, which belongs to game 9, and that game as installed and checked for updates, so
// the gate lets it through. Tests take these conditions away one by one.
class ClientLogicTest : public ::testing::Test {
protected:
    ClientLogicTest() {
        hall.objects.rooms[5] = RoomInfo{.id = 5, .gameId = 9};
        hall.controller.apps[9] = GameAppInfo{.gameId = 9, .installed = true, .appUpdateChecked = true};
        _gameNode.data = 9;
        // The game entry holds just a pointer, so the node is a member of the fixture and not a
        // local of the constructor.
        hall.objects.games[9] = GameInfo{.name = "black five", .gameTreeNode = &_gameNode};
    }

    HallHarness hall;

private:
    GameTreeNode _gameNode;
};

TEST_F(ClientLogicTest, AppUrlsEnterTablesRoomsAndGamesThroughTheGate) {
    // An empty journal means the link was ignored: a box id with letters, an unknown room or game,
    // or an unknown action. For room 5 the game is looked up from the room and selected before the
    // room is entered.
    const std::vector<std::pair<std::string_view, Journal>> cases{
        {"vavuzu://entergamebox?boxid=123456", {"tryEnterGameBox 123456"}},
        {"vavuzu://entergamebox?boxid=12ab", {}},
        {"vavuzu://goto_room?roomid=5", {"setSelectGameId 9", "EnterRoom 5"}},
        {"vavuzu://goto_room?roomid=6", {}},
        {"vavuzu://goto_game?gameid=9", {"FastStartGame 9"}},
        {"vavuzu://goto_game?gameid=8", {}},
        {"vavuzu://fly_away?gameid=9", {}},
    };
    for (const auto& [url, calls] : cases) {
        hall.journal.clear();
        theVqClientLogic->processAppUrl(url);
        EXPECT_EQ(hall.journal, calls) << url;
    }
}

TEST_F(ClientLogicTest, TheGateStartsADownloadOnlyAfterTheCheckAndAsksFirstOnMobileData) {
    // A reference into the harness, so each change below is seen by the next check.
    auto& app = hall.controller.apps[9];
    app.installed = false;
    app.appUpdateChecked = false;
    // Until the update check is done the answer is no, and no download is started on a guess.
    EXPECT_FALSE(theVqClientLogic->checkUpdateGame(9));
    EXPECT_TRUE(hall.journal.empty());

    app.appUpdateChecked = true;
    // Starting the download still answers no, since the game can't be entered yet.
    EXPECT_FALSE(theVqClientLogic->checkUpdateGame(9));
    EXPECT_EQ(hall.journal, (Journal{"updateGameApp 9"}));

    hall.appShell.network = AppDelegateBase::kMobileData;
    HallHarness* harness = &hall;
    // The handler is registered under this object, which has to outlive the calls that may raise
    // the event.
    struct Screen : Tracked {
    } screen;
    int cancelled = 0;
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_CANCEL_DOWNLOAD_WHILE_IN_LTE, screen,
                                       [&] { ++cancelled; });
    EXPECT_FALSE(theVqClientLogic->checkUpdateGame(9));
    harness->popups.answer(HallConstants::MSGBOX_RESULT_CANCEL);
    EXPECT_EQ(cancelled, 1);
    // Still the one line from before: the cancelled question led to no second download.
    EXPECT_EQ(hall.journal.size(), 1u);

    app.builtIn = true;
    // A built-in game passes although it is marked as not installed and the phone is on mobile
    // data. Game 77 has no entry and is refused.
    EXPECT_TRUE(theVqClientLogic->checkUpdateGame(9));
    EXPECT_FALSE(theVqClientLogic->checkUpdateGame(77));
}

TEST_F(ClientLogicTest, AShareReportsItsOwnQuestOnlyAndNotAnEarlierOnes) {
    theVqClientLogic->processAppUrl("vavuzu://share?questId=12");
    ASSERT_EQ(hall.sharePlugin.shared.size(), 1u);
    // A link that names no platform goes out as platform 1; the moments link further down gives 2.
    EXPECT_EQ(hall.sharePlugin.shared[0].platform, "1");
    EXPECT_EQ(hall.sharePlugin.shared[0].type, "2");
    hall.sharePlugin.report(kShareSuccess);
    EXPECT_EQ(hall.journal, (Journal{"SendQuestShareWechat 12"}));

    // A later share without a quest and without a callback of its own reports to nobody.
    theAppShare->share();
    // If the quest of the first share were still remembered, this success would send quest 12
    // again and the journal would grow to two lines.
    hall.sharePlugin.report(kShareSuccess);
    EXPECT_EQ(hall.journal.size(), 1u);
    EXPECT_EQ(hall.sharePlugin.shared[1].title, "Veruvu");
    EXPECT_EQ(hall.sharePlugin.shared[1].url, "https://veruvu.example");

    theVqClientLogic->processAppUrl("vavuzu://share?platform=wechatmoments");
    hall.sharePlugin.report(kShareCancel);
    EXPECT_EQ(hall.sharePlugin.shared[2].platform, "2");
    // Three shares but two toasts: the middle one, made without a callback, ends silently.
    EXPECT_EQ(hall.toasts, (std::vector<std::string>{"分享成功！", "已取消分享"}));
}

TEST_F(ClientLogicTest, ARoomExchangeEntersAKnownRoomAndWithoutARunningGameDoesNothing) {
    hall.registerScreen("DownloadProgressLayer");
    theScreenOpeners->downloadProgressLayer = [](int) {
        return theScreenOpeners->makeLayer("DownloadProgressLayer");
    };
    EXPECT_TRUE(theGameClientLibUtil->ExchangeGameRoom(5));
    EXPECT_FALSE(theGameClientLibUtil->ExchangeGameRoom(6));
    // Without a room number there has to be a running game, and here there is none.
    EXPECT_FALSE(theGameClientLibUtil->ExchangeGameRoom());
    EXPECT_EQ(hall.journal, (Journal{"EnterRoom 5"}));
}

TEST_F(ClientLogicTest, TheVbPackChosenIsTheCheapestThatCoversTheNeedElseTheDearest) {
    // Only id and price are filled in, so the choice has to rest on the price; the index serves as
    // id.
    const auto packs = [](std::vector<double> prices) {
        std::vector<RechargePack> list;
        for (std::size_t i = 0; i < prices.size(); ++i)
            list.push_back({.id = static_cast<int>(i), .price = prices[i]});
        return list;
    };
    struct Case {
        std::vector<double> prices;
        Amount need;
        std::optional<double> chosen;
    };
    // The result depends on the order of the list when a price matches the need exactly: 25 takes
    // 2.5 from {2.5, 3} but 3 from {5, 3, 2.5}, and 30 takes 3 from {3, 4} but 4 from {4, 3}. With
    // {1, 2} nothing reaches 25, so the dearest is taken. A need of 0 gives no pack.
    const std::vector<Case> cases{
        {{5, 3, 2.5}, 25, 3}, {{2.5, 3}, 25, 2.5}, {{1, 2}, 25, 2},
        {{4, 3}, 30, 4},      {{3, 4}, 30, 3},     {{9}, 0, {}},
    };
    for (const auto& [prices, need, chosen] : cases) {
        hall.setVbPacks(packs(prices));
        const auto pack = theVqClientLogic->checkRightVbRechargePay(need);
        EXPECT_EQ(pack ? std::optional(pack->price) : std::nullopt, chosen) << "need " << need;
    }
    // The player now has the 30 that are needed, so no pack is offered.
    hall.myself.gold = 30;
    EXPECT_FALSE(theVqClientLogic->checkRightVbRechargePay(30));
}

TEST_F(ClientLogicTest, AFastStartTakesTheCoinRoomThatFitsElseAFreeRoomElseTheFirstRoom) {
    using ServiceString::GameDefine::GTI_ROOM;
    auto& rooms = hall.objects.rooms;
    rooms[1] = {.id = 1, .scoreType = ScoreType::WEALTH, .minScore = 0, .maxScore = 100};
    rooms[2] = {.id = 2, .scoreType = ScoreType::WEALTH, .minScore = 1000, .maxScore = 5000};
    rooms[3] = {.id = 3, .scoreType = ScoreType::PRACTICE};
    GameTreeNode game;
    for (const int room : {1, 2, 3})
        game.children.push_back({.type = GTI_ROOM, .data = room});
    // 2000 lies between room 2's limits of 1000 and 5000. The 200 set next is above room 1's 100
    // and below room 2's 1000, so the practice room is taken.
    hall.myself.wealth = 2000;
    EXPECT_EQ(theVqClientLogic->fastStartGame(&game)->id, 2);
    hall.myself.wealth = 200;
    EXPECT_EQ(theVqClientLogic->fastStartGame(&game)->id, 3);
    // Takes room 3 out of the tree. No free room is left for a wealth of 200, and room 1 is
    // returned although its limit is 100.
    game.children.pop_back();
    EXPECT_EQ(theVqClientLogic->fastStartGame(&game)->id, 1);
    EXPECT_EQ(theVqClientLogic->fastStartGame(nullptr), nullptr);
}

TEST_F(ClientLogicTest, SystemMessagesScrollInTurnAndLeaveWhenShownOften) {
    // The settings must be in place before `loadConfig()`, which picks up the interval of 3
    // seconds that the times below are based on.
    hall.setAppSettings("[Public]\nPlazaSysMsgDiffTime=3\n");
    theConfigMgr->loadConfig();
    std::vector<std::string> shown;
    struct Screen : Tracked {
    } screen;
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_PLAZA_MESSAGE, screen,
                                       [&](int, int, const std::string& text) { shown.push_back(text); });
    // The number is how often a message may be shown: "once" leaves after a single showing, while
    // 0 sets no limit.
    hall.objects.sysMsgs = {{"always", 0, {}}, {"once", 1, {}}};
    hall.session.raise(PlazaSession::EventType::EVENT_PLAZA_SYS_MSGS);
    // Stops between the showing at 8 s and the next, due at 11 s, so the count doesn't hang on a
    // tick that falls on the limit.
    hall.wait(10.5);
    // 1 s, 4 s, then "once" is used up and costs a second, then 8 s.
    EXPECT_EQ(shown, (std::vector<std::string>{"always", "once", "always"}));
    EXPECT_EQ(theHallDataMgr->plazaSysMessage.size(), 1u);

    theHallDataMgr->plazaSysMessage.clear();
    // Runs past 11 s, when the next tick finds the list empty and the timer ends itself.
    hall.wait(1.5);
    EXPECT_FALSE(theVqClientLogic->plazaSysMsgTimerRuns());
}

TEST_F(ClientLogicTest, PluginPathsAndTheGuestLogin) {
    // The harness starts out wide, which adds the 64bit folder to the path. An empty plugin name
    // gives an empty path, not a path with a gap in it.
    EXPECT_EQ(theVqClientLogic->getPluginEntryByJson("Task"), "plugin.vqPluginTask.src.64bit.TaskBtnLayer");
    hall.controller.wide = false;
    EXPECT_EQ(theVqClientLogic->getPluginEntryByJson("Task"), "plugin.vqPluginTask.src.TaskBtnLayer");
    EXPECT_EQ(theVqClientLogic->getPluginEntryByJson(""), "");

    theVqClientLogic->guestLoginPlaza("serial-1", false);
    theVqClientLogic->guestLoginPlaza("serial-2", true);
    // The flag decides whether the serial is stored: the second login uses serial-2 for the
    // session but leaves the stored serial-1 alone. Both logins connect.
    EXPECT_EQ(hall.secrets.getString("GuestSerial"), "serial-1");
    EXPECT_EQ(hall.controller.getGuestSerialId(), "serial-2");
    EXPECT_EQ(hall.linesStartingWith("connectPlaza").size(), 2u);
}

TEST(AppHelper, OffAPhoneEveryQuestionHasItsFixedAnswerAndNothingIsShared) {
    HallHarness hall(Platform::Windows);
    hall.appShell.channel = "";
    EXPECT_EQ(theVqAppHelper->getAppChannel(), "release");
    hall.appShell.channel = "store";
    // Off a phone the channel is fixed, so neither an empty nor a filled channel in the app shell
    // changes it.
    EXPECT_EQ(theVqAppHelper->getAppChannel(), "release");
    EXPECT_EQ(theVqAppHelper->getSpm(), "");
    EXPECT_EQ(theVqAppHelper->getMacAddress2(), "02:00:00:00:00:00");
    EXPECT_EQ(theVqAppHelper->getDeviceName(), "windows");
    EXPECT_EQ(theVqAppHelper->uploadFace(), std::nullopt);

    bool called = false;
    theAppShare->share({}, [&](int, const std::string&) { called = true; });
    hall.sharePlugin.report(kShareSuccess);
    // Not even a reported success may reach the callback, because the share was never handed to
    // the plugin.
    EXPECT_FALSE(called);
    EXPECT_TRUE(hall.sharePlugin.shared.empty());
    EXPECT_FALSE(theAppShare->hasAppShare());
}

TEST(AppHelper, OnAPhoneWithoutABridgeTheFallbacksHoldAndAreLogged) {
    HallHarness hall(Platform::Android);
    EXPECT_EQ(theVqAppHelper->getAppChannel(), "release");
    EXPECT_EQ(theVqAppHelper->getMacAddress(), "02:00:00:00:00:00");
    // Channel and hardware address have a fixed fallback, but the device name has none and comes
    // back empty.
    EXPECT_EQ(theVqAppHelper->getDeviceName(), std::nullopt);
    EXPECT_TRUE(hall.log.contains("no bridge for getDeviceName"));
}

/// The phone's side: answers as it is told and notes each call with its arguments.
class FakePhoneBridge final : public PhoneBridge {
public:
    std::optional<std::string> getAppChannel() override { return note("getAppChannel", channel); }
    std::optional<std::string> getAppSpm() override { return note("getAppSpm", spm); }
    std::optional<std::string> getDeviceName() override { return note("getDeviceName", text); }
    std::optional<std::string> getMacAddress() override { return note("getMacAddress", text); }
    std::optional<std::string> getMacAddress2() override { return note("getMacAddress2", mac2); }
    std::optional<std::string> getStringFromClipboard() override {
        return note("getStringFromClipboard", text);
    }
    std::optional<double> getLatitude() override { return note("getLatitude", std::optional(30.5)); }
    std::optional<double> getLongitude() override { return note("getLongitude", std::optional(120.5)); }
    std::optional<bool> statrDownloadApk(std::string_view address) override {
        return note(fmt::format("statrDownloadApk {}", address), answer);
    }
    std::optional<bool> uploadFace() override { return note("uploadFace", answer); }
    std::optional<bool> isInstallApp(std::string_view package) override {
        return note(fmt::format("isInstallApp {}", package), answer);
    }
    std::optional<bool> openWechat() override { return note("openWechat", answer); }
    std::optional<bool> joinQQGroup(std::string_view key, std::string_view groupNum) override {
        return note(fmt::format("joinQQGroup {} {}", key, groupNum), answer);
    }
    void openStoreRating() override { calls.emplace_back("openStoreRating"); }

    // An empty optional plays a call that failed on the phone. Channel, tag and second hardware
    // address start out that way, while `text` and `answer` start as successes.
    std::optional<std::string> channel, spm, mac2, text = "phone";
    std::optional<bool> answer = true;
    Journal calls;

private:
    // Records the call and passes the answer through unchanged, so a failed answer is noted like
    // any other.
    template <class T>
    T note(std::string call, T value) {
        calls.push_back(std::move(call));
        return value;
    }
};

class PhoneBridgeTest : public ::testing::TestWithParam<Platform> {
protected:
    PhoneBridgeTest() : hall(GetParam()) {
        // The bridge is bound after the harness has been built for the platform under test, and
        // the settings are loaded last so that the group keys are ready for `joinQQGroup`.
        scope.bind(thePhoneBridge, bridge);
        hall.setAppSettings(
            "[Public]\nAndroidQQGroupKey=android-key\niOSQQGroupKey=ios-key\nQQGroupNum=8848\n");
        theConfigMgr->loadConfig();
    }

    HallHarness hall;
    FakePhoneBridge bridge;
    ServiceScope scope;
};

TEST_P(PhoneBridgeTest, EachPhoneIsAskedInItsOwnWordsAndAFailureGivesTheFixedAnswer) {
    const bool android = GetParam() == Platform::Android;
    // The first answer holds for the run, also a failed one.
    EXPECT_EQ(theVqAppHelper->getAppChannel(), "release");
    // The channel is available now, yet the earlier fallback must stay: asking again would return
    // "store" and add a second getAppChannel to the calls.
    bridge.channel = "store";
    EXPECT_EQ(theVqAppHelper->getAppChannel(), "release");

    bridge.answer = std::nullopt;
    // Android first asks whether the app is installed and takes a failed answer as no. iOS is told
    // to open it directly, and the failure comes through as an empty result.
    EXPECT_EQ(theVqAppHelper->openWechat(), android ? std::optional(false) : std::nullopt);
    EXPECT_EQ(theVqAppHelper->joinQQGroup(), std::nullopt);
    EXPECT_FALSE(theVqAppHelper->statrDownloadApk("http://apk"));
    EXPECT_EQ(theVqAppHelper->getMacAddress2(), "02:00:00:00:00:00");
    theVqAppHelper->openStoreRating();
    EXPECT_EQ(theVqAppHelper->getMacAddress(), android ? "phone" : "02:00:00:00:00:00");
    EXPECT_EQ(theVqAppHelper->getLatitude(), 30.5);

    // Android gets the group key without a number, which leaves the space at the end of that line.
    // The store rating doesn't reach the bridge there.
    const Journal androidCalls{"getAppChannel",
                               "isInstallApp com.tencent.mm",
                               "joinQQGroup android-key ",
                               "statrDownloadApk http://apk",
                               "getMacAddress2",
                               "getMacAddress",
                               "getLatitude"};
    // No download and no hardware address is asked of iOS, so those answers are fixed without a
    // call.
    const Journal appleCalls{"getAppChannel", "openWechat", "joinQQGroup ios-key 8848", "openStoreRating",
                             "getLatitude"};
    EXPECT_EQ(bridge.calls, android ? androidCalls : appleCalls);
}

TEST_P(PhoneBridgeTest, TheMarketingTagIsAskedForUntilTheAndroidPhoneGivesItAndThenKept) {
    const bool android = GetParam() == Platform::Android;
    EXPECT_EQ(theVqAppHelper->getSpm(), "");
    bridge.spm = "spm-7";
    // The empty answer before was not kept, so Android asks a second time and gets the tag.
    EXPECT_EQ(theVqAppHelper->getSpm(), android ? "spm-7" : "");
    bridge.spm = "spm-8";
    EXPECT_EQ(theVqAppHelper->getSpm(), android ? "spm-7" : "");
    EXPECT_EQ(thePreferences->getString("appSpm"), android ? "spm-7" : "");
    // Three questions make two calls: once the tag is known it is served from what was kept, and
    // spm-8 is not seen. iOS is not asked at all.
    EXPECT_EQ(bridge.calls, android ? (Journal{"getAppSpm", "getAppSpm"}) : Journal{});
}

INSTANTIATE_TEST_SUITE_P(Phones, PhoneBridgeTest, ::testing::Values(Platform::Android, Platform::Ios),
                         [](const auto& info) {
                             // GoogleTest puts this in the test's name, so it has to be unique and
                             // made of letters, digits or underscores.
                             return info.param == Platform::Android ? "Android" : "Ios";
                         });

} // namespace

} // namespace veruvu::testing
