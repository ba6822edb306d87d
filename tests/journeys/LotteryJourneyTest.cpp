/*
 * Drives the lottery wheel's screen through a simulated player's taps and checks what the screen
 * shows against the centre's store and the user configuration. Most cases first build a
 * LotteryRig, whose folder fixes the outcome of each draw, then start a Driver on that folder, log
 * in and open the wheel. A draw is then followed in virtual time: tap, spin, landing, reward
 * popup, and the counts and balances it leaves behind. The last case runs without a rig and earns
 * its draws by binding a mobile and playing hands.
 */
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/ui/lottery/LotteryLayer.h"
#include "host/HallConstants.h"
#include "host/Myself.h"
#include "host/Rooms.h"
#include "local/LocalCentre.h"
#include "local/store/Ledger.h"
#include "local/web/LotteryRig.h"
#include "local/web/QuestBook.h"
#include "support/Driver.h"
#include "support/Login.h"
#include "support/PlayerLedger.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veruvu::testing {

namespace {

// The two wheel types, as lotteryLayer() takes them. Tests further down pass a plain 0 for the
// ordinary wheel.
constexpr int kOrdinary = 0;
constexpr int kCollection = 1;
/// From the tap to the wheel's rest: the answer, three quick turns and the eased landing, and a little
/// less than the reward popup's page stays.
constexpr double kDrawSeconds = 7;

/// The ready account at the wheels of a centre that draws the slots it was told to.
class LotteryJourney : public ::testing::Test {
protected:
    // Logs in on each call, so a test calls it once and adds a second wheel to the scene itself.
    void openWheel(int type) {
        // Inside this namespace testing means veruvu::testing, which is why the fixture's base is
        // written ::testing::Test with the leading colons.
        testing::logInWithBoundMobile(driver);
        addToRunningScene(theScreenOpeners->lotteryLayer(type));
        driver.settle();
    }
    /// Where the pointer stands on the wheel, in degrees clockwise from slot 1.
    double pointerAngle() const {
        // The wheel turns under a fixed pointer, so the pointer's place on it runs against the
        // rotation. After four turns and a quarter, 1530 degrees, the remainder is 90 and the
        // result 270. The outer fmod folds 360 back to 0 for a wheel that stands at a whole turn.
        const double rotation = std::fmod(driver.shown("lottery_items").rotation(), 360);
        return std::fmod(360 - rotation, 360);
    }
    template <class F>
    auto inStore(F&& request) {
        // Runs the request inside one transaction and passes its result on by value, so the result
        // does not depend on the transaction still being open.
        return driver.app().localCentre().store().transact(std::forward<F>(request));
    }
    Amount wealth() { return ledgerBalance(driver, local::Purse::Wealth); }
    // For queries that take the player's id as their one parameter and yield a row whatever the
    // data, as COUNT(*) does: the row is dereferenced without a check.
    std::int64_t count(std::string_view sql) {
        return inStore([&](local::Transaction& transaction) {
            return transaction.row(sql, {theMyself->GetId()})->integer(0);
        });
    }
    // The id of the player's latest prize of that template, or 0 when there is none.
    std::int64_t wonPrize(int templateId) {
        return inStore([&](local::Transaction& transaction) {
            const auto row = transaction.row(
                "SELECT id FROM won_prizes WHERE user_id = ? AND template_id = ? ORDER BY id DESC LIMIT 1",
                {theMyself->GetId(), std::int64_t{templateId}});
            return row ? row->integer(0) : 0;
        });
    }

    // The first number settles the ordinary wheel's draw and the second the collection wheel's: 17
    // lands on slot 7 there, 21 on slot 1 here. The rig must stay declared before the driver,
    // because members are initialised in that order and the driver's settings ask for the rig's
    // folder.
    LotteryRig rig{17, 21};
    Driver driver{{.extraResourceFolders = {rig.folder()}}};
};

} // namespace

