#include "gallery/PrivatePages.h"

#include "gallery/LobbyPages.h"
#include "hall/controller/Openers.h"
#include "host/Plaza.h"

namespace veruvu::gallery {

void enterBoxHall(testing::Driver& driver, std::string_view mac) {
    thePlazaController->setLoginType(LoginType::LOGIN_T_GUEST);
    thePlazaController->setGuestSerialId(thePlazaController->getSerialId(mac));
    thePlazaController->connectPlaza();
    driver.wait(2).settle();
    closeHallWelcomes(driver);
    driver.tap("gamebox_btn").wait(1).settle();
}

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
    pages.push_back({"private/mini_hall", [](testing::Driver& driver) {
                         enterBoxHall(driver);
                         addToRunningScene(theScreenOpeners->gameBoxMiniHallLayer(299));
                         driver.settle();
                     }});
}

} // namespace veruvu::gallery
