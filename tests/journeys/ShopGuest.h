#pragma once

#include "host/Myself.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/store/Ledger.h"
#include "support/Driver.h"

namespace veruvu::testing {

/// Logs in as the guest of that device, new to the centre unless it came before: 20000 coins, 20 VB, 50
/// diamonds and the starter items. The hall is replaced by a blank scene for the shop's screens.
inline void logInAsShopGuest(Driver& driver, std::string_view macAddress) {
    thePlazaController->setLoginType(ServiceString::GlobalDef::LoginType::LOGIN_T_GUEST);
    thePlazaController->setGuestSerialId(thePlazaController->getSerialId(macAddress));
    thePlazaController->connectPlaza();
    driver.wait(2);
    driver.showBlankScene();
}

/// What the centre's ledger holds for the logged-in user.
inline Amount ledgerBalance(Driver& driver, local::Purse purse) {
    auto& centre = driver.app().localCentre();
    return centre.store().transact([&](local::Transaction& transaction) {
        return centre.ledger().balance(transaction, theMyself->GetId(), purse);
    });
}

} // namespace veruvu::testing