TEST_F(LotteryJourney, TheOrdinaryWheelStopsOnTheWonPhoneCreditWhichReachesThePrizeExchange) {
    openWheel(kOrdinary);
    ASSERT_EQ(driver.textOf("lottery_total_num"), "3");
    EXPECT_TRUE(driver.showsText("10元话费"));

    driver.tap("lottery_btn");
    driver.wait(0.5);
    EXPECT_FALSE(driver.shown<Button>("lottery_btn").isEnabled()) << "one draw at a time";
    driver.wait(kDrawSeconds - 0.5);
    // Read before settling, while the reward popup is still up. The slots lie 45 degrees apart, so
    // slot 7 begins at 6 * 45 = 270.
    const double angle = pointerAngle();
    EXPECT_GE(angle, 270);
    EXPECT_LE(angle, 273) << "the pointer rests on slot 7, at most 3 degrees short";
    EXPECT_EQ(driver.textOf("lottery_total_num"), "2");
    EXPECT_EQ(theConfigMgr->user().lotteryCount, 1);
    ASSERT_TRUE(driver.isShown("receive_rewards_panel"));

    // The reward goes by itself, and the prize's question follows.
    driver.settle(10);
    ASSERT_TRUE(driver.showsText("恭喜获得10元话费！是否现在前往领取？")) << driver.tree();
    driver.tap("msgbox_ok_btn").settle();
    // The prize exchange names its entries by the prize's row id, so the id comes from the store.
    // The check for 0 keeps a missing prize from turning into a search for an entry called
    // prize_0.
    const auto prize = wonPrize(1001);
    ASSERT_NE(prize, 0);
    EXPECT_TRUE(driver.isShown(fmt::format("prize_{}", prize))) << driver.tree();
    driver.checkLog();
}

TEST_F(LotteryJourney, TheButtonsComeBackOnlyOnceTheWheelIsAtRest) {
    openWheel(kOrdinary);
    driver.tap("lottery_btn");
    const auto& button = driver.shown<Button>("lottery_btn");
    const auto& wheel = driver.shown("lottery_items");
    constexpr double kStep = 0.05;
    double seconds = 0;
    double rotation = wheel.rotation();
    double lastTurned = 0;
    // The limit of 14 virtual seconds, twice a draw, makes a button that stays disabled fail the
    // assertion below instead of looping for ever.
    while (!button.isEnabled() && seconds < 2 * kDrawSeconds) {
        driver.wait(kStep);
        seconds += kStep;
        // std::exchange stores the new rotation and returns the previous sample, so one expression
        // compares the two and moves on. Exact comparison is right here: a resting wheel reports
        // the same number again.
        if (wheel.rotation() != std::exchange(rotation, wheel.rotation()))
            lastTurned = seconds;
    }
    ASSERT_TRUE(button.isEnabled());
    const double enabledAt = seconds;
    driver.wait(2);
    // The loop left its last sample in rotation, so two more seconds without change show that the
    // wheel is at rest.
    EXPECT_EQ(wheel.rotation(), rotation) << "the wheel turned on after the buttons came back";
    EXPECT_GE(enabledAt, lastTurned) << "enabled at " << enabledAt << " s, still turning at " << lastTurned;
}

TEST_F(LotteryJourney, TheCollectionWheelChargesItsFeeAndLandsOnTheWonCoins) {
    openWheel(kCollection);
    const Amount before = wealth();
    // With less than the fee the tap would bring up the recharge offer instead of a draw.
    ASSERT_GE(before, 20000);
    EXPECT_EQ(driver.textOf("cost_num"), "/20000");

    driver.tap("lottery_btn").wait(kDrawSeconds);
    const double angle = pointerAngle();
    // Slot 1 lies at angle 0, where the scale wraps, so the accepted range needs two comparisons:
    // 357 up to 360, or 0 within rounding.
    EXPECT_TRUE(angle >= 357 || angle < 1e-6) << angle << ": slot 1 stands at the pointer";
    // The fee goes out and the prize comes in, a gain of 1000: a balance of 50000 would end at
    // 51000.
    EXPECT_EQ(wealth(), before - 20000 + 21000);
    EXPECT_TRUE(driver.isShown("receive_rewards_panel"));
    // Lets the reward popup go first, since on the ordinary wheel the prize's question comes up
    // after it.
    driver.settle(10);
    EXPECT_FALSE(driver.showsText("是否现在前往领取")) << "the collection wheel asks about no prize";
    EXPECT_TRUE(driver.shown<Button>("lottery_btn").isEnabled());
    driver.checkLog();
}

