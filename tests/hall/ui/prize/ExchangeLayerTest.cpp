/*
 * Runs the exchange screen with its award, won prize and record lists against the local centre. A
 * test logs in, prepares balances or rows in the store, opens one of the lists and works it
 * through taps and the wheel. The lists share one set of paging numbers in theHallDataMgr, and the
 * detail dialogs share one PrizeDetail there, so several tests check that a late or missing answer
 * does not leave the wrong state behind. Web faults are set just before the request they are meant
 * for.
 */
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/prize/PrizeLook.h"
#include "hall/ui/prize/PrizeTestSupport.h"

namespace veruvu::testing {

namespace {

class ExchangeLayerTest : public PrizeScreenTest {
protected:
    // Wheels far one way and then far back, so a list that already rests at its end moves and
    // arrives there anew. Reaching the end is what asks for the next page.
    void toTheEndOfTheList() { driver.wheel("item_list", {0, 20000}).wheel("item_list", {0, -20000}); }
    std::size_t shownRows() { return driver.shown("item_list").children().size(); }
};

} // namespace

TEST(PrizeLook, ListsJumpJustAboveTheRowsThatCame) {
    struct Case {
        int rows, page;
        double percent;
    };
    // The percentage is the share of the rows that stood before the new page, at 20 rows a page.
    // One row on page 3 gives 40 earlier rows of 41, so 4000 / 41; a full page 4 gives 60 of 80,
    // so 75. Page 1 starts at the top.
    for (const auto& [rows, page, percent] :
         {Case{20, 1, 0}, Case{7, 1, 0}, Case{1, 3, 4000.0 / 41}, Case{20, 2, 50}, Case{20, 4, 75}})
        EXPECT_DOUBLE_EQ(pageScrollPercent(rows, page), percent) << rows << " rows of page " << page;
}

TEST_F(ExchangeLayerTest, PagesThroughTheRecordsAndAsksForEachPageOnce) {
    logInWithBoundMobile();
    addRecords(41);
    open(theScreenOpeners->exchangeRecordLayer);
    ASSERT_EQ(shownRows(), 20u);
    EXPECT_EQ(theHallDataMgr->TotalPageIndex, 3) << "41 rows make 3 pages";

    // Two scrolls while the second page is on its way ask for it once.
    faults.delay("/v2/Prize/PrizeExchangeLogList", 8);
    toTheEndOfTheList();
    toTheEndOfTheList();
    ASSERT_EQ(shownRows(), 20u);
    driver.wait(8).settle();
    // Exactly 40 rows: a second request from the repeated scroll would have added rows beyond page
    // 2.
    ASSERT_EQ(shownRows(), 40u);
    EXPECT_EQ(theHallDataMgr->BefPageIndex, 1);
    EXPECT_EQ(theHallDataMgr->CurPageIndex, 2);

    // The third page holds the one row left of 41, and the list then jumps to 40 / 41 of its
    // range.
    toTheEndOfTheList();
    driver.settle();
    ASSERT_EQ(shownRows(), 41u);
    auto& list = driver.shown<ScrollView>("item_list");
    EXPECT_NEAR(list.scrolled() / list.scrollRange(), 40.0 / 41, 1e-6) << "just above the one new row";
    EXPECT_TRUE(driver.showsText("旧记录0")) << "the oldest comes last";
    toTheEndOfTheList();
    driver.settle();
    EXPECT_EQ(shownRows(), 41u) << "the last page asks for no other";
    driver.checkLog();
}

TEST_F(ExchangeLayerTest, AFailedLaterPageStopsThePagingUntilThePageIsOpenedAgain) {
    logInWithBoundMobile();
    addRecords(45);
    open(theScreenOpeners->exchangeRecordLayer);
    // The fault is not lifted later in the test, yet pages load again at the end, so it does not
    // hold for good.
    faults.failWith("/v2/Prize/PrizeExchangeLogList", 500);
    toTheEndOfTheList();
    driver.wait(0.5);
    EXPECT_TRUE(sees(ClientString::STRING_REQUEST_AWARD_RECORD_FAID));
    EXPECT_EQ(shownRows(), 20u) << "the rows shown stay";
    driver.wait(4);
    // Another arrival at the end adds nothing: after the failure the list stays at its first page
    // even though the toast has had time to go.
    toTheEndOfTheList();
    driver.settle();
    EXPECT_EQ(shownRows(), 20u);

    // Switching to the awards and back opens the record list anew with page 1, which lets the
    // paging go on to page 2.
    driver.tap("award_label").settle().tap("exchange_record_label").settle();
    toTheEndOfTheList();
    driver.settle();
    EXPECT_EQ(shownRows(), 40u);
    driver.checkLog();
}

TEST_F(ExchangeLayerTest, OnlyTheListOnShowTakesItsAnswer) {
    logInWithBoundMobile();
    addRecords(25);
    // The award page is held back for a second so that its answer comes when the record list is
    // already on show. 25 records make 2 pages, and that number must survive the late answer.
    faults.delay("/v2/Prize/PrizeTemplateList", 1);
    open(theScreenOpeners->exchangeAwardLayer);
    driver.tap("exchange_record_label").wait(2).settle();

    EXPECT_EQ(theHallDataMgr->TotalPageIndex, 2) << "the late award page does not take over the paging";
    EXPECT_EQ(shownRows(), 20u);
    EXPECT_FALSE(driver.isShown("award_1003"));
    driver.checkLog();
}

TEST_F(ExchangeLayerTest, AwardRowsShowTheirPictureHotMarkAndPrice) {
    logInWithBoundMobile();
    open(theScreenOpeners->exchangeAwardLayer);
    // The three rows differ in where the hot mark comes from: an entry that sets it, an entry that
    // does not, and no entry at all, which counts as hot.
    auto& cards = driver.shown("award_1003");
    EXPECT_TRUE(cards.find("label_img").isVisible()) << "marked hot by its entry";
    EXPECT_FALSE(driver.shown("award_1002").find("label_img").isVisible()) << "its entry is not hot";
    auto& coins = driver.shown("award_1007");
    EXPECT_TRUE(coins.find("label_img").isVisible()) << "a template the file does not know is hot";
    EXPECT_TRUE(coins.find("icon_img").isVisible()) << "and takes the picture of its kind";
    EXPECT_EQ(cards.find<Label>("price_text").text(), "5");
    EXPECT_FALSE(cards.find("wan_img").isVisible());
    driver.checkLog();
}

TEST_F(ExchangeLayerTest, TicketsAreCountedBeforeAnyBinding) {
    logInAsGuest();
    // The prize costs 12 tickets. With 11 the guest is told about the tickets and not asked to
    // bind a mobile; with 12 the missing mobile is the next obstacle. This fixes the order of the
    // two checks.
    setTickets(11);
    open(theScreenOpeners->exchangeAwardLayer);
    driver.tap("award_1004").settle().tap("exchange_btn").wait(0.5);
    EXPECT_TRUE(sees(ClientString::STRING_AWARD_TICKET_NOT_ENOUGH));
    EXPECT_FALSE(driver.isShown("obtain_btn")) << "no binding for a prize the player cannot pay";

    setTickets(12);
    driver.wait(3.5).tap("award_1004").settle().tap("exchange_btn").settle();
    EXPECT_TRUE(driver.isShown("obtain_btn")) << "goods need a bound mobile";
    driver.checkLog();
}

TEST_F(ExchangeLayerTest, PhoneCreditIsExchangedAfterTheConfirmationWithoutAnAddress) {
    logInWithBoundMobile();
    open(theScreenOpeners->exchangeAwardLayer);
    driver.tap("award_1001").settle().tap("exchange_btn").settle();
    ASSERT_TRUE(driver.showsText("8张奖券兑换10元话费"));
    driver.tap("msgbox_ok_btn").wait(0.5);
    EXPECT_FALSE(driver.isShown("save_btn")) << "no address form";
    EXPECT_TRUE(sees(ClientString::STRING_EXCHANGE_SUCCEED));
    EXPECT_TRUE(driver.isShown("receive_rewards_panel"));
    // The ready account pays 8 of its 10 tickets. This reads the store directly, while the label
    // on screen follows only after the user update has arrived.
    EXPECT_EQ(tickets(), 2);
    driver.settle();
    EXPECT_EQ(driver.textOf("ticket_count"), "2") << "the balance follows the user update";
    driver.checkLog();
}

TEST_F(ExchangeLayerTest, ASoldOutTemplateCannotBeExchanged) {
    logInWithBoundMobile();
    // More tickets than usual, so that a low balance cannot be the reason for the disabled button.
    setTickets(30);
    open(theScreenOpeners->exchangeAwardLayer);
    driver.tap(fmt::format("award_{}", kSoldOut)).settle();
    EXPECT_EQ(driver.textOf("stock_text"), "0");
    EXPECT_FALSE(driver.shown<Button>("exchange_btn").isEnabled());
    driver.checkLog();
}

TEST_F(ExchangeLayerTest, AnEmptyListSaysThatItIsEmpty) {
    logInAsGuest();
    // The rows go before the screen opens, since the list is asked for on opening. An empty list
    // has 0 pages, not 1.
    inStore([](local::Transaction& transaction) { transaction.run("DELETE FROM won_prizes"); });
    open(theScreenOpeners->exchangePrizeLayer);
    EXPECT_TRUE(driver.isShown("tip_text"));
    EXPECT_EQ(theHallDataMgr->TotalPageIndex, 0);
    // No records were added for this guest, so this list is empty as well and shows its own text.
    // The awards are not empty and must hide it again.
    driver.tap("exchange_record_label").settle();
    EXPECT_TRUE(driver.isShown("empty_text"));
    driver.tap("award_label").settle();
    EXPECT_FALSE(driver.isShown("empty_text"));
    driver.checkLog();
}

TEST_F(ExchangeLayerTest, TheTipBubblesHoldTheirWholeText) {
    logInWithBoundMobile();
    open(theScreenOpeners->exchangePrizeLayer);
    // Opens the bubble, shrinks its box by 12 on each side and requires the box of every label
    // below it to lie within. World boxes are compared because the labels may sit at different
    // depths of the tree. The last tap works the same button again before the next screen is
    // tried.
    const auto expectTextInside = [&](std::string_view screen) {
        auto& bubble = driver.tap("tip_btn").shown("tip_border");
        const Rect inside = bubble.worldBox().grown(-12);
        bubble.forEach([&](Node& node) {
            if (auto* label = dynamic_cast<Label*>(&node)) {
                const Rect text = label->worldBox();
                EXPECT_TRUE(inside.x <= text.x && inside.y <= text.y && text.right() <= inside.right() &&
                            text.top() <= inside.top())
                    << screen << ": " << label->text();
            }
        });
        driver.tap("tip_btn");
    };
    expectTextInside("the exchange");
    driver.tap(wonPrizeRow(kCoins)).settle();
    ASSERT_TRUE(driver.isShown("prize_bg_img"));
    expectTextInside("a won prize");
}

TEST_F(ExchangeLayerTest, ABindingDoneFromTheDialogGoesOnWithWhatWaitedForIt) {
    logInAsGuest();
    open(theScreenOpeners->exchangeAwardLayer);
    driver.tap(fmt::format("award_{}", kPlayingCards)).settle().tap("exchange_btn").settle();
    ASSERT_TRUE(driver.isShown("obtain_btn"));
    driver.tap("close_btn").settle();

    // The number is bound later, while the dialog is still open: the exchange goes on to its question.
    theHallDataMgr->mobilePhone = "13912345678";
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_BINGD_MOBILE_SUCCESS);
    driver.settle();
    EXPECT_TRUE(driver.showsText("5张奖券兑换定制扑克牌"));
    driver.tap("msgbox_ok_btn").settle();
    EXPECT_TRUE(driver.isShown("save_btn")) << "goods go on to the address form";
    driver.checkLog();
}

