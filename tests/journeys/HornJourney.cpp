/*
 * Follows a horn line from the dialog where it is typed to the ticker, the message list and the
 * ledger that counts the horns. The fixture logs a guest in and clears the hall; its helpers type
 * a line, watch the ticker and count the horns. Some tests send their own line through the dialog,
 * while others raise the hall's message event or fill the message log directly, to control exactly
 * what arrives. Time is virtual, so the tests wait as long as the ticker needs, and those that
 * measure its motion first wait until it is idle.
 */
#include "engine/widget/RichText.h"
#include "engine/widget/Widgets.h"
#include "hall/common/TextHelpers.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/store/Ledger.h"
#include "support/Driver.h"
#include "support/HallScreens.h"
#include "support/Login.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veruvu::testing {

namespace {

/// A guest in the main hall, who holds the starter kit's three horns.
class HornJourney : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a horn spent in one is not missing in the
    // next.
    HornJourney() {
        testing::logInAsGuestOf(driver, "02:00:00:00:0e:02");
        driver.wait(2).settle();
        testing::closeHallWelcomes(driver);
    }

    /// Whether the ticker plays the line within the time, after the centre's own notices.
    bool tickerShows(std::string_view line, double limit = 120) {
        // Looks four times a second: the default 120 seconds make 480 looks. Rounding up keeps a
        // short limit from being cut, as 0.3 seconds become two looks.
        constexpr double kStep = 0.25;
        for (int steps = static_cast<int>(std::ceil(limit / kStep)); steps > 0; --steps) {
            bool playing = false;
            // Searches the whole panel, and one match is enough whatever the nodes after it show.
            // The line may be part of a longer text, so it is also found behind the speaker's
            // name.
            driver.shown("showPanel").forEach([&](Node& node) {
                if (auto* text = dynamic_cast<RichText*>(&node))
                    playing = playing || text->shownText().find(line) != std::string::npos;
            });
            if (playing)
                return true;
            // The wait comes after the look, so a line that is already playing is found without
            // any time passing.
            driver.wait(kStep);
        }
        return false;
    }

    // Counts in the ledger and not on the screen, so that a test can tell a horn really spent from
    // a number merely redrawn.
    Amount horns() {
        auto& centre = driver.app().localCentre();
        return centre.store().transact([&](local::Transaction& transaction) {
            return centre.ledger().itemCount(transaction, theMyself->GetId(), HallConstants::ITEM_BIG_HORN);
        });
    }

    void typeLine(std::string_view text) {
        driver.tap("message_textfield").type(text).press(EditKey::Return);
    }

    // Built before the constructor's body runs, which already logs in through it.
    Driver driver;
};

TEST_F(HornJourney, ALineIsSentForOneHornListedAndScrollsThroughTheTicker) {
    driver.tap("edit_btn").settle();
    ASSERT_TRUE(driver.isShown("message_bg_img"));
    EXPECT_EQ(driver.textOf("horn_count"), ".3/");

    typeLine("今晚一起打黑五");
    // Each of these characters weighs two, so the seven weigh 14 and count as 7.
    EXPECT_EQ(driver.textOf("text_count"), "7") << "the count alone, half the line's weight";
    driver.tap("send_out_btn").settle();
    ASSERT_TRUE(driver.showsText(ClientString::STRING_PLAZA_MESSAGE_SEND_OUT_TIP));
    driver.tap("msgbox_ok_btn");
    // Watched straight after the tap, without settling first, so that the line cannot pass unseen.
    EXPECT_TRUE(tickerShows("今晚一起打黑五")) << "the line plays in the ticker below the dialog";
    EXPECT_EQ(horns(), 2);
    EXPECT_EQ(driver.textOf("horn_count"), ".2/");
    EXPECT_EQ(driver.textOf("message_textfield"), "") << "the box empties once the horn is spent";
    EXPECT_TRUE(driver.showsText("今晚一起打黑五")) << "the line is listed";
    EXPECT_FALSE(driver.isShown("text_count")) << "the count goes with the spent horn";
    typeLine("hello");
    EXPECT_EQ(driver.textOf("text_count"), "2") << "five letters weigh 5, of which half is 2";

    // The log must hold the whole text with the nickname in front, where the ticker check is
    // content with a part.
    const auto& log = theHallDataMgr->plazaMessageLog;
    EXPECT_NE(
        std::ranges::find(log, theMyself->GetNickname() + "：今晚一起打黑五", &PlazaMessageLogEntry::context),
        log.end());
}

