/*
 * Drives the receiver form through its widgets and then looks into the local centre's store to see
 * what was really sent. A test logs in, opens the form on its own or through a won prize, types
 * the fields and taps save. The outcome is read from the toast on screen and from the address kept
 * with the latest exchange. Receivers remembered in the user configuration outlive a form, so
 * tests that open several forms have to reckon with prefilled fields.
 */
#include "hall/ui/prize/AddresseeInfoLayer.h"

#include "engine/widget/EditBox.h"
#include "engine/widget/Label.h"
#include "hall/config/ClientString.h"
#include "hall/ui/prize/PrizeTestSupport.h"

namespace veruvu::testing {

namespace {

/// The form in ticket-exchange mode for the playing cards, which the ready account can pay.
class AddresseeInfoLayerTest : public PrizeScreenTest {
protected:
    // Without an argument the form is for the playing cards; std::nullopt opens it with no prize
    // id at all.
    void openForm(std::optional<int> id = kPlayingCards) {
        addToRunningScene(make<AddresseeInfoLayer>(id));
        driver.settle();
    }
    struct Typed {
        std::string name, phone, address;
        bool province = false;
    };
    // Types only the fields that have a value and never clears one, so an empty member means
    // "leave as it is". A prefilled form therefore keeps its old values.
    void fillIn(const Typed& typed) {
        if (!typed.name.empty())
            driver.tap("name_textfield").type(typed.name);
        if (!typed.phone.empty())
            driver.tap("phone_textfield").type(typed.phone);
        if (typed.province)
            driver.tap("provinces_btn").tap("provinces_scrolllView_0");
        if (!typed.address.empty())
            // Beside the text, on the field around it.
            driver.tap("address_img").type(typed.address).press(EditKey::Return);
        driver.settle();
    }
    std::string boxText(std::string_view name) { return driver.shown<EditBox>(name).text(); }
};

} // namespace

TEST_F(AddresseeInfoLayerTest, SendsOnlyACompleteReceiver) {
    logInWithBoundMobile();
    // An empty toast means that the form is expected to send, and an empty sentAddress that no
    // exchange with an address may be in the store.
    struct Case {
        Typed typed;
        std::optional<std::string_view> toast;
        std::optional<std::string> sentAddress;
    };
    // Name and phone are required, but of province and address one is enough: the province alone
    // sends 北京市, and the address alone is sent as typed. The fourth case has ten digits where a
    // mobile number needs eleven. Each sending case pays 5 of the ready account's tickets, so more
    // of them need a larger balance.
    const Case cases[] = {
        {{"", "13912345678", "中山路1号", true}, ClientString::STRING_INFOR_INCOMPLETE, {}},
        {{"王芳", "", "中山路1号", true}, ClientString::STRING_INFOR_INCOMPLETE, {}},
        {{"王芳", "13912345678", "", false}, ClientString::STRING_INFOR_INCOMPLETE, {}},
        {{"王芳", "1391234567", "中山路1号", false}, ClientString::STRING_WRONG_MOBILE_NUMBER, {}},
        {{"王芳", "13912345678", "", true}, {}, "北京市"},
        {{"王芳", "13912345678", "中山路1号", false}, {}, "中山路1号"},
    };
    for (const auto& [typed, toast, sentAddress] : cases) {
        SCOPED_TRACE(typed.name + "|" + typed.phone + "|" + typed.address);
        // A successful save remembers the receiver. Without this the next form would open filled
        // in, and a case with a missing field would no longer miss it.
        theConfigMgr->user().addressees.clear();
        openForm();
        fillIn(typed);
        driver.tap("save_btn").wait(0.5);
        if (toast) {
            EXPECT_TRUE(sees(*toast));
            EXPECT_TRUE(driver.isShown("save_btn")) << "the form stays with what was typed";
            driver.tap("close_btn");
        }
        // sees() looks at whatever is on screen, so a toast still showing from this case would
        // count for the next one.
        driver.wait(3.5).settle();
        EXPECT_EQ(lastReceiverAddress(), sentAddress);
        // lastReceiverAddress() takes the newest row, so a row left here could answer for a later
        // case that sends nothing.
        inStore([](local::Transaction& transaction) { transaction.run("DELETE FROM prize_exchanges"); });
    }
    driver.checkLog();
}

TEST_F(AddresseeInfoLayerTest, RemembersTheReceiverWholeAndForTheSameAccountOnly) {
    logInWithBoundMobile();
    openForm();
    // Both the name and the address hold a slash, so the values come back right only if a slash
    // inside a field is not taken for a border between fields.
    fillIn({"A/B", "13912345678", "3/4号楼", true});
    driver.tap("save_btn").settle();
    ASSERT_EQ(lastReceiverAddress(), "北京市3/4号楼");

    openForm();
    EXPECT_EQ(boxText("name_textfield"), "A/B") << "a slash shifts nothing";
    EXPECT_EQ(boxText("phone_textfield"), "13912345678");
    EXPECT_EQ(driver.textOf("address_text"), "3/4号楼");
    EXPECT_EQ(driver.textOf("provinces_text"), "北京市");
    // Remembered values fill the labels, not the lower pickers.
    driver.tap("cities_btn").settle();
    EXPECT_TRUE(driver.shown("cities_scrolllView").children().empty());
    driver.tap("close_btn").settle();

    // The same driver and configuration go on under another account, so an empty form shows that
    // the receiver is kept per account.
    logInAsGuest();
    openForm();
    EXPECT_EQ(boxText("name_textfield"), "") << "another account sees nothing of it";
    EXPECT_EQ(boxText("phone_textfield"), "");
    EXPECT_EQ(driver.textOf("provinces_text"), "");
    driver.checkLog();
}

TEST_F(AddresseeInfoLayerTest, ChoosingAProvinceEmptiesTheCityAndDistrict) {
    logInWithBoundMobile();
    openForm();
    driver.tap("provinces_btn").tap("provinces_scrolllView_4");
    driver.tap("cities_btn").tap("cities_scrolllView_0").tap("districts_btn").tap("districts_scrolllView_0");
    ASSERT_EQ(driver.textOf("provinces_text"), "河北省");
    ASSERT_FALSE(driver.textOf("districts_text").empty());
    // Going from 河北省 to another province must drop the lower choices, since the old city and
    // district do not belong to the new one.
    driver.tap("provinces_btn").tap("provinces_scrolllView_0").settle();
    EXPECT_EQ(driver.textOf("cities_text"), "");
    EXPECT_EQ(driver.textOf("districts_text"), "");
    driver.tap("districts_btn").settle();
    EXPECT_FALSE(driver.isShown("districts_scrolllView_0")) << "no district until a city is chosen";
    driver.checkLog();
}

TEST_F(AddresseeInfoLayerTest, AFormWithoutAnIdIgnoresTheSaveButton) {
    logInWithBoundMobile();
    openForm(std::nullopt);
    // All fields are empty, so with an id this tap would bring the toast for incomplete data. Its
    // absence shows that the missing id ends the save before the fields are checked.
    driver.tap("save_btn").wait(0.5);
    EXPECT_FALSE(sees(ClientString::STRING_INFOR_INCOMPLETE));
    EXPECT_TRUE(driver.isShown("save_btn"));
    driver.checkLog();
}

TEST_F(AddresseeInfoLayerTest, AClaimSucceedsOnlyWhenTheCentreSaysSo) {
    logInWithBoundMobile();
    const auto cards = wonPrizeRow(kPlayingCards);
    open(theScreenOpeners->exchangePrizeLayer);
    driver.tap(cards).settle().tap("exchange_btn").settle();
    fillIn({"王芳", "13912345678", "中山路1号", true});

    // The centre still carries out the claim and only its answer is spoilt: the address is found
    // in the store below although the player sees the failure toast.
    faults.garble("/v2/Prize/PrizeExchange");
    driver.tap("save_btn").wait(0.5);
    EXPECT_TRUE(sees(ClientString::STRING_REQUEST_AWARD_FAID));
    EXPECT_FALSE(sees(ClientString::STRING_EXCHANGE_SUCCEED));
    EXPECT_FALSE(driver.isShown("save_btn")) << "the form closes after any answer";
    driver.wait(3.5).settle();
    EXPECT_FALSE(driver.isShown(cards)) << "the claimed prize leaves the list";
    EXPECT_EQ(lastReceiverAddress(), "北京市中山路1号");
    driver.checkLog();
}

} // namespace veruvu::testing
