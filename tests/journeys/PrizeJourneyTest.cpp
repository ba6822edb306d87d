/*
 * Plays one prize exchange from the hall to the record, finding widgets by name and tapping them
 * as a player would. The fixture's helpers reach the exchange screen and fill its boxes; the test
 * then follows a single order through the confirmation, the address form, the ticket balance and
 * the record list. Each stage starts from the screen the last one left, so several checks are
 * ASSERTs, which end the test at once.
 */
#include "hall/config/ClientString.h"
#include "hall/ui/account/HeadInfoLayer.h"
#include "hall/ui/prize/PrizeTestSupport.h"

namespace veruvu::testing {

namespace {

/// Where a hall's top bar holds the head panel.
constexpr Vec2 kHeadPanelPlace{200, 700};

class PrizeJourney : public PrizeScreenTest {
protected:
    /// From the hall's head panel to the user centre, and on to the prize exchange by its ticket button.
    void openExchangeFromTheUserCentre() {
        auto head = make<HeadInfoLayer>();
        head->setPosition(kHeadPanelPlace);
        addToRunningScene(head);
        driver.settle();
        driver.tap("head_btn").settle().tap("add_ticket_btn").settle();
    }
    void typeInto(std::string_view box, std::string_view text) {
        driver.tap(box).type(text).press(EditKey::Return).settle();
    }
};

} // namespace

TEST_F(PrizeJourney, ExchangesPlayingCardsForTicketsWithAnAddressAndFindsThemInTheRecord) {
    logInWithBoundMobile();
    // With the exchange made below, the record holds 24 + 1 = 25 lines, more than the 20 first
    // listed, so the list has to load further ones.
    addRecords(24);
    openExchangeFromTheUserCentre();
    ASSERT_TRUE(driver.isShown("award_1003")) << driver.tree();
    EXPECT_EQ(driver.textOf("ticket_count"), "10");

    driver.tap("award_1003").settle();
    EXPECT_EQ(driver.textOf("stock_text"), "30");
    driver.tap("exchange_btn").settle();
    ASSERT_TRUE(driver.showsText("5张奖券兑换定制扑克牌"));
    driver.tap("msgbox_ok_btn").settle();

    typeInto("name_textfield", "李明");
    typeInto("phone_textfield", "13912345678");
    driver.tap("provinces_btn").tap("provinces_scrolllView_2").settle();
    driver.tap("cities_btn").tap("cities_scrolllView_0").settle();
    driver.tap("districts_btn").tap("districts_scrolllView_1").settle();
    ASSERT_EQ(driver.textOf("provinces_text"), "上海市");
    EXPECT_EQ(driver.textOf("districts_text"), "徐汇区");
    driver.tap("address_text").type("天河路100号").press(EditKey::Return).settle();
    EXPECT_EQ(driver.textOf("address_text"), "天河路100号");
    // Half a second rather than settle(): the success text and the reward panel are still up then,
    // while after the later settle() the panel is gone.
    driver.tap("save_btn").wait(0.5);

    EXPECT_TRUE(sees(ClientString::STRING_EXCHANGE_SUCCEED));
    ASSERT_TRUE(driver.isShown("receive_rewards_panel"));
    EXPECT_EQ(tickets(), 5);
    const auto address = lastReceiverAddress();
    ASSERT_TRUE(address);
    // Province and city are both 上海市, so the name stands twice before the district and the street.
    EXPECT_EQ(*address, "上海市上海市徐汇区天河路100号");
    driver.settle();
    EXPECT_EQ(driver.textOf("ticket_count"), "5");

    // The reward goes by itself; then the player pages through the record to its oldest line.
    EXPECT_FALSE(driver.isShown("receive_rewards_panel"));
    driver.tap("exchange_record_label").settle();
    EXPECT_TRUE(driver.showsText("定制扑克牌"));
    EXPECT_EQ(driver.shown("item_list").children().size(), 20u);
    driver.wheel("item_list", {0, 20000}).wheel("item_list", {0, -20000}).settle();
    EXPECT_EQ(driver.shown("item_list").children().size(), 25u);
    EXPECT_TRUE(driver.showsText("旧记录0"));
    driver.checkLog();
}

} // namespace veruvu::testing