TEST_F(HornJourney, AHornBoughtInTheShopReachesThePackageAndIsSpentOnALine) {
    constexpr Amount kRich = 400000;
    constexpr Amount kHornPrice = 20000;
    auto& centre = driver.app().localCentre();
    const auto wallet = [&] {
        return centre.store().transact([&](local::Transaction& transaction) {
            return centre.ledger().balance(transaction, theMyself->GetId(), local::Purse::Wealth);
        });
    };
    const Amount start = wallet();
    // Posts the difference and not the sum, so that the wallet ends at exactly 400000 whatever the
    // guest started with: from 150000 it would post 250000.
    centre.store().transact([&](local::Transaction& transaction) {
        ASSERT_TRUE(centre.ledger().post(transaction, theMyself->GetId(),
                                         {{local::Purse::Wealth, kRich - start}}, "test"));
    });
    // Lets the hall take up the new balance before its label is read.
    driver.settle();
    ASSERT_EQ(driver.textOf("wealth_atlas"), wealthConvertion(kRich).text);

    driver.tap("Shop_btn").settle().tap("item_tab").settle();
    driver.tap(fmt::format("buy_item_{}", HallConstants::ITEM_BIG_HORN)).settle();
    EXPECT_EQ(driver.textOf("name_text"), "大喇叭");
    driver.tap("purchase_btn").wait(0.5);
    ASSERT_TRUE(driver.isShown("receive_rewards_panel")) << "the bought horn is presented";
    EXPECT_EQ(horns(), 4);
    // 400000 less the price of 20000 leaves 380000.
    EXPECT_EQ(wallet(), kRich - kHornPrice) << "the horn is charged once";
    driver.tap("receive_rewards_panel").settle();
    // The item dialog may or may not still be open behind the reward, so it is closed just when
    // its button is there.
    if (driver.isShown("close_btn"))
        driver.tap("close_btn").settle(); // the item dialog
    driver.tap("back_btn").settle();      // the shop
    EXPECT_EQ(driver.textOf("wealth_atlas"), wealthConvertion(wallet()).text) << "the hall shows the ledger";

    driver.tap("Package_btn").settle();
    EXPECT_TRUE(driver.showsText("×4")) << "the package holds the fourth horn";
    driver.back().settle();

    driver.tap("edit_btn").settle();
    EXPECT_EQ(driver.textOf("horn_count"), ".4/");
    typeLine("新买的喇叭");
    driver.tap("send_out_btn").settle().tap("msgbox_ok_btn");
    EXPECT_TRUE(tickerShows("新买的喇叭"));
    // Three horns from the start and one bought make four, and this line takes one.
    EXPECT_EQ(horns(), 3);
    EXPECT_EQ(wallet(), kRich - kHornPrice) << "sending spends the horn, not wealth";
}

TEST_F(HornJourney, AnEmptyOrTooLongLineIsRefusedAndACancelledOneSpendsNothing) {
    driver.tap("edit_btn").settle();
    driver.tap("send_out_btn").wait(0.5);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_PLAZA_MESSAGE_MSG_EMPTY));
    // Gives the notice time to go before the next line is tried.
    driver.wait(4);

    std::string tooLong;
    // Forty-six characters that weigh two each come to 92, which is more than the dialog lets
    // through.
    for (int i = 0; i < 46; ++i)
        tooLong += "喊";
    typeLine(tooLong);
    driver.tap("send_out_btn").wait(0.5);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_PLAZA_MESSAGE_STRING_LEN_LONG));
    driver.wait(4);

    // The refused line is still in the box, so it is selected first and the new one replaces it.
    driver.tap("message_textfield").press(EditKey::SelectAll).type("有人吗").press(EditKey::Return);
    driver.tap("send_out_btn").settle().tap("msgbox_cancel_btn").settle();
    EXPECT_EQ(horns(), 3) << "a cancelled send spends nothing";
}

