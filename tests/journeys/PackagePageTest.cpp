/*
 * Checks the package page of the user centre against the local centre behind it: claims of prizes,
 * use buttons of items, and loading of further pages. The fixture logs a guest in and opens the
 * page on a blank scene. The tests then read and add prizes straight in the centre's store, spoil
 * chosen web answers through the shared faults object, and act by taps or by the events that the
 * dialogs send. A fault is set before the action whose request it should hit.
 */
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/account/PackagePanel.h"
#include "host/HallConstants.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/store/Store.h"
#include "local/web/LocalWebApi.h"
#include "support/Driver.h"
#include "support/Login.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

/// The package page of a new guest, who holds the starter kit's items and prizes.
class PackagePageTest : public ::testing::Test {
protected:
    PackagePageTest() {
        connectAsGuestOf(driver, "02:00:00:00:0b:01");
        driver.showBlankScene();
        addToRunningScene(theScreenOpeners->userInfoLayer(true));
        driver.settle();
    }

    /// The first prize of that template that the user holds.
    std::string prizeCell(int templateId) {
        auto& centre = driver.app().localCentre();
        // Cells are named after the row's own id, not the template: a prize stored as row 17 is
        // prize_17. Zero stands for no row and becomes an error outside the transaction.
        const auto id = centre.store().transact([&](local::Transaction& transaction) {
            const auto row =
                transaction.row("SELECT id FROM won_prizes WHERE user_id = ? AND template_id = ?",
                                {theMyself->GetId(), std::int64_t{templateId}});
            return row ? row->integer(0) : 0;
        });
        if (id == 0)
            throw DriverError(fmt::format("user {} has won no prize {}", theMyself->GetId(), templateId));
        return fmt::format("prize_{}", id);
    }
    /// What the prize detail dialog sends when its exchange button is tapped.
    void claim(const std::string& cell) {
        driver.tap(cell);
        // The event carries no id, so the prize must be chosen in the shared data first. For
        // prize_17 the text after the underscore gives 17.
        theHallDataMgr->PrizeId = std::stoi(cell.substr(cell.find('_') + 1));
        theHallEventMgr->sendUiHandler(HallEventType::EVENT_EXCHANGE_PRIZE_DETAIL_EXCHANGE_BTN_CLICKED);
        driver.wait(0.3);
    }
    // Matches a whole shown text, so a text that merely contains the words does not count.
    bool sees(std::string_view text) const {
        const auto texts = driver.shownTexts();
        return std::ranges::find(texts, std::string(text)) != texts.end();
    }

    static constexpr int kPhoneCredit = 1001;
    static constexpr int kCoins = 1002;

    Driver driver;
    // Must stay below the driver: members are initialised in the order of declaration, and this
    // reference comes from it.
    local::WebFaults& faults = driver.app().localCentre().web().faults();
};

TEST_F(PackagePageTest, AClaimSucceedsOnlyWhenTheCentreSaysSo) {
    const auto coins = prizeCell(kCoins);
    ASSERT_TRUE(driver.isShown(coins)) << "the prizes follow the items";
    // Taken before both claims, so that the final sum covers the refused one too.
    const Amount before = theMyself->GetWealth();

    faults.refuse("/v2/Prize/PrizeExchange", "活动已结束");
    claim(coins);
    EXPECT_TRUE(sees("活动已结束"));
    EXPECT_FALSE(sees(ClientString::STRING_EXCHANGE_SUCCEED));
    EXPECT_FALSE(driver.isShown("item_list")) << "the user centre closes after any answer";

    // The centre pays, but the answer comes back spoiled: no data is no success for the player.
    driver.wait(4);
    // The first answer closed the user centre, so it is opened again for the second claim.
    addToRunningScene(theScreenOpeners->userInfoLayer(true));
    driver.settle();
    faults.garble("/v2/Prize/PrizeExchange");
    claim(coins);
    EXPECT_FALSE(sees(ClientString::STRING_EXCHANGE_SUCCEED));
    EXPECT_FALSE(driver.isShown("success_panel"));
    driver.settle(2);
    // The refused claim adds nothing and the spoiled one 5000. From 20000 the result must be
    // 25000; a payment lost or made twice fails here.
    EXPECT_EQ(theMyself->GetWealth(), before + 5000) << "paid once";
    driver.checkLog();
}

