#pragma once

#include "base/Random.h"
#include "hall/mgrs/PayEventMgr.h"
#include "host/Myself.h"
#include "local/LocalCentre.h"
#include "local/store/Ledger.h"
#include "local/web/WebFaults.h"
#include "support/Driver.h"
#include "support/Login.h"
#include "support/PlayerLedger.h"

namespace veruvu::testing {

/// Logs in as the guest of that device, new to the centre unless it came before: 20000 coins, 20 VB, 50
/// diamonds and the starter items. The hall is replaced by a blank scene for the shop's screens.
inline void logInAsShopGuest(Driver& driver, std::string_view macAddress) {
    connectAsGuestOf(driver, macAddress);
    driver.showBlankScene();
}

/// Spoils the answer to the next order, or not: dropped, repeated, delayed or, when `mayReorder`, held back
/// until another answer overtakes it. True for the last, which waits for that other answer.
inline bool spoilTheNextOrder(local::WebFaults& faults, Random& chance, bool mayReorder) {
    constexpr std::string_view kOrder = "/v2/Recharge/Order";
    switch (chance.between(0, 4)) {
    case 0:
        faults.drop(std::string(kOrder));
        break;
    case 1:
        faults.repeat(std::string(kOrder));
        break;
    case 2:
        if (!mayReorder)
            break;
        faults.reorder(2);
        return true;
    case 3:
        faults.delay(std::string(kOrder), chance.real(0.1, 3));
        break;
    default:
        break;
    }
    return false;
}

/// Answers the device's pay sheet when one is up: pays, cancels, or gives up waiting, which leaves the
/// plug-in silent and the order pending.
inline void answerPaySheet(Driver& driver, Random& chance) {
    if (!driver.isShown("sheet_succeed_btn"))
        return;
    const int answer = chance.between(0, 2);
    if (answer < 2)
        driver.tap(answer == 0 ? "sheet_succeed_btn" : "sheet_cancel_btn");
    else
        thePayEventMgr->resetPayState();
}

} // namespace veruvu::testing