TEST_F(HornJourney, ALineOfSpacesThatTheCentreRefusesEndsTheWaitAndSpendsNothing) {
    driver.tap("edit_btn").settle();
    // Spaces are not an empty line to the dialog: it still asks for confirmation, and the refusal
    // comes only after the line has been sent.
    typeLine("   ");
    driver.tap("send_out_btn").settle().tap("msgbox_ok_btn").settle();
    EXPECT_FALSE(driver.isShown("WaitingLayer")) << "the ring would take every touch and the back key";
    EXPECT_EQ(horns(), 3);
    // This tap also shows that nothing is left lying over the dialog.
    driver.tap("back_btn").settle();
    EXPECT_FALSE(driver.isShown("message_bg_img")) << "the dialog closes";
}

TEST_F(HornJourney, WithoutHornsTheSendOffersToBuyOne) {
    std::vector<int> offered;
    // Stands in for the opener of the item's page: it notes the item asked for and returns no
    // node, so the test sees the offer without opening a page.
    theScreenOpeners->propDetailsLayer = [&](int item) {
        offered.push_back(item);
        return NodePtr();
    };
    auto& centre = driver.app().localCentre();
    // Takes all three horns away, which leaves the guest with none.
    centre.store().transact([&](local::Transaction& transaction) {
        ASSERT_TRUE(centre.ledger().changeItem(transaction, theMyself->GetId(), HallConstants::ITEM_BIG_HORN,
                                               -3, "test"));
    });
    // The dialog reads the number of horns when it opens, so the change gets time to reach the
    // hall first.
    driver.wait(0.5);
    driver.tap("edit_btn").settle();
    EXPECT_EQ(driver.textOf("horn_count"), ".0/");
    driver.tap("send_out_btn").settle();
    ASSERT_TRUE(driver.showsText(ClientString::STRING_PLAZA_MESSAGE_NO_HORN));
    driver.tap("msgbox_ok_btn").settle();
    driver.tap("buy_horn_btn").settle();
    // One offer comes from agreeing to the message, the other from the dialog's own buy button.
    EXPECT_EQ(offered, (std::vector<int>{HallConstants::ITEM_BIG_HORN, HallConstants::ITEM_BIG_HORN}));
}

TEST_F(HornJourney, OtherPlayersSpeakThroughTheTickerNowAndThen) {
    const auto& log = theHallDataMgr->plazaMessageLog;
    // Counts the logged lines sent by horn. The player sends none in this test, so they are all
    // from others.
    const auto fromOthers = [&] {
        return std::ranges::count(log, int{ServiceString::GameDefine::MSG_TYPE_ITEM_USE},
                                  &PlazaMessageLogEntry::msgType);
    };
    EXPECT_EQ(fromOthers(), 0);
    driver.wait(240);
    // At 75 seconds apart, 240 seconds hold about three lines; asking for two allows for uneven
    // gaps.
    EXPECT_GE(fromOthers(), 2) << "the computer people broadcast about every 75 seconds";
    EXPECT_EQ(horns(), 3) << "with horns of their own";
}

TEST_F(HornJourney, AnotherPlayersMarkupIsShownAsItsText) {
    const std::string line = "捣蛋鬼：<font color='#ff0000' size='80'>大字</font>";
    // Raises the event directly, as if the line had just arrived from another player.
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_PLAZA_MESSAGE,
                                   int{ServiceString::GameDefine::MSG_TYPE_ITEM_USE},
                                   int{ServiceString::GameDefine::MSG_FLAG_SHOW_SCROLLER}, line);
    // The ticker's shown text has to contain the tags as characters. Had they been taken as
    // markup, only the name and the two characters between the tags would be left.
    EXPECT_TRUE(tickerShows(line));
}