TEST_F(LotteryJourney, AShortWalletIsOfferedTheRecharge) {
    openWheel(kCollection);
    // The balance drops after the wheel has opened, so the refusal has to come from the tap, not
    // from the opening.
    setLedgerBalance(driver, local::Purse::Wealth, 100);
    driver.wait(1);
    driver.tap("lottery_btn").settle();
    ASSERT_TRUE(driver.showsText(std::string(ClientString::STRING_WEALTH_NOT_ENOUGH_RECHARGE)));
    // The refusal must also leave no draw booked at the centre.
    EXPECT_EQ(count("SELECT COUNT(*) FROM lottery_draws WHERE user_id = ?"), 0);
}

TEST_F(LotteryJourney, TheWaysToMoreDrawsRunTheirApproachesAndHideTheButtonsTheyLack) {
    openWheel(kOrdinary);
    driver.tap("approach_btn").settle();
    const auto& rows = driver.shown("approach_scrollView").children();
    // An assertion rather than an expectation, because the rows are indexed next: 0 is playing
    // hands, 1 binding the mobile, 2 the daily login.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[2]->find("approach_btn").isVisible()) << "the daily login has nothing to go to";
    // The ready account has its mobile bound: the binding approach says so.
    auto& bind = rows[1]->find("approach_btn");
    // The rows' buttons share the name approach_btn with the wheel's own button, so a tap by name
    // could not pick one. The row's button is found first and its middle, turned into world
    // coordinates, is tapped.
    driver.tapAt(bind.convertToWorld({bind.size().width / 2, bind.size().height / 2})).settle();
    EXPECT_TRUE(driver.showsText(std::string(ClientString::STRING_BINDED)));
    driver.tap("msgbox_ok_btn").settle();
    EXPECT_TRUE(driver.isShown("approach_panel")) << "the wheel stays open";
    driver.tap("approach_close_btn").settle();
    EXPECT_FALSE(driver.isShown("approach_panel"));

    // Hands played earn draws: the first way seats the player at the black-five game.
    driver.tap("approach_btn").settle();
    // Looked up afresh, because the panel was closed and opened again since the rows were last
    // read.
    auto& play = driver.shown("approach_scrollView").children().at(0)->find("approach_btn");
    driver.tapAt(play.convertToWorld({play.size().width / 2, play.size().height / 2})).wait(1).settle();
    ASSERT_TRUE(theGameAppRuntime->IsStarted());
    const auto* room = theGameAppRuntime->GetRoomSession()->GetGameRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetGameId(), HallConstants::GAME_ID_BLACK_FIVE);
}

TEST_F(LotteryJourney, EachWheelShowsItsOwnRulesUntilThePanelIsClosed) {
    openWheel(kOrdinary);
    // Opens the panel, looks for the line and closes it again, so that each call starts from a
    // closed panel.
    const auto rules = [&](std::string_view line) {
        driver.tap("rule_btn").settle();
        EXPECT_TRUE(driver.isShown("rule_panel"));
        EXPECT_NE(driver.textOf("rule_text").find(line), std::string::npos) << driver.textOf("rule_text");
        driver.tap("rule_close_btn").settle();
        EXPECT_FALSE(driver.isShown("rule_panel"));
    };
    rules("每人每天最多抽奖3次");
    rules("每人每天最多抽奖3次"); // loaded once, still there
    driver.tap("close_btn").wait(1).settle();
    // Added directly rather than through openWheel(), which would log in a second time. Both
    // wheels thus run in one session, and the second must not show the rules loaded for the first.
    addToRunningScene(theScreenOpeners->lotteryLayer(kCollection));
    driver.settle();
    rules("聚宝转盘");
}

