/*
 * Logs a player in through the plaza controller without the login scene and steps the driver until
 * the hall can be used. Every login sets its type and credentials before connectPlaza, then waits
 * two seconds for the answers. connectAsGuestOf and logInReadyAccount stop there; the others go on
 * to settle and clear the welcomes through closeHallWelcomes, which enterHall, enterBoxHall and
 * logInWithBoundMobile reach by way of the two general logins.
 */
#include "support/Login.h"

#include "host/Plaza.h"

namespace veruvu::testing {

Driver& connectAsGuestOf(Driver& driver, std::string_view macAddress) {
    thePlazaController->setLoginType(ServiceString::GlobalDef::LoginType::LOGIN_T_GUEST);
    thePlazaController->setGuestSerialId(thePlazaController->getSerialId(macAddress));
    thePlazaController->connectPlaza();
    return driver.wait(2);
}

void logInReadyAccount(Driver& driver) {
    thePlazaController->setLoginType(ServiceString::GlobalDef::LoginType::LOGIN_T_USER_NAME);
    thePlazaController->setUserName(kReadyAccount);
    thePlazaController->setUserPwd(thePlazaController->getUserPassword(kReadyPassword));
    thePlazaController->connectPlaza();
    driver.wait(2);
}

void enterHall(Driver& driver) {
    logInAsGuestOf(driver, "02:00:00:00:0a:02");
}

void logInAsGuestOf(Driver& driver, std::string_view macAddress) {
    connectAsGuestOf(driver, macAddress).settle();
    closeHallWelcomes(driver);
}

void logInWithAccount(Driver& driver, std::string_view account) {
    thePlazaController->setLoginType(LoginType::LOGIN_T_USER_NAME);
    thePlazaController->setUserName(account);
    thePlazaController->setUserPwd(thePlazaController->getUserPassword("veruvu123"));
    thePlazaController->connectPlaza();
    driver.wait(2).settle();
    closeHallWelcomes(driver);
}

// Looks again after each settle, since closing one pop-up may bring up the next. Eight passes are
// the limit, so a pop-up that stays open cannot hang the test, and with none shown the first pass
// ends the loop. A player without the guide skips the second loop, as page 1 must be in sight for
// it to start.
void closeHallWelcomes(Driver& driver) {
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

void enterBoxHall(Driver& driver, std::string_view mac) {
    logInAsGuestOf(driver, mac);
    driver.tap("gamebox_btn").wait(1).settle();
}

void logInWithBoundMobile(Driver& driver) {
    logInWithAccount(driver);
    driver.showBlankScene();
}

} // namespace veruvu::testing