TEST_F(PackagePageTest, ABindingClosedWithoutSuccessLeavesNoClaimWaiting) {
    claim(prizeCell(kPhoneCredit));
    ASSERT_TRUE(driver.isShown("obtain_btn")) << "phone credit asks for a bound phone first";
    driver.tap("close_btn").settle();
    ASSERT_FALSE(driver.isShown("obtain_btn"));

    // A binding done elsewhere later must not open this claim's confirm panel.
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_BINGD_MOBILE_SUCCESS);
    // Gives a panel the time to open, or its absence would prove nothing.
    driver.settle();
    EXPECT_FALSE(driver.isShown("confirm_panel"));
    driver.checkLog();
}

TEST_F(PackagePageTest, OnlyTheItemsThatDoSomethingHereOfferTheirUseButton) {
    // The horn and the rename card are used from the package; the others are used at a table, or never.
    const struct {
        int itemId;
        std::string_view opens; // empty: no use button
    } cases[] = {{HallConstants::ITEM_BIG_HORN, "message_bg_img"},
                 {3, ""},
                 {HallConstants::ITEM_RENAME_CARD, "nickname_textfield"}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.itemId);
        driver.tap(fmt::format("item_{}", item.itemId)).settle();
        // The button must be there exactly when the case names something to open: for item 3 both
        // sides are false, and the loop goes on with the page still open.
        ASSERT_EQ(driver.isShown("use_btn"), !item.opens.empty());
        if (item.opens.empty())
            continue;
        driver.tap("use_btn").settle();
        EXPECT_TRUE(driver.isShown(item.opens));
        EXPECT_FALSE(driver.isShown("item_list")) << "the user centre closes";
        driver.back().settle();
        // Using the item closed the user centre, and the next case taps an item on it.
        addToRunningScene(theScreenOpeners->userInfoLayer(true));
        driver.settle();
    }
    driver.checkLog();
}

TEST_F(PackagePageTest, ALaterPageThatFailsLetsTheNextScrollAskAgain) {
    driver.app().localCentre().store().transact([&](local::Transaction& transaction) {
        // A full page of prizes on top of the starter kit's own spills over into a second page.
        // The count of two asserted below holds while the starter kit has no more than a page of
        // prizes itself.
        for (int i = 0; i < PackagePanel::kPageSize; ++i)
            transaction.run(
                "INSERT INTO won_prizes (user_id, template_id, count, expires) VALUES (?, ?, 1, 0)",
                {theMyself->GetId(), std::int64_t{kCoins}});
    });
    // The rows were added behind the client's back, so the test leaves the package tab and returns
    // to have the list loaded with them.
    driver.tap("user_center_label").tap("packet_label").settle();
    ASSERT_EQ(theHallDataMgr->CurPageIndex, 1);
    ASSERT_EQ(theHallDataMgr->TotalPageIndex, 2);

    const auto toTheEnd = [&] {
        // Scrolls to the top first, so that reaching the bottom is a new arrival even when the
        // list already stood there.
        driver.wheel("item_list", {0, 20000}).wheel("item_list", {0, -20000}).settle();
    };
    faults.failWith("/v2/Prize/MyPrizeList", 500);
    toTheEnd();
    EXPECT_EQ(theHallDataMgr->CurPageIndex, 1) << "the page did not come";
    // The fault is not lifted in between, so the test counts on it spoiling a single request.
    toTheEnd();
    EXPECT_EQ(theHallDataMgr->CurPageIndex, 2) << "the failed request is no longer in flight";
    EXPECT_EQ(theHallDataMgr->BefPageIndex, 1);
    toTheEnd();
    EXPECT_EQ(theHallDataMgr->CurPageIndex, 2) << "the last page asks for no other";
    driver.checkLog();
}

} // namespace

} // namespace veruvu::testing
