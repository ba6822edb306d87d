/*
 * Drives the activity centre by tapping named widgets, then compares what the screen shows with
 * what the local ledger holds. Each test starts its own Driver, opens the centre and taps one of
 * the two tabs before it uses that page's buttons. Payments are checked as differences from a
 * balance read just before the tap, so the starting wealth does not matter. Faults are armed on
 * the local web API ahead of the request they are meant to hit.
 */
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "host/Myself.h"
#include "local/LocalCentre.h"
#include "local/store/Ledger.h"
#include "local/web/LocalWebApi.h"
#include "support/Driver.h"
#include "support/HallScreens.h"
#include "support/Login.h"
#include "support/PlayerLedger.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using local::Purse;

constexpr std::string_view kExchangeTab = "activity_item_3";
constexpr std::string_view kProgressTab = "activity_item_5";
/// What the first box of the progress activity pays, and what the first exchange costs and gives.
constexpr Amount kFirstBoxWealth = 2000;
constexpr Amount kCoinExchangePrice = 3;
constexpr Amount kCoinExchangeWealth = 20000;
// Price of the second exchange, "btn_2", in award tickets. With the first it takes 8 of the 10
// tickets that the tests grant, so both can be paid.
constexpr Amount kDiamondExchangePrice = 5;

bool isEnabled(Driver& driver, std::string_view button) {
    return driver.shown<Button>(button).isEnabled();
}

/// Lets the reward popup turn its pages and go.
void waitOutRewards(Driver& driver) {
    // Callers check the reward panel before this, because it is expected to be gone afterwards.
    driver.wait(5).settle();
}

} // namespace

TEST(ActivityJourney, AnExchangeChargesTicketsPaysItsRewardAndClosesForTheDay) {
    Driver driver;
    testing::openActivityCentre(driver);
    // Set before the tab is tapped, so the page already opens with ten tickets to judge its
    // buttons by.
    setLedgerBalance(driver, Purse::AwardTicket, 10);
    driver.tap(kExchangeTab).settle();
    EXPECT_TRUE(isEnabled(driver, "btn_1"));
    EXPECT_TRUE(isEnabled(driver, "btn_2"));
    EXPECT_FALSE(isEnabled(driver, "btn_3")) << "ten tickets do not buy the film ticket";

    const Amount wealth = ledgerBalance(driver, Purse::Wealth);
    // Only half a second passes, so that the panel is still up when the next line looks for it.
    driver.tap("btn_1").wait(0.5);
    EXPECT_TRUE(driver.isShown("receive_rewards_panel"));
    EXPECT_EQ(ledgerBalance(driver, Purse::Wealth), wealth + kCoinExchangeWealth);
    EXPECT_EQ(ledgerBalance(driver, Purse::AwardTicket), 10 - kCoinExchangePrice);
    waitOutRewards(driver);
    // Seven tickets are left and the price is three, so a short balance cannot be what disables
    // this button.
    EXPECT_FALSE(isEnabled(driver, "btn_1"));
    EXPECT_TRUE(isEnabled(driver, "btn_2")) << "only the kind exchanged closes";

    // Opened again the same day, the centre still says that this kind is done.
    driver.tap("close_btn").settle();
    openLayerByName("PluginActivityLayer");
    driver.settle().tap(kExchangeTab).settle();
    EXPECT_FALSE(isEnabled(driver, "btn_1"));
    EXPECT_TRUE(isEnabled(driver, "btn_2"));
    driver.checkLog();
}

TEST(ActivityJourney, EachExchangeAnswerClosesTheKindThatItsOwnRequestAskedFor) {
    Driver driver;
    testing::openActivityCentre(driver);
    setLedgerBalance(driver, Purse::AwardTicket, 10);
    auto& faults = driver.app().localCentre().web().faults();
    // The refusal is spent on this one check: the one made after reopening goes through, and both
    // exchanges can then be tapped.
    faults.refuse("/v2/Activity/201708/Check", "");
    driver.tap(kExchangeTab).settle();
    EXPECT_FALSE(isEnabled(driver, "btn_1")) << "a refused check opens nothing";
    EXPECT_FALSE(driver.isShown("msgbox_ok_btn")) << "and says nothing";

    driver.tap("close_btn").settle();
    openLayerByName("PluginActivityLayer");
    driver.settle().tap(kExchangeTab).settle();
    // The first exchange's answer comes after the second's.
    faults.delay("/v2/Activity/201708", 1);
    // Nothing settles between the taps, so both requests are under way together. The wait of three
    // seconds outlasts the delay of one.
    driver.tap("btn_1").tap("btn_2").wait(3).settle();
    EXPECT_FALSE(isEnabled(driver, "btn_1"));
    EXPECT_FALSE(isEnabled(driver, "btn_2"));
    // 10 - 3 - 5 leaves 2: each price is charged once, whichever answer comes first.
    EXPECT_EQ(ledgerBalance(driver, Purse::AwardTicket), 10 - kCoinExchangePrice - kDiamondExchangePrice);
    driver.checkLog();
}

