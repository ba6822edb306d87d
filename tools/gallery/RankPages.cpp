/*
 * Shows the rank boards and two views reached from them by a tap. All three pages begin with
 * openRankBoards, which logs in a fixed guest, opens the boards by layer name and settles, so that
 * the later taps find the boards at rest.
 */
#include "gallery/RankPages.h"

#include "hall/controller/LayerNames.h"
#include "hall/controller/Openers.h"
#include "support/Login.h"

namespace veruvu::gallery {

namespace {

void openRankBoards(testing::Driver& driver) {
    logInAsGuestOf(driver, "02:00:00:00:0d:01");
    openLayerByName(layerName::kRank);
    driver.settle();
}

} // namespace

void addRankPages(std::vector<Page>& pages) {
    pages.push_back({"rank/activity", openRankBoards});
    pages.push_back({"rank/winners", [](testing::Driver& driver) {
                         openRankBoards(driver);
                         driver.tap("winner_list_label").settle();
                     }});
    pages.push_back({"rank/motto", [](testing::Driver& driver) {
                         openRankBoards(driver);
                         driver.tap("change_proclaim_btn").settle();
                     }});
}

} // namespace veruvu::gallery
