/*
 * Adds the gallery's pages for the sign-in, the daily tasks, the task centre, the relief and the
 * verification. Each page logs in as a guest first; those that show progress go through
 * playedSome, which closes the hall's welcomes and writes hands into the local centre's store
 * before the layer opens and reads them.
 */
#include "gallery/TaskPages.h"

#include "hall/controller/Openers.h"
#include "hall/ui/task/VerifyLayer.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/store/Ledger.h"
#include "local/web/QuestBook.h"
#include "support/Login.h"

namespace veruvu::gallery {

namespace {

/// A guest on the first login of the day, with the daily pop-ups still to come.
void logIn(testing::Driver& driver) {
    // The login type and the serial have to be set before connectPlaza, which logs in with them.
    // The fixed address gives the same guest on each run.
    thePlazaController->setLoginType(LoginType::LOGIN_T_GUEST);
    thePlazaController->setGuestSerialId(thePlazaController->getSerialId("02:00:00:00:0a:07"));
    thePlazaController->connectPlaza();
    driver.wait(2).settle();
}

/// A guest who has played a few hands and won one, in the hall with its pop-ups closed.
void playedSome(testing::Driver& driver) {
    logIn(driver);
    closeHallWelcomes(driver);
    auto& centre = driver.app().localCentre();
    // One transaction for all three hands: hand 0 is won, hands 1 and 2 are lost. The player's id
    // is known only after the login.
    centre.store().transact([&](local::Transaction& transaction) {
        for (int hand = 0; hand < 3; ++hand)
            local::recordHand(transaction, centre.ledger(), theMyself->GetId(), hand == 0);
    });
}

// An empty tab name leaves the centre on the tab it opens with.
void openTaskCentre(testing::Driver& driver, std::string_view tab) {
    openLayerByName("TaskScene");
    driver.settle();
    if (!tab.empty())
        driver.tap(tab).settle();
}

} // namespace

void addTaskPages(std::vector<Page>& pages) {
    pages.push_back({"task/signin", [](testing::Driver& driver) {
                         logIn(driver);
                         // The sign-in is the first of the daily pop-ups.
                     }});
    pages.push_back({"task/signin_done", [](testing::Driver& driver) {
                         logIn(driver);
                         driver.tap("signin_btn").wait(3).settle();
                     }});
    pages.push_back({"task/verify", [](testing::Driver& driver) {
                         logIn(driver);
                         // Added directly and not by name, on top of what the login has brought
                         // up.
                         addToRunningScene(make<VerifyLayer>());
                         driver.wait(1).settle();
                     }});
    pages.push_back({"task/daily_tasks", [](testing::Driver& driver) {
                         playedSome(driver);
                         openLayerByName("TaskLayer");
                         driver.wait(1).settle();
                     }});
    pages.push_back({"task/task_centre", [](testing::Driver& driver) {
                         playedSome(driver);
                         openTaskCentre(driver, "");
                         driver.wait(4).settle();
                     }});
    pages.push_back({"task/task_centre_growth", [](testing::Driver& driver) {
                         playedSome(driver);
                         openTaskCentre(driver, "task_tab_2");
                     }});
    pages.push_back({"task/relief", [](testing::Driver& driver) {
                         logIn(driver);
                         closeHallWelcomes(driver);
                         openLayerByName("GetReliefLayer");
                         driver.settle();
                     }});
}

} // namespace veruvu::gallery
