/*
 * Brings a driver to a hall screen, or waits one out, running frames between steps so that each
 * finds the last one's result.
 */
#include "support/HallScreens.h"

#include "hall/controller/Openers.h"
#include "host/Myself.h"
#include "local/LocalCentre.h"
#include "local/web/QuestBook.h"
#include "support/Login.h"

namespace veruvu::testing {

void openActivityCentre(Driver& driver, int hands) {
    logInAsGuestOf(driver, "02:00:00:00:0a:01");
    driver.wait(2).settle();
    closeHallWelcomes(driver);
    auto& centre = driver.app().localCentre();
    centre.store().transact([&](local::Transaction& transaction) {
        // Even indexes pass true, so five hands record three true and two false.
        for (int hand = 0; hand < hands; ++hand)
            local::recordHand(transaction, centre.ledger(), theMyself->GetId(), hand % 2 == 0);
    });
    openLayerByName("PluginActivityLayer");
    driver.settle();
}

void openMatchList(Driver& driver) {
    enterHall(driver);
    driver.tap("game_node_20").wait(1).settle();
}

void waitForIdleTicker(Driver& driver) {
    constexpr double kLongest = 120, kStep = 0.25;
    // Gives up after 480 steps without failing, so the text may still be shown on return.
    for (double waited = 0; waited < kLongest && driver.isShown("trumpet_text"); waited += kStep)
        driver.wait(kStep);
}

} // namespace veruvu::testing
