/*
 * Runs the dialog of own tables and past rounds against the app's shared services and checks its
 * rows, toasts, share data and replays. Tests put data into theMyself or theHallDataMgr, open a
 * page, and then act through taps or through events sent on theHallEventMgr. The pages take their
 * rows from those shared objects when they are built, so the data has to be in place before open.
 * A tap on a replay plays the file if it is there and otherwise tries to download it first.
 */
#include "hall/ui/box/GameBoxListLayer.h"

#include "base/Json.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/core/SocialAnswers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallHarness.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Phone.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/room/LocalGameAppRuntime.h"
#include "local/store/Store.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace veruvu::testing {

namespace {

constexpr int kGame = 299;

// Builds a record with two named players and one round for each save id. Rounds are numbered from
// 1, which is also the number in the replay button's name. Without ids the record has no rounds,
// which is enough for the overview.
BoxRoundRecord recordOf(int code, const std::vector<std::string>& saveIds = {}) {
    BoxRoundRecord record{.BoxCode = code, .BeginTime = 1700000000, .GameId = kGame};
    record.Players = {{"甲", 5}, {"乙", -5}};
    int round = 0;
    for (auto& save : saveIds)
        record.GameRounds.push_back({.CurrentRound = ++round,
                                     .BeginTime = 1700000000,
                                     .GameSaveId = save,
                                     .GameRoundsPlayers = {{5}}});
    return record;
}

class GameBoxListLayerTest : public ::testing::Test {
protected:
    void SetUp() override { driver.showBlankScene(); }

    void open(int page) {
        addToRunningScene(GameBoxListLayer::createWithData(page));
        driver.settle();
    }

    int rows(std::string_view list) const { return driver.shown<ListView>(list).itemCount(); }

    /// The card game with a replay entry, as a game that can play rounds back has.
    void giveTheGameReplays() {
        const_cast<GameAppInfo*>(thePlazaController->getGameAppInfo(kGame))->replayEntry = "replay";
    }

