#include "gallery/ActivityPages.h"

#include "gallery/LobbyPages.h"
#include "gallery/MessagePages.h"
#include "hall/controller/Openers.h"
#include "host/Myself.h"
#include "local/LocalCentre.h"
#include "local/web/QuestBook.h"

namespace veruvu::gallery {

void openActivityCentre(testing::Driver& driver, int hands) {
    logInAsGuestOf(driver, "02:00:00:00:0a:01");
    driver.wait(2).settle();
    closeHallWelcomes(driver);
    auto& centre = driver.app().localCentre();
    centre.store().transact([&](local::Transaction& transaction) {
        for (int hand = 0; hand < hands; ++hand)
            local::recordHand(transaction, theMyself->GetId(), hand % 2 == 0);
    });
    openLayerByName("PluginActivityLayer");
    driver.settle();
}

void addActivityPages(std::vector<Page>& pages) {
    pages.push_back({"activity/welfare", [](testing::Driver& driver) { openActivityCentre(driver); }});
    pages.push_back({"activity/rebate", [](testing::Driver& driver) {
                         openActivityCentre(driver);
                         driver.tap("activity_item_2").settle();
                     }});
    pages.push_back({"activity/exchange", [](testing::Driver& driver) {
                         openActivityCentre(driver);
                         driver.tap("activity_item_3").settle();
                     }});
    pages.push_back({"activity/progress", [](testing::Driver& driver) {
                         openActivityCentre(driver, 4);
                         driver.tap("activity_item_5").settle();
                     }});
    pages.push_back({"activity/progress_help", [](testing::Driver& driver) {
                         openActivityCentre(driver, 1);
                         driver.tap("activity_item_5").settle();
                         driver.tap("help_btn").settle();
                     }});
}

} // namespace veruvu::gallery