TEST_F(ExchangeLayerTest, AnExpiredPrizeShowsItsDateInRedAndCannotBeClaimed) {
    logInWithBoundMobile();
    inStore([](local::Transaction& transaction) {
        // 2 * 86400 + 43200 is noon UTC on the third day of the epoch, hence 1970.01.03. Noon
        // keeps that date in time zones less than twelve hours away from UTC.
        transaction.run("UPDATE won_prizes SET expires = ? WHERE template_id = ?",
                        {std::int64_t{2 * 86400 + 43200}, std::int64_t{kCoins}});
    });
    open(theScreenOpeners->exchangePrizeLayer);
    driver.tap(wonPrizeRow(kCoins)).settle();
    EXPECT_EQ(driver.textOf("date_text"), "1970.01.03");
    EXPECT_FALSE(driver.shown<Button>("exchange_btn").isEnabled());
    driver.checkLog();
}

TEST_F(ExchangeLayerTest, AClaimWithoutAnAnswerIsNoSuccess) {
    logInWithBoundMobile();
    open(theScreenOpeners->exchangePrizeLayer);
    // Taken before the claim, as the check at the end needs the wealth from before the centre
    // paid.
    const Amount wealth = theMyself->GetWealth();
    driver.tap(wonPrizeRow(kCoins)).settle();
    faults.garble("/v2/Prize/PrizeExchange");
    // Coins need no receiver, so this button claims at once without the address form.
    driver.tap("exchange_btn").wait(0.5);
    EXPECT_TRUE(sees(ClientString::STRING_REQUEST_AWARD_FAID));
    EXPECT_FALSE(sees(ClientString::STRING_EXCHANGE_SUCCEED));
    driver.settle();
    EXPECT_EQ(theMyself->GetWealth(), wealth + 5000) << "the centre paid; the player was told nothing false";
    driver.checkLog();
}

TEST_F(ExchangeLayerTest, ANewDetailDialogForgetsTheDetailOfTheLastOne) {
    logInWithBoundMobile();
    open(theScreenOpeners->exchangePrizeLayer);
    driver.tap(wonPrizeRow(kCoins)).settle();
    // The first dialog must really have loaded a detail, otherwise the empty one below would prove
    // nothing.
    ASSERT_TRUE(theHallDataMgr->PrizeDetail);
    driver.tap("close_btn").settle();

    // The next prize's detail does not come: its button must not claim with the coins' detail.
    faults.refuse("/v2/Prize/PrizeDetail", "系统繁忙");
    driver.tap(wonPrizeRow(kPhoneCredit)).settle();
    EXPECT_FALSE(theHallDataMgr->PrizeDetail);
    driver.tap("exchange_btn").settle();
    EXPECT_TRUE(driver.isShown("prize_bg_img")) << "the dialog stays and claims nothing";
    EXPECT_FALSE(driver.isShown("confirm_panel"));
    driver.checkLog();
}

} // namespace veruvu::testing