    Driver driver;
};

TEST_F(GameBoxListLayerTest, OwnTablesFollowTheHostsUpdates) {
    open(GameBoxListLayer::TablesPage);
    EXPECT_TRUE(driver.isShown("tip_img"));
    EXPECT_FALSE(driver.isShown("list_panel"));
    // The last argument of the event tells a table that arrives or changes (true) from one that is
    // gone (false).
    auto& hub = *theHallEventMgr;
    for (int code : {400001, 400002, 400003, 400004})
        hub.sendUiHandler(HallEventType::EVENT_UPDATE_GAMEBOXINFO,
                          GameBoxInfo{.boxCode = code, .gameId = kGame}, true);
    EXPECT_EQ(driver.textOf("created_count_text"), "4");
    EXPECT_FALSE(driver.isShown("tip_img"));
    // Each table went in at the top; the host's own map knows none of them, yet every row moved down.
    for (int index = 0; index < 4; ++index) {
        auto& row = driver.shown<ListView>("created_box_list").item(index);
        EXPECT_EQ(row.tag(), 400004 - index);
        EXPECT_EQ(row.find<Label>("num_text").text(), fmt::format("{}.", index + 1));
    }
    hub.sendUiHandler(HallEventType::EVENT_UPDATE_GAMEBOXINFO, GameBoxInfo{.boxCode = 400004, .userCount = 3},
                      true);
    EXPECT_EQ(rows("created_box_list"), 4) << "an update without its mask changes nothing";
    hub.sendUiHandler(HallEventType::EVENT_UPDATE_GAMEBOXINFO,
                      GameBoxInfo{.boxCode = 400004, .userCount = 3, .updateMask = true}, true);
    auto& list = driver.shown<ListView>("created_box_list");
    EXPECT_EQ(list.item(0).find<Label>("state_text_wait").text(), "等待中（3人）");
    hub.sendUiHandler(HallEventType::EVENT_UPDATE_GAMEBOXINFO, GameBoxInfo{.boxCode = 400003}, false);
    // Removing 400003 from 400004, 400003, 400002, 400001 closes the gap: 400002 moves up to index
    // 1, and the rows after the gap are numbered anew from their places.
    EXPECT_EQ(rows("created_box_list"), 3);
    EXPECT_EQ(list.item(1).find<Label>("num_text").text(), "2.");
    EXPECT_EQ(list.item(1).tag(), 400002);
    EXPECT_EQ(list.item(2).find<Label>("num_text").text(), "3.");
}

TEST_F(GameBoxListLayerTest, ATapOnATableThatIsGoneTellsWhyNobodySatDown) {
    constexpr int kGone = 318205;
    theMyself->gameboxInfoMap[kGone] = {.boxCode = kGone, .gameId = kGame, .settleContent = "4局 底分1"};
    open(GameBoxListLayer::TablesPage);
    // The row was built from the map when the page opened; erasing the entry afterwards leaves a
    // row whose table no longer exists.
    theMyself->gameboxInfoMap.erase(kGone);
    driver.tap("box_item").wait(0.5);
    EXPECT_TRUE(driver.showsText("房间不存在，请核对房间号"));
    EXPECT_TRUE(driver.isShown("GameBoxListLayer")) << "the dialog stays open";
}

TEST_F(GameBoxListLayerTest, AShareInvitesToTheRowsTableAndToastsWhatTheChatAppSays) {
    FakeSharePlugin sheet;
    PluginAgent agent{.sharePlugin = &sheet};
    // The scope is declared last, so it is destroyed first, before the agent and the sheet that
    // the binding leads to.
    ServiceScope scope;
    scope.bind(thePluginAgent, agent);
    constexpr int kCode = 318204;
    theMyself->gameboxInfoMap[kCode] = {.boxCode = kCode, .gameId = kGame, .settleContent = "8局 底分1"};
    open(GameBoxListLayer::TablesPage);
    driver.tap("share_btn").settle();
    theMyself->gameboxInfoMap.erase(kCode);
    ASSERT_EQ(sheet.shared.size(), 1u);
    const auto& info = sheet.shared[0];
    const auto name = theObjectMgr->GetGame(kGame)->GetName();
    EXPECT_EQ(info.title, fmt::format("Vq<{}> 包厢号：【{}】<点击加入>", name, kCode));
    // The row's settleContent goes into the sentence as it stands, so "8局 底分1" and the 场包厢 after
    // it read as one phrase.
    EXPECT_EQ(info.text, fmt::format("Hi，我在玩{}, 开了一个8局 底分1场包厢，快来一起玩吧！", name));
    ASSERT_FALSE(info.site.empty());
    EXPECT_EQ(info.site.back(), '/');
    EXPECT_EQ(info.siteUrl, info.site);
    EXPECT_EQ(info.titleUrl, info.site);
    // The page is appended to a site that already ends in a slash, and boxid together with the
    // command names the table to enter.
    EXPECT_EQ(info.url, fmt::format("{}wx/wx_fx.html?gameid={}&appid={}&boxid={}&command=entergamebox",
                                    info.site, theHostConfig->GetGameId(), theHostConfig->GetAppId(), kCode));
    for (const auto& [code, text] :
         std::vector<std::pair<int, std::string_view>>{{kShareSuccess, ClientString::STRING_SHARE_SUCCESS},
                                                       {kShareFail, ClientString::STRING_SHARE_FILD},
                                                       {kShareCancel, ClientString::STRING_SHARE_CANCEL},
                                                       {kShareTimeOut, ClientString::STRING_SHARE_ERROR}}) {
        // One share serves all four reports. Time is let pass after each, so that one toast can go
        // before the next code is reported.
        sheet.report(code);
        driver.settle();
        EXPECT_TRUE(driver.showsText(text)) << code;
        driver.wait(5).settle();
    }
}

TEST_F(GameBoxListLayerTest, TheOverviewPagesByFiveAndAShortListDoesNotLowerTheNextPage) {
    auto& records = theHallDataMgr->gameBoxRecordList;
    records = {recordOf(1), recordOf(2)};
    theHallDataMgr->lastRoundLog = 1;
    open(GameBoxListLayer::RecordsPage);
    EXPECT_EQ(rows("record_overview_list"), 2);

    // Newer records arrive while the dialog is open; the tab shows them again.
    for (int code = 3; code <= 12; ++code)
        records.push_back(recordOf(code));
    theHallDataMgr->lastRoundLog = 2;
    // Leaving the tab and coming back rebuilds the overview from the twelve records. A full page
    // of five must appear, although the list held just two rows before.
    driver.tap("created_list_label").settle().tap("record_list_label").settle();
    EXPECT_EQ(rows("record_overview_list"), 5);
    EXPECT_EQ(driver.shown<ListView>("record_overview_list").item(0).find<Label>("boxid_text").text(),
              "房间号：12")
        << "the batch fetched last comes first";
    // Scrolling down to the end adds one more page: 5 + 5 = 10, then the last two records make 12,
    // and a third scroll finds nothing more.
    for (int expected : {10, 12, 12}) {
        driver.wheel("record_overview_list", {0, -5000}).settle();
        EXPECT_EQ(rows("record_overview_list"), expected);
        if (expected == 10) {
            // The page's former last row stays at the bottom, where the player scrolled it to.
            const auto& overview = driver.shown<ListView>("record_overview_list");
            EXPECT_NEAR(overview.item(4).worldBox().y, overview.worldBox().y, 1);
        }
    }
}

TEST_F(GameBoxListLayerTest, ARoundListsOnlyThePlayersThatTheRecordNames) {
    auto record = recordOf(7, {"b7_1_r1"});
    // Three scores stand against the two players of recordOf. Scores pair with names by position,
    // so -2 has no player and is not shown.
    record.GameRounds[0].GameRoundsPlayers = {{3}, {-1}, {-2}};
    theHallDataMgr->gameBoxRecordList = {record};
    open(GameBoxListLayer::RecordsPage);
    driver.tap("overview_item").settle();
    EXPECT_TRUE(driver.showsText("+3"));
    EXPECT_TRUE(driver.showsText("-1"));
    EXPECT_FALSE(driver.showsText("-2"));
    driver.back().settle();
    EXPECT_TRUE(driver.isShown("overview_item"));
    driver.back().settle();
    EXPECT_FALSE(driver.isShown("GameBoxListLayer"));
}

TEST_F(GameBoxListLayerTest, AReplayIsPlayedOnlyFromAPlainFileOfItsOwnIds) {
    giveTheGameReplays();
    // The ids give three outcomes in order: one would climb out of the replay folder, one has
    // neither a file nor a round kept by the centre, and one has its file written below.
    theHallDataMgr->gameBoxRecordList = {recordOf(7, {"../../escape", "b7_1_r1", "b7_1_r2"})};
    const auto kept = *GameBoxListLayer::replayPath(kGame, "b7_1_r2");
    // An output stream does not create folders, so they are made first. The unnamed stream closes
    // at the end of its statement, which completes the file before the dialog looks for it.
    std::filesystem::create_directories(std::filesystem::path(kept).parent_path());
    std::ofstream(kept) << "{}";
    open(GameBoxListLayer::RecordsPage);
    driver.tap("overview_item").settle();
    const auto tapReplay = [&](int round) {
        driver.tap(fmt::format("replay_btn_{}", round)).wait(0.5).settle();
    };

    tapReplay(1);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_GAME_REPLAY_DOWNLOADED_FAILED))
        << "no path leaves the folder";
    driver.tap("msgbox_ok_btn").settle();

    tapReplay(2);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_GAME_REPLAY_DOWNLOADED_FAILED))
        << "the centre knows no such round";
    driver.tap("msgbox_ok_btn").settle();
    // A path that merely contains the ids is another replay's.
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_GAME_REPLAY_DOWNLOADED,
                                   std::string("/x/GameReplay/2990/b7_1_r10.wrp"));
    driver.settle();
    // The reported path contains 299 inside 2990 and b7_1_r1 inside b7_1_r10, so a plain substring
    // test would take it for the round tapped last. The kNoPlayback text is the sign that a replay
    // was handed to the local runtime; its absence means that nothing was started.
    EXPECT_FALSE(driver.showsText(local::LocalGameAppRuntime::kNoPlayback));

    tapReplay(3);
    EXPECT_TRUE(driver.showsText(local::LocalGameAppRuntime::kNoPlayback))
        << "a file already there is played";
}

