#include "gallery/LobbyPages.h"

#include "hall/controller/Openers.h"
#include "host/Plaza.h"
#include "support/GuestLogin.h"

namespace veruvu::gallery {

void enterHall(testing::Driver& driver) {
    logInAsGuestOf(driver, "02:00:00:00:0a:02");
}

void logInAsGuestOf(testing::Driver& driver, std::string_view macAddress) {
    testing::connectAsGuestOf(driver, macAddress).settle();
    closeHallWelcomes(driver);
}

void logInWithAccount(testing::Driver& driver, std::string_view account) {
    thePlazaController->setLoginType(LoginType::LOGIN_T_USER_NAME);
    thePlazaController->setUserName(account);
    thePlazaController->setUserPwd(thePlazaController->getUserPassword("veruvu123"));
    thePlazaController->connectPlaza();
    driver.wait(2).settle();
    closeHallWelcomes(driver);
}

void closeHallWelcomes(testing::Driver& driver) {
    // The sign-in and the daily tasks close by their back buttons, the others by their close buttons.
    for (int closed = 0; closed < 8; ++closed) {
        if (driver.isShown("signin_bg_img") || driver.isShown("quest_bg_img"))
            driver.tap("back_btn").settle();
        else if (driver.isShown("close_btn"))
            driver.tap("close_btn").settle();
        else
            break;
    }
    // The guide's last button on each page leads on; on its last page it leads into the hall.
    for (int page = 1; page <= 3 && driver.isShown(fmt::format("guide_page_{}", page)); ++page)
        driver.tap(fmt::format("guide_btn_{}_{}", page, page == 1 ? 1 : page)).settle();
}

void addLobbyPages(std::vector<Page>& pages) {
    pages.push_back({"lobby/hall", enterHall});
    pages.push_back({"lobby/room_list", [](testing::Driver& driver) {
                         enterHall(driver);
                         driver.tap("game_node_10").wait(1).settle();
                     }});
    pages.push_back({"lobby/download_progress", [](testing::Driver& driver) {
                         enterHall(driver);
                         addToRunningScene(theScreenOpeners->downloadProgressLayer(101));
                         driver.settle();
                     }});
}

} // namespace veruvu::gallery
