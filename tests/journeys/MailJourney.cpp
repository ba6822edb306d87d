#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/store/Ledger.h"
#include "local/web/LocalWebApi.h"
#include "support/Driver.h"
#include "support/Login.h"
#include "support/PlayerLedger.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using local::Purse;

/// A new guest, whose mailbox holds the centre's three letters: a welcome gift of coins and diamonds, two
/// horns, and a notice without attachment.
class MailJourney : public ::testing::Test {
protected:
    MailJourney() {
        testing::logInAsGuestOf(driver, "02:00:00:00:0e:01");
        driver.wait(2);
        driver.showBlankScene();
    }

    void openMailTab() {
        ASSERT_TRUE(openLayerByName("MessageLayer"));
        driver.settle();
        driver.tap("game_msg_label").settle();
    }

    /// The row of the centre's letter of that key.
    std::string row(std::string_view letter) {
        const auto id = centre.store().transact([&](local::Transaction& transaction) {
            const auto found = transaction.row("SELECT id FROM mails WHERE user_id = ? AND letter = ?",
                                               {theMyself->GetId(), std::string(letter)});
            return found ? found->integer(0) : 0;
        });
        return fmt::format("mail_{}", id);
    }

    Amount balance(Purse purse) { return ledgerBalance(driver, purse); }
    Amount horns() { return ledgerItems(driver, HallConstants::ITEM_BIG_HORN); }
    int rowsShown() {
        int rows = 0;
        for (const auto& letter : {"welcome", "horn_gift", "daily_match"})
            rows += driver.isShown(row(letter)) ? 1 : 0;
        return rows;
    }

    Driver driver;
    local::LocalCentre& centre = driver.app().localCentre();
    local::WebFaults& faults = centre.web().faults();
};

TEST_F(MailJourney, AMailIsReadTakenAloneThenTheRestAtOnceAndTheDoneOnesDeleted) {
    openMailTab();
    EXPECT_EQ(driver.textOf("tip_flag_text"), "3") << "the login counted the new letters";
    ASSERT_EQ(rowsShown(), 3);

    // Reading the welcome letter marks it read once the detail has popped in; taking it pays it.
    const Amount wealth = balance(Purse::Wealth), diamonds = balance(Purse::Diamond);
    driver.tap(row("welcome")).settle();
    ASSERT_TRUE(driver.isShown("attachment_list"));
    driver.tap("receive_btn").wait(0.3);
    EXPECT_TRUE(driver.isShown("receive_rewards_panel"));
    EXPECT_EQ(balance(Purse::Wealth), wealth + 50000);
    EXPECT_EQ(balance(Purse::Diamond), diamonds + 20);
    driver.wait(5).settle();
    EXPECT_FALSE(driver.isShown("attachment_list")) << "the detail closed after its claim";
    EXPECT_EQ(driver.textOf("tip_flag_text"), "2");

    // Opening it again shows the taken stamps, and its button only closes.
    driver.tap(row("welcome")).settle();
    EXPECT_TRUE(driver.isShown("attachment_receive"));
    driver.tap("receive_btn").settle();
    EXPECT_FALSE(driver.isShown("attachment_list"));
    EXPECT_EQ(balance(Purse::Wealth), wealth + 50000) << "paid once";

    // Taking all brings the horns of the one mail still to be taken.
    const Amount hornsBefore = horns();
    driver.tap("receive_btn").wait(0.5);
    EXPECT_TRUE(driver.isShown("receive_rewards_panel"));
    EXPECT_EQ(horns(), hornsBefore + 2);
    driver.wait(5).settle();

    // Deleting takes the read and taken mails away; the unread notice stays.
    driver.tap("delete_btn").wait(0.5);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_MAIL_DELETE_SUCCESS));
    driver.settle();
    EXPECT_TRUE(driver.isShown(row("daily_match")));
    EXPECT_EQ(rowsShown(), 1);

    // Nothing is left to take.
    driver.tap("receive_btn").wait(0.5);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_MAIL_NO_RECEIVED));
    driver.checkLog();
}

TEST_F(MailJourney, AClaimRefusedWithoutWordsSaysItFailedAndOnlyItsOwnPaymentMarksTheMailTaken) {
    openMailTab();
    driver.tap(row("horn_gift")).settle();

    faults.refuse("/v2/MailAttachment/", "");
    driver.tap("receive_btn").wait(0.5);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_GET_MAIL_ATTACH_FAILED));
    EXPECT_TRUE(driver.isShown("attachment_list")) << "the detail stays open";

    // Another screen's reward popup ends: this mail is still to be taken, and its button still claims.
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_RECEIVE_REWARD_BTN_CLICK);
    driver.settle();
    EXPECT_FALSE(driver.isShown("attachment_receive"));
    const Amount before = horns();
    driver.tap("receive_btn").wait(0.5);
    EXPECT_EQ(horns(), before + 2);
    EXPECT_TRUE(driver.isShown("receive_rewards_panel"));
}

TEST_F(MailJourney, AFailedListShowsNoMailAndALaterOneShowsThemAgain) {
    faults.failWith("/v2/mails", 500);
    openMailTab();
    EXPECT_TRUE(driver.isShown("mail_no_tips"));
    EXPECT_FALSE(driver.isShown("receive_btn"));
    EXPECT_FALSE(driver.isShown("tip_flag_img")) << "the failed reload leaves no unread mail";

    driver.tap("system_msg_label").settle().tap("game_msg_label").settle();
    EXPECT_FALSE(driver.isShown("mail_no_tips"));
    EXPECT_EQ(rowsShown(), 3);
}

TEST_F(MailJourney, NoticesShowTheirTextAndAGoButtonOnlyWithALink) {
    ASSERT_TRUE(openLayerByName("MessageLayer"));
    driver.settle();
    EXPECT_TRUE(driver.isShown("btn_ok")) << "the first notice has a link";
    driver.tap("notice_3").settle();
    EXPECT_EQ(driver.textOf("name_text"), "文明游戏倡议");
    EXPECT_FALSE(driver.isShown("btn_ok"));
    driver.tap("notice_1").settle().tap("btn_ok").settle(2);
    EXPECT_TRUE(driver.showsText("开赛时间")) << "the centre's page opened in the web view";
}

} // namespace

} // namespace veruvu::testing
