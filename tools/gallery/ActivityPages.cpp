/*
 * Adds the activity centre's pages to the gallery. Each one opens the centre through the shared
 * openActivityCentre, and those past the first then tap an item of its list by number and let the
 * screen settle.
 */
#include "gallery/ActivityPages.h"

#include "support/HallScreens.h"

namespace veruvu::gallery {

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
                         // The second argument sets the centre up differently from the help page
                         // below, which passes 1 and taps the same item.
                         openActivityCentre(driver, 4);
                         driver.tap("activity_item_5").settle();
                     }});
    pages.push_back({"activity/progress_help", [](testing::Driver& driver) {
                         openActivityCentre(driver, 1);
                         driver.tap("activity_item_5").settle();
                         // The help button is tapped only once the item's own page has settled.
                         driver.tap("help_btn").settle();
                     }});
}

} // namespace veruvu::gallery
