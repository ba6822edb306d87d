/*
 * Login type and guest serial are set before connecting; the driver then runs two virtual seconds
 * for the answers to arrive.
 */
#include "support/GuestLogin.h"

#include "host/Plaza.h"

namespace veruvu::testing {

Driver& connectAsGuestOf(Driver& driver, std::string_view macAddress) {
    thePlazaController->setLoginType(ServiceString::GlobalDef::LoginType::LOGIN_T_GUEST);
    thePlazaController->setGuestSerialId(thePlazaController->getSerialId(macAddress));
    thePlazaController->connectPlaza();
    return driver.wait(2);
}

} // namespace veruvu::testing
