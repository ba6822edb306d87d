#pragma once

#include "host/Plaza.h"
#include "support/Driver.h"

namespace veruvu::testing {

/// The centre's ready-made account, which every start of a fresh folder makes.
inline constexpr std::string_view kReadyAccount = "veruvu";
inline constexpr std::string_view kReadyPassword = "veruvu123";

/// Logs in with the ready-made account's name and password, as the login screen would, and lets the login's
/// answers arrive. Whether it worked is for the caller to check.
inline void logInReadyAccount(Driver& driver) {
    thePlazaController->setLoginType(ServiceString::GlobalDef::LoginType::LOGIN_T_USER_NAME);
    thePlazaController->setUserName(kReadyAccount);
    thePlazaController->setUserPwd(thePlazaController->getUserPassword(kReadyPassword));
    thePlazaController->connectPlaza();
    driver.wait(2);
}

} // namespace veruvu::testing
