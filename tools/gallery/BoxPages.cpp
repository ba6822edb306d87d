#include "gallery/BoxPages.h"

#include "host/Myself.h"
#include "host/Plaza.h"
#include "local/room/LocalGameAppRuntime.h"
#include "vaz/GameApp.h"
#include "vaz/core/ModuleRegist.h"
#include "vaz/core/control/DataCenter.h"

namespace veruvu::gallery {

namespace {

constexpr int kGameId = 299;
/// A point at the left edge of the screen, beside every panel.
constexpr Vec2 kOutsidePanels{8, 384};
/// Enough for a whole hand in which the player's turns run out.
constexpr double kLongestHand = 900;

local::RoomTable& table() {
    auto& runtime = dynamic_cast<local::LocalGameAppRuntime&>(*theGameAppRuntime);
    return dynamic_cast<local::LocalRoomSession&>(*runtime.GetRoomSession()).table();
}

/// A guest opens a private table of the given rounds and seats, sits down and puts the rules away.
void openTable(testing::Driver& driver, int rounds, int seats) {
    thePlazaController->setLoginType(LoginType::LOGIN_T_GUEST);
    thePlazaController->setGuestSerialId(thePlazaController->getSerialId("02:00:00:00:0b:01"));
    thePlazaController->connectPlaza();
    driver.wait(2);
    const auto before = theMyself->GetGameboxInfoMap();
    thePlazaController->tryCreateGameBox(kGameId, rounds, 1, "", 0, 0, seats, true);
    driver.wait(0.5);
    // The new table is the one of the player's own that was not there before.
    int code = 0;
    for (const auto& [each, box] : theMyself->GetGameboxInfoMap())
        if (!before.contains(each))
            code = each;
    if (code == 0)
        throw testing::DriverError("the private table was not opened");
    thePlazaController->tryEnterGameBox(code);
    driver.wait(1).settle();
}

void waitFor(testing::Driver& driver, std::string_view name, double seconds) {
    for (double waited = 0; waited < seconds && !driver.isShown(name); waited += 2)
        driver.wait(2);
    if (!driver.isShown(name))
        throw testing::DriverError(fmt::format("\"{}\" never showed", name));
}

void deal(testing::Driver& driver) {
    waitFor(driver, "button_ready", 60);
    driver.tap("button_ready").wait(1).settle();
}

void openBar(testing::Driver& driver, int seats) {
    openTable(driver, 8, seats);
    driver.tapAt(kOutsidePanels).settle();
}

void openRules(testing::Driver& driver, int seats) {
    openTable(driver, 8, seats);
}

void openVote(testing::Driver& driver, int seats) {
    openBar(driver, seats);
    deal(driver);
    table().askDismissal((table().GetMyself().GetChairId() + 1) % seats);
    driver.wait(0.5).settle(1);
}

void openLocations(testing::Driver& driver, int seats) {
    openBar(driver, seats);
    // The phone reports a place some 30 m from the next player.
    const auto* other = table().GetTable()->GetChair((table().GetMyself().GetChairId() + 1) % seats);
    theGameAppRuntime->GetRoomSession()->SendUpdateGeolocation(other->GetLatitude() + 0.0003,
                                                               other->GetLongitude());
    driver.wait(0.5);
    driver.tap("btn_menu").tap("btn_gps").settle();
}

void openResults(testing::Driver& driver, int seats) {
    openTable(driver, 1, seats);
    driver.tapAt(kOutsidePanels).settle();
    deal(driver);
    for (double waited = 0; waited < kLongestHand && !driver.isShown("btn_close"); waited += 2) {
        if (driver.isShown("button_continue"))
            driver.tap("button_continue");
        driver.wait(2);
    }
    waitFor(driver, "btn_close", 1);
    driver.settle();
}

} // namespace

void addBoxPages(std::vector<Page>& pages) {
    const std::pair<std::string_view, void (*)(testing::Driver&, int)> screens[] = {
        {"box_bar", openBar},         {"box_rules", openRules},
        {"box_vote", openVote},       {"box_locations", openLocations},
        {"box_results", openResults},
    };
    for (const auto& [name, open] : screens)
        for (const int seats : {4, 5, 6})
            pages.push_back({fmt::format("vaz/{}_{}", name, seats),
                             [open = open, seats](testing::Driver& driver) { open(driver, seats); }});
}

} // namespace veruvu::gallery