TEST_F(HornJourney, TheHornListsTheLast20LoggedLinesWithEachNoticeOnceAndEveryHornLine) {
    using ServiceString::GameDefine::MSG_TYPE_ITEM_USE;
    using ServiceString::GameDefine::MSG_TYPE_SYSTEM;
    auto& log = theHallDataMgr->plazaMessageLog;
    // Lines logged while entering the hall would shift which 20 are the last.
    log.clear();
    for (int line = 1; line <= 20; ++line)
        log.push_back({int{MSG_TYPE_ITEM_USE}, fmt::format("喇叭{}", line)});
    for (int again = 0; again < 3; ++again)
        log.push_back({int{MSG_TYPE_SYSTEM}, "系统维护通知"});
    log.push_back({int{MSG_TYPE_ITEM_USE}, "再来一局"});
    log.push_back({int{MSG_TYPE_ITEM_USE}, "再来一局"});
    addToRunningScene(theScreenOpeners->plazaMessageLayer());
    driver.settle();

    std::vector<std::string> listed;
    auto& list = driver.shown<ListView>("message_list");
    listed.reserve(list.itemCount());
    for (int row = 0; row < list.itemCount(); ++row)
        listed.push_back(list.item(row).find<Label>("message_text").text());
    std::vector<std::string> expected;
    for (int line = 6; line <= 20; ++line)
        expected.push_back(fmt::format("喇叭{}", line));
    expected.insert(expected.end(), {"系统维护通知", "再来一局", "再来一局"});
    // The centre's own notices may arrive while the dialog pops in; they follow the logged lines.
    ASSERT_GE(listed.size(), expected.size());
    listed.resize(expected.size());
    EXPECT_EQ(listed, expected);
}

TEST_F(HornJourney, ALineRisesToRestCentredInTheBarThenScrollsAway) {
    // A line still playing would make the new one wait its turn, and the times below would not
    // fit.
    testing::waitForIdleTicker(driver);
    ASSERT_FALSE(driver.isShown("trumpet_text"));
    theHallEventMgr->sendUiHandler(
        HallEventType::EVENT_PLAZA_MESSAGE, int{ServiceString::GameDefine::MSG_TYPE_ITEM_USE},
        int{ServiceString::GameDefine::MSG_FLAG_SHOW_SCROLLER}, std::string("路人甲：今晚一起打比赛"));
    const auto bar = driver.shown("showPanel").worldBox().centre();
    // Looks the text up again at each call, since it moves between the checks.
    const auto text = [&] { return driver.shown("trumpet_text").worldBox().centre(); };

    driver.wait(0.3);
    // World y grows upwards, so a smaller y is still below the bar's middle.
    EXPECT_LT(text().y, bar.y - 1) << "still rising";
    driver.wait(0.5);
    const auto rest = text();
    EXPECT_NEAR(rest.y, bar.y, 0.5);
    // The looks come 0.3, 0.8, 1.8 and 2.8 seconds after the line is sent: rising, at rest, still
    // at rest, and scrolling.
    driver.wait(1);
    EXPECT_NEAR(text().x, rest.x, 0.01) << "it rests before it scrolls";
    EXPECT_NEAR(text().y, bar.y, 0.5);
    driver.wait(1);
    EXPECT_LT(text().x, rest.x - 50) << "then it scrolls left at its own height";
    EXPECT_NEAR(text().y, bar.y, 0.5);
}

TEST_F(HornJourney, ALineWaitsWhereItStandsBelowAPageAndScrollsOnOnceThePageCloses) {
    testing::waitForIdleTicker(driver);
    theHallEventMgr->sendUiHandler(
        HallEventType::EVENT_PLAZA_MESSAGE, int{ServiceString::GameDefine::MSG_TYPE_ITEM_USE},
        int{ServiceString::GameDefine::MSG_FLAG_SHOW_SCROLLER},
        std::string("路人乙：今晚八点老地方见，一起打黑五，输了的请大家喝奶茶，不见不散"));
    // By now the line has risen and rested and is on its way left. It is long enough to be still
    // in the bar after the page has come and gone.
    driver.wait(2.5);
    // Holding the node itself keeps its position readable and lets the end of the test tell this
    // line from a later one.
    const auto text = driver.shown("trumpet_text").shared();
    const auto x = [&] { return text->worldBox().x; };
    const double scrolling = x();

    driver.tap("Shop_btn").wait(1).settle(2);
    ASSERT_TRUE(driver.isShown("RechargeScene"));
    const double stood = x();
    EXPECT_LT(stood, scrolling) << "it scrolls on while the page comes in";
    driver.wait(3);
    // Compared exactly, because a line that stands still has not moved by even a fraction.
    EXPECT_EQ(x(), stood) << "below the page";

    driver.back().settle(1);
    ASSERT_FALSE(driver.isShown("RechargeScene"));
    driver.wait(0.5);
    EXPECT_LT(x(), stood - 20) << "it scrolls on from where it stood";
    EXPECT_TRUE(text->isRunning()) << "the same line, not the next";
}

} // namespace

} // namespace veruvu::testing