TEST(ActivityJourney, AHandPlayedOpensTheFirstBoxWhoseClaimPaysOnce) {
    Driver driver;
    testing::openActivityCentre(driver, 1);
    driver.tap(kProgressTab).settle();
    // One hand played against the one that the first box needs, which is what makes the claim
    // possible.
    EXPECT_EQ(driver.textOf("process_text"), "(1/1)");
    ASSERT_TRUE(isEnabled(driver, "get_reward_btn"));

    const Amount wealth = ledgerBalance(driver, Purse::Wealth);
    driver.tap("get_reward_btn").wait(0.5);
    EXPECT_TRUE(driver.isShown("receive_rewards_panel"));
    EXPECT_EQ(ledgerBalance(driver, Purse::Wealth), wealth + kFirstBoxWealth);
    waitOutRewards(driver);
    EXPECT_FALSE(isEnabled(driver, "get_reward_btn")) << "a claimed box cannot be claimed again";

    // The next box still needs hands: its button goes to play instead.
    auto& bar = driver.shown("process");
    // The box is reached as the second child of the bar and tapped by position. The same single
    // hand now counts against three.
    driver.tapAt(bar.children().at(1)->worldBox().centre()).settle();
    EXPECT_EQ(driver.textOf("process_text"), "(1/3)");
    EXPECT_TRUE(isEnabled(driver, "get_reward_btn"));
    driver.checkLog();
}

TEST(ActivityJourney, TheProgressPagesHelpOpensOnItsButtonAndGoesOnATouchElsewhere) {
    Driver driver;
    testing::openActivityCentre(driver, 0);
    driver.tap(kProgressTab).settle();
    // The heading row runs on without gaps, each part starting where the one before ends.
    const std::vector<std::string_view> heading{"process_title_game_name", "process_title_2", "process_text",
                                                "help_btn"};
    // Starts at 1 because each part is compared with the one before it: four names give three
    // joints.
    for (std::size_t part = 1; part < heading.size(); ++part)
        EXPECT_NEAR(driver.shown(heading[part]).worldBox().x,
                    driver.shown(heading[part - 1]).worldBox().right(), 1e-6)
            << heading[part];
    // The help must be closed at first, or finding it open after the tap would prove nothing.
    ASSERT_FALSE(driver.isShown("help_bg"));
    driver.tap("help_btn").settle();
    ASSERT_TRUE(driver.isShown("help_bg"));
    EXPECT_TRUE(driver.showsText("进度每天0点重置")) << "the activity's own help";
    driver.tapAt(driver.shown("time_range").worldBox().centre()).settle();
    EXPECT_FALSE(driver.isShown("help_bg"));
    EXPECT_TRUE(driver.isShown("activity_list")) << "the touch closes the help, not the centre";
}

TEST(ActivityJourney, AClaimThatFailsCanBeTriedAgain) {
    Driver driver;
    testing::openActivityCentre(driver, 1);
    driver.tap(kProgressTab).settle();
    auto& faults = driver.app().localCentre().web().faults();
    // The empty text makes the client fall back on its own message, which is checked below.
    faults.refuse("/v2/Activity/12", "");
    const Amount wealth = ledgerBalance(driver, Purse::Wealth);
    driver.tap("get_reward_btn").wait(0.5);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_FAILED_TO_GET_DATA)) << "a refusal without text";
    EXPECT_EQ(ledgerBalance(driver, Purse::Wealth), wealth);
    ASSERT_TRUE(isEnabled(driver, "get_reward_btn"));

    // The refusal was used up by the first claim, so this one reaches the centre and pays the 2000
    // once.
    driver.wait(4).tap("get_reward_btn").settle();
    EXPECT_EQ(ledgerBalance(driver, Purse::Wealth), wealth + kFirstBoxWealth);
    driver.checkLog();
}

} // namespace veruvu::testing
