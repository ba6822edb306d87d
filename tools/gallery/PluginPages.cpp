/*
 * Shows the main hall with its first recharge offer, the popup behind its more button and the
 * group join layer. All three pages start from enterHallOfferingFirstRecharge, which logs a guest
 * in, closes the welcomes and then raises the offer itself.
 */
#include "gallery/PluginPages.h"

#include "hall/controller/Openers.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/Plaza.h"
#include "support/Login.h"

namespace veruvu::gallery {

namespace {

/// A guest in the main hall, to whom the centre still offers the first recharge.
void enterHallOfferingFirstRecharge(testing::Driver& driver) {
    thePlazaController->setLoginType(LoginType::LOGIN_T_GUEST);
    thePlazaController->setGuestSerialId(thePlazaController->getSerialId("02:00:00:00:0a:03"));
    thePlazaController->connectPlaza();
    driver.wait(2).settle();
    closeHallWelcomes(driver);
    // Feeds the hall a successful answer directly instead of waiting for a request to bring one.
    // This comes after closeHallWelcomes, so that the offer is not raised underneath a welcome.
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_CHECK_VIRGIN_RECHARGE,
                                   ApiAnswer<Envelope>{.ok = true, .data = Envelope{.IsSuccess = true}});
    driver.settle();
}

} // namespace

void addPluginPages(std::vector<Page>& pages) {
    pages.push_back({"plugin/hall_bars", enterHallOfferingFirstRecharge});
    pages.push_back({"plugin/more_popup", [](testing::Driver& driver) {
                         enterHallOfferingFirstRecharge(driver);
                         driver.tap("more_btn").settle(1);
                     }});
    pages.push_back({"plugin/group_join", [](testing::Driver& driver) {
                         enterHallOfferingFirstRecharge(driver);
                         openLayerByName("OneKeyJoinGroupLayer");
                         driver.settle();
                     }});
}

} // namespace veruvu::gallery
