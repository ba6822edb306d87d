/*
 * Drives the activity and winners boards through the screen and compares what they show with the
 * local centre's store and the hall's own data. Tests that need booked hands or a refused board
 * arrange them before opening the boards, because a loaded board is held for a time and shown
 * again without a request. Short waits catch passing messages, and settle() comes before checks of
 * the screen at rest.
 */
#include "hall/config/ClientString.h"
#include "hall/controller/LayerNames.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiClient.h"
#include "hall/mgrs/HallDataMgr.h"
#include "host/AppShell.h"
#include "host/HallConstants.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "host/Rooms.h"
#include "local/LocalCentre.h"
#include "local/store/Ledger.h"
#include "local/web/LocalWebApi.h"
#include "support/Driver.h"
#include "support/Login.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

/// A new guest, who stands on both boards until he leaves them, beside the centre's eleven regulars.
class RankJourney : public ::testing::Test {
protected:
    // The boards are left closed here, so that a test can still book hands or arm a refusal before
    // the first request.
    RankJourney() {
        testing::logInAsGuestOf(driver, "02:00:00:00:0e:03");
        driver.wait(2);
        driver.showBlankScene();
    }

    void openBoards() {
        ASSERT_TRUE(openLayerByName(layerName::kRank));
        driver.settle();
    }
    void closeBoards() { driver.tap("back_btn").settle(); }

    /// Hands won or lost, as the table's referee books them.
    void bookHands(std::vector<Amount> scores) {
        // All the scores go into one transaction, with one ledger entry per hand: a positive score
        // is a hand won, a negative one a hand lost.
        centre.store().transact([&](local::Transaction& transaction) {
            for (const Amount score : scores)
                ASSERT_TRUE(centre.ledger().post(transaction, theMyself->GetId(),
                                                 {{local::Purse::Wealth, score}},
                                                 local::LedgerReason::HandResult));
        });
    }
    std::int64_t stored(std::string_view column) {
        // The column is formatted into the statement because a placeholder can bind a value but
        // not a name, so callers pass fixed column names. The player's row must exist, since the
        // result is dereferenced at once.
        return centre.store().transact([&](local::Transaction& transaction) {
            return transaction
                .row(fmt::format("SELECT {} FROM rank_profiles WHERE user_id = ?", column),
                     {theMyself->GetId()})
                ->integer(0);
        });
    }

    // The order of these three matters: members are initialised from the top down, centre is taken
    // from driver and faults from centre. All are ready before the constructor's body logs in.
    Driver driver;
    local::LocalCentre& centre = driver.app().localCentre();
    local::WebFaults& faults = centre.web().faults();
};

TEST_F(RankJourney, APlayerLeavesAndJoinsABoardAndEditsHisMotto) {
    openBoards();
    ASSERT_TRUE(driver.isShown("item_self_active"));
    EXPECT_TRUE(driver.isShown("failed_img")) << "no activity points yet";
    EXPECT_TRUE(driver.isShown("top_active_list_row_5"));
    EXPECT_FALSE(driver.isShown("top_active_list_row_6"));

    driver.tap("exit_rank_btn").wait(0.5);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_RANK_EDIT_STATUS_SUCCESS));
    EXPECT_TRUE(driver.isShown("join_rank_btn"));
    // Being on a board is 1 and being off it is 0, in the store's columns and in RBStatus alike.
    // Checking both shows that the centre and the client agree after the tap.
    EXPECT_EQ(stored("on_activity"), 0);
    EXPECT_EQ(stored("on_winners"), 1) << "the other board is left alone";
    EXPECT_EQ(theHallDataMgr->rankActiveList.Self->RBStatus, 0);
    EXPECT_EQ(theHallDataMgr->rankWinnerList.Self->RBStatus, 1);

    // Opened again within the board's time, the held board shows the new status without a request.
    closeBoards();
    openBoards();
    EXPECT_TRUE(driver.isShown("join_rank_btn"));
    driver.tap("join_rank_btn").settle();
    EXPECT_EQ(stored("on_activity"), 1);
    EXPECT_TRUE(driver.isShown("exit_rank_btn"));

    driver.tap("change_proclaim_btn").settle();
    driver.tap("edit_field").type("稳中求胜");
    driver.tap("ok_btn").wait(0.5);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_RANK_PROCLAIM_EDIT_SUCCESS));
    // The success message is looked for before this, while it is up; the editor is expected to be
    // gone only once the screen is at rest.
    driver.settle();
    EXPECT_FALSE(driver.isShown("edit_field")) << "the editor closes";
    EXPECT_EQ(driver.textOf("proclaim"), "稳中求胜");
    EXPECT_EQ(centre.store().transact([&](local::Transaction& transaction) {
        return transaction.row("SELECT motto FROM rank_profiles WHERE user_id = ?", {theMyself->GetId()})
            ->text(0);
    }),
              "稳中求胜");
}