TEST(LotteryOffWheel, APrizeOnNoSlotIsBookedOnceAndStopsTheWheel) {
    // 99 matches no slot of the ordinary wheel. The fixture's rig is fixed to a prize that has
    // one, so this test builds its own.
    LotteryRig rig{99, 21};
    Driver driver{{.extraResourceFolders = {rig.folder()}}};
    testing::logInWithBoundMobile(driver);
    addToRunningScene(theScreenOpeners->lotteryLayer(kOrdinary));
    driver.settle();

    driver.tap("lottery_btn").wait(2);
    EXPECT_TRUE(driver.showsText(std::string(LotteryLayer::kPrizeOffWheel)));
    // A full draw's time gives a repeated request the chance to show up as a second row in the
    // count below.
    driver.wait(kDrawSeconds);
    const auto draws = driver.app().localCentre().store().transact([&](local::Transaction& transaction) {
        return transaction.row("SELECT COUNT(*) FROM lottery_draws WHERE user_id = ?", {theMyself->GetId()})
            ->integer(0);
    });
    EXPECT_EQ(draws, 1) << "a paid draw is never asked for twice";
    // The draw counts as used although no prize could be shown: 3 falls to 2, and the user's count
    // rises to 1.
    EXPECT_EQ(driver.textOf("lottery_total_num"), "2");
    EXPECT_EQ(theConfigMgr->user().lotteryCount, 1);
    EXPECT_TRUE(driver.shown<Button>("lottery_btn").isEnabled());
    const double rotation = driver.shown("lottery_items").rotation();
    driver.wait(3);
    EXPECT_EQ(driver.shown("lottery_items").rotation(), rotation) << "the wheel has stopped";
}

} // namespace veruvu::testing

namespace veruvu::testing {

TEST(LotteryWinnersJourney, WinnersThatOverflowTheListCrawlForEverAndFewOnesStandStill) {
    struct Case {
        int winners;
        int rows;
        bool moves;
    };
    // The wheel asks for the latest 30 winners.
    for (const auto& [winners, rows, moves] :
         {Case{35, 60, true}, Case{12, 24, true}, Case{2, 2, false}, Case{0, 0, false}}) {
        LotteryRig rig{11, 21, 20000, winners};
        Driver driver{{.extraResourceFolders = {rig.folder()}}};
        testing::logInWithBoundMobile(driver);
        addToRunningScene(theScreenOpeners->lotteryLayer(0));
        driver.wait(1.5);
        auto& list = driver.shown<ListView>("win_list");
        EXPECT_EQ(list.itemCount(), rows) << winners << " winners";
        const double start = list.scrolled();
        driver.wait(2);
        EXPECT_EQ(list.scrolled() != start, moves) << winners << " winners";
        if (moves) {
            // Long enough to pass the end of the first copy many times over: the crawl goes on.
            double last = list.scrolled();
            // Twenty steps of two seconds, each of which must find the list at another place than
            // the step before.
            for (int step = 0; step < 20; ++step) {
                driver.wait(2);
                EXPECT_NE(list.scrolled(), last);
                last = list.scrolled();
            }
        }
    }
}

} // namespace veruvu::testing

namespace veruvu::testing {

TEST(LotteryDailyCapJourney, TheDaysDrawsAreCappedAndANewDayStartsAgain) {
    struct Case {
        std::string_view day;
        int drawnThatDay;
        bool draws;
    };
    // Both cases start with three draws on record and differ in the date alone, so the date
    // decides whether the count still holds.
    for (const auto& [day, drawn, draws] : {Case{"today", 3, false}, Case{"yesterday", 3, true}}) {
        LotteryRig rig{11, 21};
        Driver driver{{.extraResourceFolders = {rig.folder()}}};
        testing::logInWithBoundMobile(driver);
        const UnixTime now = driver.clock().now();
        auto& user = theConfigMgr->user();
        // 86400 seconds back gives the day before, in the year, month and day form that the
        // configuration keeps.
        user.lotteryTime = formatLocalTime(day == "today" ? now : now - 86400, "%Y%m%d");
        user.lotteryCount = drawn;
        // The fields are set before these calls, which name a setting but carry no value, and all
        // of it happens before the wheel opens.
        theConfigMgr->writeStringUserConfig(CONFIG_STRING_LOTTERY_TIME);
        theConfigMgr->writeIntUserConfig(CONFIG_UINT32_LOTTERY_COUNT);
        addToRunningScene(theScreenOpeners->lotteryLayer(0));
        driver.settle();

        driver.tap("lottery_btn").wait(0.5);
        EXPECT_EQ(driver.showsText(std::string(ClientString::STRING_NO_LOTTERY_TORROW_AGAIN)), !draws) << day;
        driver.wait(kDrawSeconds);
        // A refused tap leaves the number at 3, while a draw takes it to 2.
        EXPECT_EQ(driver.textOf("lottery_total_num"), draws ? "2" : "3") << day;
        if (draws) {
            // The old count is dropped, not added to: 1, not 4. The stored date moves on to today
            // with it.
            EXPECT_EQ(user.lotteryCount, 1) << "the first draw of a new day";
            EXPECT_EQ(user.lotteryTime, formatLocalTime(now, "%Y%m%d"));
        }
    }
}

} // namespace veruvu::testing

