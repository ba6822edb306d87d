#include "gallery/MatchPages.h"

#include "gallery/LobbyPages.h"
#include "hall/controller/MatchRoomDaemon.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"

namespace veruvu::gallery {

namespace {

constexpr int kFillUpRoom = 201;
constexpr int kTimedRoom = 202;

std::shared_ptr<MatchRoomDaemon> daemonOf(int roomId) {
    return std::dynamic_pointer_cast<MatchRoomDaemon>(theHallDataMgr->matchRoomDaemonMap.at(roomId));
}

/// The detail of the fill-up match, as a tap on its row opens it.
void openMatchInfo(testing::Driver& driver) {
    openMatchList(driver);
    driver.tap(fmt::format("match_row_{}", kFillUpRoom)).wait(1).settle();
}

/// Signed up for the timed match, with its start countdown open.
void openMatchPrepare(testing::Driver& driver) {
    openMatchList(driver);
    driver.tap(fmt::format("match_row_{}", kTimedRoom)).wait(1).settle();
    driver.tap("sign_btn").wait(1).settle();
    if (driver.isShown("msgbox_ok_btn"))
        driver.tap("msgbox_ok_btn").settle();
    driver.wait(3).settle();
    addToRunningScene(theScreenOpeners->matchPrepareLayer(daemonOf(kTimedRoom)));
    driver.wait(2.2).settle();
}

} // namespace

void openMatchList(testing::Driver& driver) {
    enterHall(driver);
    driver.tap("game_node_20").wait(1).settle();
}

void addMatchPages(std::vector<Page>& pages) {
    pages.push_back({"match/list", openMatchList});
    pages.push_back({"match/info", openMatchInfo});
    pages.push_back({"match/info_detail", [](testing::Driver& driver) {
                         openMatchInfo(driver);
                         driver.tap("match_info_btn").settle(1);
                     }});
    pages.push_back({"match/prepare", openMatchPrepare});
    pages.push_back({"match/timer", [](testing::Driver& driver) {
                         openMatchPrepare(driver);
                         driver.tap("wait_moment_btn").wait(1).settle();
                     }});
}

} // namespace veruvu::gallery