TEST_F(RankJourney, ARefusedStatusSwitchesTheButtonsBackAndKeepsTheBoard) {
    openBoards();
    faults.refuse("/v2/Rank/EditRBStatus", "");
    driver.tap("exit_rank_btn").wait(0.5);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_RANK_EDIT_STATUS_FAILED));
    EXPECT_TRUE(driver.isShown("exit_rank_btn"));
    EXPECT_FALSE(driver.isShown("join_rank_btn"));
    // The held status has to stay 1 as well as the button, or the client's data would say that the
    // player had left a board he is still on.
    EXPECT_EQ(theHallDataMgr->rankActiveList.Self->RBStatus, 1);

    // This refusal brings its own text, and the player is shown that text.
    faults.refuse("/v2/Rank/EditSignATure", "宣言含有不当内容");
    driver.tap("change_proclaim_btn").settle();
    driver.tap("edit_field").type("坏话");
    driver.tap("ok_btn").wait(0.5);
    EXPECT_TRUE(driver.showsText("宣言含有不当内容"));
    driver.settle();
    EXPECT_EQ(driver.textOf("proclaim"), "");
}

TEST_F(RankJourney, TheWinnersBoardCountsTodaysWonHandsAndPagesAsItIsScrolled) {
    bookHands({1200, -600, 800});
    // The clock goes back 86400 seconds, one day, for a single won hand and then returns. Today
    // has 1200 and 800 as wins and -600 as a loss, so the board says 2; counting yesterday's 500
    // would make it 3.
    driver.clock().advance(-86400);
    bookHands({500});
    driver.clock().advance(86400);
    openBoards();
    driver.tap("winner_list_label").settle();
    ASSERT_TRUE(driver.isShown("item_self_winner"));
    EXPECT_EQ(driver.textOf("win_round"), "2") << "two hands won today";
    EXPECT_TRUE(driver.isShown("day_winner_list_row_5"));

    // Each drag to the end brings up to five more rows: 5 at first, then 10, then 12, where the
    // last page holds only two. The check that the next row is absent shows that one drag loads
    // one page.
    const auto scrollToEnd = [&] { driver.drag("day_winner_list", {0, 2000}, 0.2).settle(); };
    scrollToEnd();
    EXPECT_NE(driver.find("day_winner_list_row_10"), nullptr);
    EXPECT_EQ(driver.find("day_winner_list_row_11"), nullptr);
    scrollToEnd();
    EXPECT_NE(driver.find("day_winner_list_row_12"), nullptr) << "eleven regulars and the guest";
    EXPECT_EQ(driver.find("day_winner_list_row_13"), nullptr);
}

TEST_F(RankJourney, AFailedBoardShowsItsTipAndTheOtherBoardStillLoads) {
    faults.refuse("/v2/Rank/UserVipRank", "榜单维护中");
    // Opened without openBoards(), which settles before it returns; the refusal's message is
    // looked for after one second instead.
    ASSERT_TRUE(openLayerByName(layerName::kRank));
    driver.wait(1);
    EXPECT_TRUE(driver.showsText("榜单维护中"));
    driver.settle();
    EXPECT_FALSE(driver.isShown("item_self_active"));
    EXPECT_TRUE(driver.isShown("tip_text"));
    driver.tap("winner_list_label").settle();
    EXPECT_TRUE(driver.isShown("item_self_winner"));
}

TEST_F(RankJourney, AnAnswerLargerThanAnyBoardIsAFailedRequest) {
    // A refusal whose message alone is larger than the most that the client takes of an answer.
    faults.refuse("/v2/Rank/UserVipRank", std::string(VqApiClient::kMostAnswerBytes, 'x'));
    ASSERT_TRUE(openLayerByName("RankListLayer"));
    driver.wait(1);
    EXPECT_FALSE(driver.showsText(std::string(100, 'x')));
    // The log line shows that the answer failed by its size, not as an ordinary refusal whose
    // message would be shown.
    EXPECT_TRUE(driver.log().contains("was too large and is refused"));
    driver.settle();
    EXPECT_TRUE(driver.isShown("tip_text"));
    driver.tap("winner_list_label").settle();
    EXPECT_TRUE(driver.isShown("item_self_winner")) << "the other board still loads";
}

} // namespace

} // namespace veruvu::testing

namespace veruvu::testing {

TEST_F(RankJourney, GoingToWinAHandFromTheWinnersBoardSeatsThePlayerAtTheBlackFiveTable) {
    // The rest relies on this: the hall itself is tied to no game, so the black five room found at
    // the end must come from the button.
    ASSERT_EQ(theHostConfig->GetGameId(), 0) << "the centre is a hall of many games";
    openBoards();
    driver.tap("winner_list_label").settle();
    driver.tap("goto_game_btn").wait(1).settle();
    ASSERT_TRUE(theGameAppRuntime->IsStarted());
    const auto* session = theGameAppRuntime->GetRoomSession();
    // The session and its room are both asserted before use, as the last check reads through the
    // two pointers.
    ASSERT_NE(session, nullptr);
    ASSERT_NE(session->GetGameRoom(), nullptr);
    EXPECT_EQ(session->GetGameRoom()->GetGameId(), HallConstants::GAME_ID_BLACK_FIVE);
}

} // namespace veruvu::testing
