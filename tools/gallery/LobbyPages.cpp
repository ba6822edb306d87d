/*
 * Adds the hall, a game's room list and the download progress to the gallery; the last two enter
 * the hall first and build on it.
 */
#include "gallery/LobbyPages.h"

#include "hall/controller/Openers.h"
#include "support/Login.h"

namespace veruvu::gallery {

void addLobbyPages(std::vector<Page>& pages) {
    pages.push_back({"lobby/hall", testing::enterHall});
    pages.push_back({"lobby/room_list", [](testing::Driver& driver) {
                         enterHall(driver);
                         driver.tap("game_node_10").wait(1).settle();
                     }});
    pages.push_back({"lobby/download_progress", [](testing::Driver& driver) {
                         enterHall(driver);
                         // The layer comes straight from its opener, not from a tap in the hall.
                         addToRunningScene(theScreenOpeners->downloadProgressLayer(101));
                         driver.settle();
                     }});
}

} // namespace veruvu::gallery
