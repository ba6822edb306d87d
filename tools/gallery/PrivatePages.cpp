/*
 * Shows the private tables' hall and what opens from it: the create and join dialogs, the table
 * list, the records and the rounds of a record. Every page begins with enterBoxHall. The table
 * list is filled by really creating two tables and leaving them, while the records are written
 * straight into the hall's data, so no rounds have to be played.
 */
#include "gallery/PrivatePages.h"

#include "hall/controller/Openers.h"
#include "hall/core/SocialAnswers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "host/Plaza.h"
#include "host/Rooms.h"
#include "support/Login.h"

namespace veruvu::gallery {

namespace {

/// Two tables of the player's own, left before their first round.
void openTwoTables(testing::Driver& driver) {
    for (int seats : {4, 6}) {
        // The two passes ask for a table of 4 seats with 8 and one of 6 seats with 12, so the list
        // gets two different rows.
        thePlazaController->tryCreateGameBox(299, seats == 4 ? 8 : 12, 1,
                                             fmt::format("ChairCount={},A23Link=1,BombDouble=0", seats), 0, 0,
                                             0, false);
        driver.wait(1).settle();
        // Each table is left before the next is created and before the caller taps the hall's list
        // button.
        theGameAppRuntime->Exit();
        driver.wait(1).settle();
    }
}

/// Tables played, as the round logs give them.
void showRecords(testing::Driver& driver) {
    const std::vector<std::string> names{"游客100004", "林小满", "周大福", "陈阿娇", "王二虎"};
    for (int table = 0; table < 3; ++table) {
        // Codes and times are derived from the index to keep the three records apart: the codes
        // are 318204, 319315 and 320426, and each table begins an hour after the one before.
        BoxRoundRecord record{
            .BoxCode = 318204 + table * 1111, .BeginTime = 1767000000 + table * 3600, .GameId = 299};
        // The five totals sum to zero, and still do once scaled by table + 1: the second table has
        // 24, -12, 6, -18 and 0. There must be one per name, since both lists are read by the same
        // index.
        const std::vector<Amount> totals{12, -6, 3, -9, 0};
        for (std::size_t k = 0; k < names.size(); ++k)
            record.Players.push_back({names[k], totals[k] * (table + 1)});
        for (int round = 1; round <= 4; ++round) {
            BoxGameRound played{.CurrentRound = round, .BeginTime = 1767000000 + table * 3600 + round * 300};
            // Odd rounds keep the sign of the total and even ones turn it: a total of 12 gives 3
            // in round 1 and -3 in round 2.
            for (std::size_t k = 0; k < names.size(); ++k)
                played.GameRoundsPlayers.push_back({(round % 2 ? 1 : -1) * totals[k] / 4});
            record.GameRounds.push_back(played);
        }
        // Appends to the shared list, so it must come before the tap on the records button, and a
        // second call would add the three tables again.
        theHallDataMgr->gameBoxRecordList.push_back(record);
    }
    driver.tap("game_box_record_btn").wait(1).settle();
}

} // namespace

void addPrivatePages(std::vector<Page>& pages) {
    pages.push_back({"private/hall", [](testing::Driver& driver) { enterBoxHall(driver); }});
    for (int game : {299, 242, 336, 340, 347})
        pages.push_back({fmt::format("private/create_{}", game), [game](testing::Driver& driver) {
                             enterBoxHall(driver);
                             driver.tap("create_game_box_btn").settle();
                             if (game != 299)
                                 driver.tap(fmt::format("game_item_{}", game)).settle();
                         }});
    pages.push_back({"private/create_without_rules", [](testing::Driver& driver) {
                         enterBoxHall(driver);
                         driver.tap("create_game_box_btn").settle().tap("game_item_353").settle();
                     }});
    pages.push_back({"private/join", [](testing::Driver& driver) {
                         enterBoxHall(driver);
                         driver.tap("join_game_box_btn").settle().tap("num_1_btn").tap("num_2_btn").settle();
                     }});
    pages.push_back({"private/tables_empty", [](testing::Driver& driver) {
                         enterBoxHall(driver);
                         driver.tap("game_box_list_btn").wait(1).settle();
                     }});
    pages.push_back({"private/records_empty", [](testing::Driver& driver) {
                         enterBoxHall(driver);
                         driver.tap("game_box_record_btn").wait(1).settle();
                     }});
    pages.push_back({"private/tables", [](testing::Driver& driver) {
                         enterBoxHall(driver);
                         openTwoTables(driver);
                         driver.tap("game_box_list_btn").wait(1).settle();
                     }});
    pages.push_back({"private/records", [](testing::Driver& driver) {
                         enterBoxHall(driver);
                         showRecords(driver);
                     }});
    pages.push_back({"private/rounds", [](testing::Driver& driver) {
                         enterBoxHall(driver);
                         showRecords(driver);
                         driver.tap("overview_item").settle();
                     }});
    pages.push_back({"private/mini_hall", [](testing::Driver& driver) {
                         enterBoxHall(driver);
                         addToRunningScene(theScreenOpeners->gameBoxMiniHallLayer(299));
                         driver.settle();
                     }});
}

} // namespace veruvu::gallery
