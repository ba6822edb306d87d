/*
 * Checks which analytics events the recharge and shop screens log, with which parameters and under
 * which screen name. A recording manager is bound in place of the app's own after the login, so
 * its list begins with what the money screens log. The tests open a screen, tap a purchase, and
 * finish it on the payment sheet or send a payment result as an event, then compare the recorded
 * entries. Screen names are compared exactly, because a dialog may log its success and its failure
 * under different ones.
 */
#include "engine/widget/Widgets.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/shop/PackTexts.h"
#include "host/AppShell.h"
#include "host/HallConstants.h"
#include "host/Plaza.h"
#include "journeys/ShopGuest.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using namespace HallConstants;

/// Keeps every analytics event that the screens log.
class KeptAnalytics final : public AnalyticsMgr {
public:
    // Owns its strings, since the event and screen arrive as views that may end with the call.
    struct Logged {
        std::string event;
        StrStrMap parameters;
        std::string screen;
    };

    using AnalyticsMgr::LogEvent;
    // Records the event and passes nothing on to the base class.
    void LogEvent(std::string_view event, const StrStrMap& parameters, std::string_view screen) override {
        logged.push_back({std::string(event), parameters, std::string(screen)});
    }
    /// The screens under which the event was logged, in order.
    std::vector<std::string> screensOf(std::string_view event) const {
        std::vector<std::string> screens;
        for (const auto& entry : logged)
            if (entry.event == event)
                screens.push_back(entry.screen);
        return screens;
    }
    // Searches from the newest entry back, so an earlier tap on another pack does not get in the
    // way. The result is a copy and stays valid while more events are logged; it is empty if the
    // event was never logged.
    std::optional<Logged> last(std::string_view event) const {
        for (auto entry = logged.rbegin(); entry != logged.rend(); ++entry)
            if (entry->event == event)
                return *entry;
        return std::nullopt;
    }

    std::vector<Logged> logged;
};

/// What the money screens log, for a new guest.
class PayAnalyticsJourney : public ::testing::Test {
protected:
    // The order matters: the login needs the driver, and binding after it keeps the login's own
    // events out of the list.
    void start(Platform platform) {
        driver.emplace(DriverSettings{.platform = platform});
        logInAsShopGuest(*driver, "02:00:00:00:0b:0d");
        scope.emplace();
        scope->bind(theAnalyticsMgr, analytics);
    }
    void open(NodePtr screen) {
        addToRunningScene(std::move(screen));
        driver->settle();
    }
    /// A result of a payment started anywhere, as the plug-in reports it.
    void answer(int code) {
        theHallEventMgr->sendUiHandler(HallEventType::EVENT_IAP_PLUGIN_CALL_BACK, code,
                                       std::optional<std::string>(""));
        driver->settle();
        // A message box left open would stand in front of the next tap, so they are closed until
        // none is shown.
        while (driver->isShown("msgbox_ok_btn"))
            driver->tap("msgbox_ok_btn").settle();
    }
    void expectTapOn(const RechargePack& pack, std::string_view screen) {
        const auto tapped = analytics.last(ANALYTICS_EVENT_ID_RECHARGE_BTN_CLICKED);
        // Guards the reads below. A failed assertion leaves this helper but not the test that
        // called it.
        ASSERT_TRUE(tapped) << screen;
        // The whole map is compared, so a missing or an additional parameter fails as well.
        EXPECT_EQ(tapped->parameters,
                  (StrStrMap{{"ItemName", pack.name}, {"ItemPrice", priceText(pack.price)}}));
        EXPECT_EQ(tapped->screen, screen);
    }

    std::optional<Driver> driver;
    KeptAnalytics analytics;
    // Declared last and so destroyed first, while the recorder and the driver that it ties
    // together still exist.
    std::optional<ServiceScope> scope;
};

