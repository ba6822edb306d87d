#include "hall/ui/login/LoginWays.h"

#include "base/Clock.h"
#include "hall/core/VqClientLogic.h"
#include "hall/ui/login/MobileLoginSlots.h"
#include "host/AppShell.h"
#include "host/Plaza.h"

namespace veruvu {

using ServiceString::GlobalDef::LOGIN_T_MOBILE;
using ServiceString::GlobalDef::LOGIN_T_THIRD_PLATFORM;

void logInAsGuestEntry(const LoginAccountEntry& entry) {
    theVqClientLogic->guestLoginPlaza(entry.SerialId, false);
}

void logInWithMobileEntry(const LoginAccountEntry& entry, std::string_view token, std::string_view number) {
    thePlazaController->setUserId(entry.UserId.value_or(0));
    thePlazaController->setAccessToken(token);
    thePlazaController->setLoginMobilephoneNum(number);
    thePlazaController->setLoginType(LOGIN_T_MOBILE);
    thePlazaController->connectPlaza();
}

bool logInWithSavedMobileToken(const AccountRecord& last) {
    if (last.loginType != LOGIN_T_MOBILE || last.accessToken.empty() || MobileLoginSlots::count() <= 0)
        return false;
    const int slot = MobileLoginSlots::last();
    const std::string number = MobileLoginSlots::numberOf(slot);
    if (number.empty() || MobileLoginSlots::tokenOf(slot) != last.accessToken)
        return false;
    thePlazaController->setLoginType(LOGIN_T_MOBILE);
    thePlazaController->setUserId(last.userId);
    thePlazaController->setAccessToken(last.accessToken);
    thePlazaController->setLoginMobilephoneNum(number);
    thePlazaController->loginPlaza();
    return true;
}

bool logInWithSavedThirdPlatformToken() {
    const auto saved = theHostConfig->GetLastLoginAccountByType(LOGIN_T_THIRD_PLATFORM);
    if (!saved ||
        std::stoll(thePlazaController->formatTimeToString(saved->tokenExpireTime)) < theClock->now())
        return false;
    thePlazaController->setThirdPlatform(saved->userId, saved->thirdPlatformId, saved->accessToken,
                                         !saved->bankPasswd.empty());
    thePlazaController->connectPlaza();
    return true;
}

} // namespace veruvu