namespace veruvu::testing {

/// A guest at the wheel as the centre ships it: one free draw a day, and more for each way taken.
TEST(LotteryApproachJourney, BindingTheMobileAndPlayingHandsEarnDrawsThatTheWheelShows) {
    Driver driver;
    std::vector<std::string> sms;
    // Collects the messages, since the binding needs the code that the centre sends.
    driver.app().localCentre().showSmsWith(
        [&](const std::string&, const std::string& text) { sms.push_back(text); });
    testing::logInAsGuestOf(driver, "02:00:00:00:0c:05");
    // Goes through the hall's own menu and returns the number of draws shown. An open wheel has to
    // be closed before the next call.
    const auto openWheel = [&] {
        driver.tap("more_btn").settle(0.5).tap("Lottery_btn").wait(1).settle();
        return driver.textOf("lottery_total_num");
    };
    const auto typeInto = [&](std::string_view box, std::string_view text) {
        // Selecting everything first makes the typed text replace what the box held.
        driver.tap(box).press(EditKey::SelectAll).type(text).press(EditKey::Return);
    };
    ASSERT_EQ(openWheel(), "1") << "the day's free draw";

    driver.tap("approach_btn").settle();
    auto& bind = driver.shown("approach_scrollView").children().at(1)->find("approach_btn");
    driver.tapAt(bind.convertToWorld({bind.size().width / 2, bind.size().height / 2})).settle();
    typeInto("mobile_num_textfield", "13912340001");
    driver.tap("obtain_btn").settle();
    // Must hold before back() is called, which is undefined on an empty vector.
    ASSERT_FALSE(sms.empty());
    // Takes the six characters after the marker. The marker is 13 bytes in UTF-8, four characters
    // of three bytes and a space, so in a message that starts with it the code is read from byte
    // 13 to 18.
    const auto code =
        sms.back().substr(sms.back().find("验证码是 ") + std::string_view("验证码是 ").size(), 6);
    typeInto("verify_code_textfield", code);
    driver.tap("save_btn").wait(1).settle();
    ASSERT_TRUE(theMyself->IsBindMobile());
    driver.tap("msgbox_ok_btn").settle(); // the binding's success
    EXPECT_EQ(driver.textOf("lottery_total_num"), "2") << "the wheel, still open, shows the draw just earned";
    driver.tap("approach_close_btn").settle().tap("close_btn").wait(1).settle();
    EXPECT_EQ(openWheel(), "2") << "the bound mobile earned a draw";
    driver.tap("close_btn").wait(1).settle();

    auto& centre = driver.app().localCentre();
    // Books the five hands straight into the store while the wheel is closed, so the new draw
    // shows at the next opening.
    centre.store().transact([&](local::Transaction& transaction) {
        for (int hand = 0; hand < 5; ++hand)
            local::recordHand(transaction, centre.ledger(), theMyself->GetId(), false);
    });
    EXPECT_EQ(openWheel(), "3") << "five hands earned another";

    // No rig fixes the prize here, so the checks keep to the counts: one free draw, one for the
    // mobile and one for the hands, less the one just used, leaves 2.
    driver.tap("lottery_btn").wait(kDrawSeconds);
    EXPECT_EQ(driver.textOf("lottery_total_num"), "2");
    EXPECT_EQ(theConfigMgr->user().lotteryCount, 1);
    EXPECT_EQ(theConfigMgr->user().lotteryTime, formatLocalTime(driver.clock().now(), "%Y%m%d"));
}

} // namespace veruvu::testing