TEST_F(PayAnalyticsJourney, APackIsLoggedAtItsTapItsSuccessAndOnlyAPlainFailure) {
    start(Platform::Ios);
    open(theScreenOpeners->rechargeLayer(RechargePage::Wealth));
    const auto pack = theConfigMgr->getRechargeJson().at(0);
    driver->tap(fmt::format("buy_pack_{}", pack.id)).settle();
    expectTapOn(pack, "recharge_layer");
    driver->tap("sheet_succeed_btn").wait(0.3);
    EXPECT_EQ(analytics.screensOf(ANALYTICS_EVENT_ID_RECHARGE_SUCCESS),
              std::vector<std::string>{"recharge_layer"});

    // Five results go in and one entry must come out. If the cancel or the time-out were logged
    // too, the list would hold more than one name.
    for (const int code : {kPayCancel, kPayNetworkError, kPayTimeOut, kPayInitFail, kPayFail})
        answer(code);
    EXPECT_EQ(analytics.screensOf(ANALYTICS_EVENT_ID_RECHARGE_FAILED),
              std::vector<std::string>{"recharge_layer"})
        << "only a plain failure is logged";

    // The shop's VB pack takes the same road.
    driver->tap("close_btn").settle();
    open(theScreenOpeners->rechargeScene(ShopTab::Vb));
    const auto vbPack = theConfigMgr->getVBJson().at(0);
    driver->tap(fmt::format("buy_pack_{}", vbPack.id)).settle();
    // Two taps are recorded by now, and the newest is the VB pack's.
    expectTapOn(vbPack, "recharge_layer");
}

TEST_F(PayAnalyticsJourney, TheQuickRechargeLogsItsSuccessUnderItsOwnNameAndItsFailureAsTheDialogs) {
    start(Platform::Ios);
    open(theScreenOpeners->quickRechargeLayer(50000));
    // The test reads the offer from the screen and looks it up by name, so it does not depend on
    // which first pack is chosen.
    const auto offered = driver->shown("item").find<Label>("item_name").text();
    const auto& packs = theConfigMgr->vbFirstRecharges();
    const auto pack = std::ranges::find(packs, offered, &RechargePack::name);
    ASSERT_NE(pack, packs.end()) << "a player who never paid is offered a first pack";
    driver->tap("pay_now_btn").settle();
    expectTapOn(*pack, "quick_recharge_layer");
    driver->tap("sheet_succeed_btn").wait(0.3);
    EXPECT_EQ(analytics.screensOf(ANALYTICS_EVENT_ID_RECHARGE_SUCCESS),
              std::vector<std::string>{"quick_recharge_layer"});
    // No second purchase is made: the result is sent while the dialog is open, and is logged under
    // recharge_layer although the success before it was not.
    answer(kPayFail);
    EXPECT_EQ(analytics.screensOf(ANALYTICS_EVENT_ID_RECHARGE_FAILED),
              std::vector<std::string>{"recharge_layer"});
}

TEST_F(PayAnalyticsJourney, TheFirstRechargeLogsUnderTheDialogsName) {
    start(Platform::Ios);
    open(theScreenOpeners->firstRechargeLayer());
    // No buy button is tapped, as the payment sheet is already up once the dialog has opened. The
    // failure is sent first and the sheet is answered after it, so one opening gives both events.
    answer(kPayFail);
    driver->tap("sheet_succeed_btn").wait(0.3);
    EXPECT_EQ(analytics.screensOf(ANALYTICS_EVENT_ID_RECHARGE_FAILED),
              std::vector<std::string>{"recharge_layer"});
    EXPECT_EQ(analytics.screensOf(ANALYTICS_EVENT_ID_RECHARGE_SUCCESS),
              std::vector<std::string>{"recharge_layer"});
}

TEST_F(PayAnalyticsJourney, AnItemIsLoggedAtItsTapAndAtItsResult) {
    start(Platform::Android);
    open(theScreenOpeners->rechargeScene(ShopTab::Items));
    const auto* item = theObjectMgr->FindItemPrototype(3);
    ASSERT_TRUE(item);
    driver->tap("buy_item_3").settle();
    const auto tapped = analytics.last(ANALYTICS_EVENT_ID_BUY_ITEM_BTN_CLICKED);
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tapped->parameters, (StrStrMap{{"ItemId", "3"}, {"ItemName", item->name}}));
    EXPECT_EQ(tapped->screen, "recharge_layer");

    driver->tap("purchase_btn").wait(0.3);
    const auto bought = analytics.last(ANALYTICS_EVENT_ID_BUY_ITEM_RESULT);
    ASSERT_TRUE(bought);
    // Success is the text "0" with an empty message. The tap was logged under recharge_layer, but
    // the result belongs to the details dialog that holds the purchase button.
    EXPECT_EQ(bought->parameters,
              (StrStrMap{{"ItemId", "3"}, {"ItemName", item->name}, {"result", "0"}, {"msg", ""}}));
    EXPECT_EQ(bought->screen, "pro_details_layer");
}

} // namespace

} // namespace veruvu::testing
