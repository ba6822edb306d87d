/*
 * Logs in through the plaza controller, without the screens, and checks what the hall hears and
 * stores as a result. LoginWatcher writes down events and web answers by name as they arrive,
 * while theHallDataMgr holds the values they brought. A watcher must be listening before the login
 * starts, and the Driver must exist before both, as it runs the app whose globals they use. The
 * last journey follows the app to its end and counts the close callbacks.
 */
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/store/Users.h"
#include "local/web/LocalWebApi.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

namespace Ui = HallEventType;

// Put into the guest's bank before the first login and expected back as BankWealth in both runs.
constexpr Amount kBankBalance = 700;
constexpr std::string_view kMac = "02:00:00:00:00:07";

/// What the hall's screens hear after a login, in order: the plaza's events and the web answers.
struct LoginWatcher : Tracked {
    // In order of arrival, repeats included. A failed answer carries a suffix, so a refused
    // "relief" is kept as "relief failed".
    std::vector<std::string> heard;

    // Call this before the login, or the first events are missed. The handlers hold a pointer to
    // this watcher, so it must stay where it is.
    void listen() {
        // One maker serves the events without data and the other those that bring a reply. The
        // inner lambdas copy the name, since the string passed in is gone once the maker returns.
        const auto note = [this](const std::string& name) { return [this, name] { heard.push_back(name); }; };
        const auto answer = [this](const std::string& name) {
            return [this, name](const auto& reply) {
                heard.push_back(name + (reply.succeeded() ? "" : " failed"));
            };
        };
        auto& bus = *theHallEventMgr;
        bus.registerUiHandler(Ui::EVENT_LOGIN_SUCCESS, *this, note("login"));
        bus.registerUiHandler(Ui::EVENT_RECEIVE_GAME_TREE_BEFORE, *this, note("tree-before"));
        bus.registerUiHandler(Ui::EVENT_RECEIVE_GAME_TREE, *this, note("tree"));
        bus.registerUiHandler(Ui::EVENT_USER_MATCH_ROOM_SIGNED, *this, note("signed matches"));
        bus.registerUiHandler(Ui::EVENT_PLAZA_INIT_FINISHED, *this, note("init finished"));
        bus.registerUiHandler(Ui::EVENT_TASK_ACITVE, *this, answer("active tasks"));
        bus.registerUiHandler(Ui::EVENT_GET_RELIEF_WEALTH_INFO, *this, answer("relief"));
        bus.registerUiHandler(Ui::EVENT_CHECK_IS_RECHARGED, *this, answer("recharged"));
    }
    /// The heard names that are among `names`, in the order heard.
    std::vector<std::string> only(const std::set<std::string>& names) const {
        std::vector<std::string> kept;
        // Keeps order and repeats, so an event announced twice makes the comparison with the
        // expected list fail.
        std::ranges::copy_if(heard, std::back_inserter(kept),
                             [&](const auto& name) { return names.contains(name); });
        return kept;
    }
};

/// The guest of this device, made at the centre before its first login, with coins in the bank.
void prepareGuest(local::LocalCentre& centre, std::string_view serial) {
    centre.store().transact([&](local::Transaction& transaction) {
        const auto user = centre.users().guest(transaction, serial);
        // This ASSERT leaves only the lambda, not the calling test.
        ASSERT_TRUE(centre.ledger().post(transaction, user, {{local::Purse::Bank, kBankBalance}}, "test"));
    });
}

void logInAsGuest(std::string_view serial) {
    thePlazaController->setLoginType(ServiceString::GlobalDef::LoginType::LOGIN_T_GUEST);
    thePlazaController->setGuestSerialId(serial);
    // The type and the serial must be set before this. The login then needs time to run, so
    // callers wait before they check anything.
    thePlazaController->connectPlaza();
}

TEST(LoginJourney, ALoginRunsTheWholeSequenceOverRealHttpAgainAfterARestart) {
    Driver driver;
    const std::string serial = thePlazaController->getSerialId(kMac);
    prepareGuest(driver.app().localCentre(), serial);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first start" : "after a restart");
        if (run > 0)
            driver.restartApp();
        // Made anew in each pass and gone at its end, so it never outlives a restart and hears one
        // login only.
        LoginWatcher watcher;
        watcher.listen();
        logInAsGuest(serial);
        driver.wait(2);

        EXPECT_EQ(
            watcher.only({"login", "tree-before", "tree", "signed matches", "init finished"}),
            (std::vector<std::string>{"login", "tree-before", "tree", "signed matches", "init finished"}));
        // front() needs at least one entry.
        ASSERT_FALSE(watcher.heard.empty());
        EXPECT_EQ(watcher.heard.front(), "login") << "the answers come after the login is announced";
        auto answers = watcher.only({"active tasks", "relief", "recharged"});
        // The web answers may arrive in any order, so they are sorted before the comparison; only
        // the plaza's events have a fixed order.
        std::ranges::sort(answers);
        EXPECT_EQ(answers, (std::vector<std::string>{"active tasks", "recharged", "relief"}));

        const auto& data = *theHallDataMgr;
        ASSERT_TRUE(data.activeTaskInfo);
        EXPECT_FALSE(data.activeTaskInfo->empty()) << "the centre's activity-point boxes";
        ASSERT_TRUE(data.reliefWealthInfo);
        EXPECT_EQ(data.reliefWealthInfo->Wealth, 3000);
        EXPECT_EQ(data.reliefWealthInfo->CurrentCount, 3);
        EXPECT_EQ(data.reliefWealthInfo->TotalCount, 3);
        EXPECT_EQ(data.IsRecharged, false);
        EXPECT_EQ(data.BankWealth, kBankBalance);
        driver.checkLog();
    }
}

TEST(LoginJourney, ASpoiledAnswerLeavesItsFieldEmptyAndTheOthersArrive) {
    Driver driver;
    auto& faults = driver.app().localCentre().web().faults();
    // The faults are set before the login, because the requests follow it without further
    // prompting.
    faults.garble("/v2/Game/ReliefWealth");
    faults.refuse("/v2/recharge/isrecharged", "服务器繁忙");
    LoginWatcher watcher;
    watcher.listen();
    logInAsGuest(thePlazaController->getSerialId(kMac));
    driver.wait(2);

    // A garbled relief state publishes nothing; a refusal is still delivered.
    EXPECT_EQ(watcher.only({"relief", "recharged failed", "active tasks"}).size(), 2u);
    EXPECT_FALSE(theHallDataMgr->reliefWealthInfo);
    EXPECT_FALSE(theHallDataMgr->IsRecharged);
    EXPECT_TRUE(theHallDataMgr->activeTaskInfo);
    driver.checkLog();
}

TEST(LoginJourney, WhenTheAppEndsItsShellTellsTheCloseCallbacksOnce) {
    Driver driver;
    logInAsGuest(thePlazaController->getSerialId(kMac));
    driver.wait(2);
    int closed = 0;
    // The callback refers to the local counter, so it has to run while this body is active;
    // stopApp below sees to that.
    theAppDelegateBase->setCloseCallback([&closed] { ++closed; }, "LoginJourney:AppWillClose");
    driver.checkLog();
    driver.stopApp();
    EXPECT_EQ(closed, 1);
}

} // namespace

} // namespace veruvu::testing