TEST_F(GameBoxListLayerTest, ADownloadedReplayStartsOnceWhenTheHostReportsItTwice) {
    giveTheGameReplays();
    // The centre keeps the round, so that its replay downloads.
    const auto round = Json{{"GameRounds", Json::array({Json{{"GameSaveId", "b7_1_r1"}}})}};
    // This row is what lets b7_1_r1 download here; the test above taps the same id without storing
    // a round and gets the failure text.
    driver.app().localCentre().store().transact([&](local::Transaction& transaction) {
        transaction.run("INSERT INTO box_records (user_id, game_id, record) VALUES (?, ?, ?)",
                        {theMyself->GetId(), std::int64_t{kGame}, round.dump()});
    });
    theHallDataMgr->gameBoxRecordList = {recordOf(7, {"b7_1_r1"})};
    open(GameBoxListLayer::RecordsPage);
    driver.tap("overview_item").settle();
    // Counts the log lines left by started replays. Earlier lines stay in the log, so a count that
    // remains 1 shows that no second start happened.
    const auto started = [&] {
        return std::ranges::count_if(driver.log().lines(), [](const std::string& line) {
            return line.find("has no replays here") != std::string::npos;
        });
    };
    driver.tap("replay_btn_1").wait(0.5).settle();
    ASSERT_EQ(started(), 1);
    driver.tap("msgbox_ok_btn").settle();
    const auto path = *GameBoxListLayer::replayPath(kGame, "b7_1_r1");
    // The same path is reported again after the replay has begun. The download is no longer
    // awaited by then, so the event must be ignored.
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_GAME_REPLAY_DOWNLOADED, path);
    driver.settle();
    EXPECT_EQ(started(), 1) << "a repeated report of the download starts nothing";
    EXPECT_FALSE(driver.isShown("msgbox_ok_btn"));
}

} // namespace

} // namespace veruvu::testing
