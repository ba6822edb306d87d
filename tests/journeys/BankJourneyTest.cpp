/*
 * Drives the hall's bank as a player would, by taps and typing, and compares three records of each
 * result: the text on screen, the client's global state and the ledger of the local centre. A test
 * creates a Driver, wraps it in a BankPlayer, logs in to the plaza and then opens the bank, either
 * through the login dialog or with a request sent directly. Requests to the centre are followed by
 * a settle or a wait before their results are read. Several tests restart the app in the middle,
 * to tell what was saved from what was only held in memory.
 */
#include "base/Text.h"
#include "engine/widget/Widgets.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/store/Ledger.h"
#include "local/store/Store.h"
#include "support/Driver.h"
#include "support/PlayerLedger.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace veruvu::testing {

namespace {

using namespace ServiceString::UserDefine;

// logIn compares the logged-in account with this name, so it must belong to an account that is
// there before a test begins.
constexpr std::string_view kAccount = "veruvu";
constexpr std::string_view kPassword = "veruvu123";
// Must differ from the default bank password, or the test that tries the old password after a
// change would prove nothing. It is also searched for in the saved files, so it should be a text
// that does not turn up there for another reason.
constexpr std::string_view kNewBankPassword = "safe_box9";

/// A player of the bank: logs in to the ready account, and opens the bank login as the hall's bank button
/// does when nothing is remembered; the rest is taps.
class BankPlayer {
public:
    // Keeps only a reference, so the driver has to be created first and outlive the player.
    explicit BankPlayer(Driver& driver) : _driver(driver) {}

    // Connects with the account's name and password and gives the plaza two seconds to answer. It
    // leaves a blank scene behind, to which openBankLogin then adds its dialog.
    BankPlayer& logIn() {
        thePlazaController->setLoginType(ServiceString::GlobalDef::LoginType::LOGIN_T_USER_NAME);
        thePlazaController->setUserName(kAccount);
        thePlazaController->setUserPwd(thePlazaController->getUserPassword(kPassword));
        thePlazaController->connectPlaza();
        _driver.wait(2);
        // Throwing here stops the test at the failed login itself, and not later at some widget
        // that never came up.
        if (theMyself->GetAccount() != kAccount)
            throw DriverError("the login failed");
        _driver.showBlankScene();
        return *this;
    }
    // With a remembered password the login layer logs in by itself, so after this call the bank
    // may already be open instead of the dialog.
    BankPlayer& openBankLogin() {
        addToRunningScene(theScreenOpeners->bankLoginLayer());
        _driver.settle();
        return *this;
    }
    // Selecting everything first makes the new text replace the old one, so a second call on the
    // same box corrects it and does not append to it.
    BankPlayer& typeInto(std::string_view box, std::string_view text) {
        _driver.tap(box).press(EditKey::SelectAll).type(text).press(EditKey::Return);
        return *this;
    }
    // Needs the login dialog on screen. The outcome is left to the caller to check, because wrong
    // passwords are sent this way too.
    BankPlayer& bankLogIn(std::string_view password) {
        typeInto("bank_pwd_textfield", password);
        _driver.tap("login_bank_btn").settle();
        return *this;
    }
    static std::string defaultPassword() { return theHostConfig->GetSetting("DEFAULT_BANK_PASSWORD"); }
    /// Opens the bank as a bank login does that the hall's button sends by itself.
    BankPlayer& openBank() {
        // Works only while the account still has the default password; after a change the bank has
        // to be opened through the login dialog.
        thePlazaSession->SendLoginBank(defaultPassword(), BANK_VERIFY_TYPE_PWD);
        _driver.settle();
        return *this;
    }

    /// Moves wealth of the logged-in player outside the bank, as a game or a purchase elsewhere would.
    void spendElsewhere(Amount amount) const {
        // Posts one negative entry on the wallet with no counterpart in the bank, so the sum of
        // both purses falls by the amount. A refused posting throws, since a test that went on
        // with a full wallet would check the wrong case.
        auto& centre = _driver.app().localCentre();
        centre.store().transact([&](local::Transaction& t) {
            if (!centre.ledger().post(t, theMyself->GetId(), {{local::Purse::Wealth, -amount}}, "test"))
                throw DriverError("the wallet cannot pay that");
        });
        _driver.settle();
    }

    // Reads the ledger and not the client, which makes it the reference for what the screen and
    // the client's globals should say.
    Amount balance(local::Purse purse) const { return ledgerBalance(_driver, purse); }
    /// What the bank dialog shows equals what the ledger recorded.
    void expectShownBalances() const {
        // Holds only while no move is being prepared: the slider buttons change the shown amounts
        // at once, but the ledger changes only when the move is carried out.
        EXPECT_EQ(_driver.textOf("money_num_text"), std::to_string(balance(local::Purse::Wealth)));
        EXPECT_EQ(_driver.textOf("deposit_num_text"), std::to_string(balance(local::Purse::Bank)));
        EXPECT_EQ(theMyself->GetWealth(), balance(local::Purse::Wealth));
        EXPECT_EQ(theHallDataMgr->BankWealth, balance(local::Purse::Bank));
    }

private:
    Driver& _driver;
};

/// Every file of the folder, read whole, holds no such text.
bool folderHolds(const Path& folder, std::string_view text) {
    // The first match ends the search with true; false means that each regular file below the
    // folder was read without finding the text.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        // Binary mode leaves the bytes as they are, so files that are not text are searched too.
        // An empty file makes the insertion below fail and leaves the text empty; as both streams
        // are new for each file, the next one is read normally.
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream whole;
        whole << file.rdbuf();
        if (whole.str().find(text) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

// The second login types into the same dialog without opening it again, so the test also fails if
// the wrong password closes the dialog along with the message box.
TEST(BankJourney, AWrongPasswordOffersTheLoginAgainAndTheRightOneOpensTheBank) {
    Driver driver;
    BankPlayer player(driver);
    player.logIn().openBankLogin().bankLogIn("000000");
    EXPECT_TRUE(driver.showsText(ClientString::STRING_BANK_PWD_ERROR));
    EXPECT_FALSE(driver.isShown("bank_bg_img"));
    driver.tap("msgbox_ok_btn").settle();
    player.bankLogIn(BankPlayer::defaultPassword());
    ASSERT_TRUE(driver.isShown("bank_bg_img"));
    EXPECT_FALSE(driver.isShown("login_bank_bg")) << "the login dialog has gone";
    player.expectShownBalances();
    driver.checkLog();
}

TEST(BankJourney, AGuestHasNoBankPasswordUntilTheAccountIsUpgraded) {
    Driver driver;
    BankPlayer player(driver);
    // The guest logs in by hand because logIn insists on the ready account's name.
    thePlazaController->setLoginType(ServiceString::GlobalDef::LoginType::LOGIN_T_GUEST);
    thePlazaController->setGuestSerialId(thePlazaController->getSerialId("02:00:00:00:0d:01"));
    thePlazaController->connectPlaza();
    driver.wait(2);
    driver.showBlankScene();
    player.openBankLogin();
    EXPECT_TRUE(driver.showsText(ClientString::STRING_INIT_BANK_PWD));
    // The dialog does come up for a guest, but its button is disabled, so no password can be sent
    // from it by tapping.
    EXPECT_FALSE(driver.shown<Button>("login_bank_btn").isEnabled());
    // Not even the default password opens a guest's bank.
    std::optional<int> result;
    // Registered before the request goes out, so that the answer is not missed. If none comes,
    // result stays empty, which does not equal the expected code either.
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_LOGIN_BANK, *theHallEventMgr,
                                       [&](int code, std::int64_t) { result = code; });
    thePlazaSession->SendLoginBank(BankPlayer::defaultPassword(), BANK_VERIFY_TYPE_PWD);
    driver.settle(1);
    EXPECT_EQ(result, LOGIN_BANK_ERR_BANKPASS_UNINIT);
    EXPECT_FALSE(driver.isShown("bank_bg_img"));
}

TEST(BankJourney, DepositAndWithdrawalMoveWhatTheLedgerRecordsAndTheScreenShows) {
    Driver driver;
    BankPlayer player(driver);
    player.logIn().openBankLogin();
    driver.tap("record_pwd_box"); // nothing remembered: withdrawals rely on this bank login
    player.bankLogIn(BankPlayer::defaultPassword());
    // Taken before anything moves. Deposits and withdrawals only shift wealth between the two
    // purses, so once the bank is empty again the wallet must hold exactly this sum.
    const auto total = player.balance(local::Purse::Wealth) + player.balance(local::Purse::Bank);

    // One tap prepares a deposit and brings up deposit_btn; nothing moves until that button is
    // tapped. The ledger then shows 10000 in the bank.
    driver.tap("cut_btn");
    ASSERT_TRUE(driver.isShown("deposit_btn"));
    driver.tap("deposit_btn").settle(1);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_DEPOSIT_WEALTH_ERR_SUCCESS));
    EXPECT_EQ(player.balance(local::Purse::Bank), 10000);
    EXPECT_FALSE(driver.isShown("deposit_btn"));
    EXPECT_TRUE(driver.isShown("cancel_btn")) << "with its OK look";
    player.expectShownBalances();

    // Ten thousand or less in the bank: each step moves a tenth of the slider, the last one the rest.
    for (int step = 0; step < 5; ++step)
        driver.tap("add_btn");
    // Five taps bring the planned bank balance from 10000 down to 0. That is still only the plan:
    // the ledger follows when take_out_btn is tapped.
    EXPECT_EQ(driver.textOf("deposit_num_text"), "0");
    ASSERT_TRUE(driver.isShown("take_out_btn"));
    driver.tap("take_out_btn").settle(1);
    EXPECT_TRUE(driver.showsText(ClientString::WITHDRAW_WEALTH_ERR_SUCCESS));
    EXPECT_EQ(player.balance(local::Purse::Bank), 0);
    EXPECT_EQ(player.balance(local::Purse::Wealth), total);
    player.expectShownBalances();
    driver.checkLog();
}

TEST(BankJourney, AStaleRememberedPasswordOnAWithdrawalLeadsBackToTheLogin) {
    Driver driver;
    BankPlayer player(driver);
    player.logIn().openBankLogin().bankLogIn(BankPlayer::defaultPassword());
    driver.tap("cut_btn").tap("deposit_btn").settle(1);
    // Only the client's copy changes. The centre still has the default password, so the withdrawal
    // below carries one that does not match and is refused.
    theMyself->SetBankPasswd("stale_one");
    driver.tap("add_btn").tap("take_out_btn").settle(1);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_WITHDRAW_BANK_PWD_ERROR));
    EXPECT_FALSE(driver.isShown("bank_bg_img"));
    EXPECT_TRUE(driver.isShown("login_bank_bg"));
    // If the wrong password stayed remembered, the login layer would send it again by itself the
    // next time it opens.
    EXPECT_EQ(theMyself->GetBankPasswd(), "") << "forgotten";
    EXPECT_EQ(player.balance(local::Purse::Bank), 10000) << "nothing moved";
    driver.checkLog();
}

TEST(BankJourney, AWithdrawalWithoutPasswordNeedsTheBankLoginOfThisPlazaLogin) {
    Driver driver;
    BankPlayer player(driver);
    player.logIn().openBankLogin().bankLogIn(BankPlayer::defaultPassword());
    driver.tap("cut_btn").tap("deposit_btn").settle(1);
    ASSERT_EQ(player.balance(local::Purse::Bank), 10000);

    // The restart ends the plaza login and the bank login with it, while the 10000 stay in the
    // ledger. Only the plaza login is repeated, so an empty password has no bank login left to
    // rely on.
    driver.restartApp();
    player.logIn();
    std::optional<int> result;
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_WITHDRAW_WEALTH, *theHallEventMgr,
                                       [&](int code) { result = code; });
    // Sent directly, to be sure that the request carries an empty password whatever the client
    // remembers.
    thePlazaSession->SendWithdrawWealth("", 10000, BANK_VERIFY_TYPE_PWD);
    driver.settle(1);
    EXPECT_EQ(result, WITHDRAW_WEALTH_ERR_PASSWORD_WRONG);
    EXPECT_EQ(player.balance(local::Purse::Bank), 10000);
}

TEST(BankJourney, ANewBankPasswordReplacesTheOldOneAndIsRememberedSealed) {
    Driver driver;
    BankPlayer player(driver);
    player.logIn().openBankLogin().bankLogIn(BankPlayer::defaultPassword());
    driver.tap("modify_pwd_label");
    player.typeInto("old_pwd_textfield", BankPlayer::defaultPassword())
        .typeInto("new_pwd_textfield", kNewBankPassword)
        .typeInto("reinput_pwd_textfield", "safe_box8");
    driver.tap("ok_btn").settle(1);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_TWO_PWD_NOT_SAME));
    // Only the repeated password is typed again. The change below succeeds only if the refusal
    // left the other two boxes filled.
    player.typeInto("reinput_pwd_textfield", kNewBankPassword);
    driver.tap("ok_btn").settle(1);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_MODEFY_BANK_PWD_SUCCESS));
    EXPECT_TRUE(driver.isShown("make_bank_panel")) << "back on the wealth page";
    EXPECT_EQ(theMyself->GetBankPasswd(), kNewBankPassword);

    // After the restart the password can only come from what was saved, so a bank that opens by
    // itself proves that the new one was stored.
    driver.restartApp();
    player.logIn().openBankLogin();
    EXPECT_TRUE(driver.isShown("bank_bg_img")) << "the remembered password logs in by itself";
    EXPECT_FALSE(folderHolds(driver.settings().dataFolder, kNewBankPassword)) << "kept sealed";

    driver.tap("close_btn").settle();
    // Without this the login layer would log in by itself with the new password, and the old one
    // could not be tried.
    theMyself->SetBankPasswd("");
    player.openBankLogin().bankLogIn(BankPlayer::defaultPassword());
    EXPECT_TRUE(driver.showsText(ClientString::STRING_BANK_PWD_ERROR)) << "the old password is gone";
    driver.checkLog();
}

TEST(BankJourney, AFailedMoveKeepsTheTargetsAndTheMoveButton) {
    Driver driver;
    BankPlayer player(driver);
    player.logIn().openBank();
    driver.tap("cut_btn");
    // These are the amounts planned by the tap on cut_btn, not the balances. They are kept to show
    // that a refusal does not reset them.
    const auto wallet = driver.textOf("money_num_text");
    const auto bank = driver.textOf("deposit_num_text");
    // The wallet is spent while the bank is open: the deposit asked for no longer fits, and is refused.
    player.spendElsewhere(player.balance(local::Purse::Wealth));
    driver.tap("deposit_btn").settle(1);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_DEPOSIT_WEALTH_ERR_FAILED));
    EXPECT_TRUE(driver.isShown("deposit_btn"));
    EXPECT_FALSE(driver.isShown("cancel_btn"));
    // expectShownBalances would not fit here: the dialog still shows the planned amounts, while
    // the ledger has an empty wallet and nothing in the bank.
    EXPECT_EQ(driver.textOf("money_num_text"), wallet);
    EXPECT_EQ(driver.textOf("deposit_num_text"), bank);
    EXPECT_EQ(player.balance(local::Purse::Bank), 0);
    EXPECT_EQ(theHallDataMgr->BankWealth, 0) << "nothing moved";
    driver.checkLog();
}

TEST(BankJourney, AWrongOldPasswordKeepsTheBoxesAndThePasswordPage) {
    Driver driver;
    BankPlayer player(driver);
    player.logIn().openBank();
    driver.tap("modify_pwd_label");
    player.typeInto("old_pwd_textfield", "not_the_one")
        .typeInto("new_pwd_textfield", kNewBankPassword)
        .typeInto("reinput_pwd_textfield", kNewBankPassword);
    driver.tap("ok_btn").settle(1);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_MODIFY_BANK_PWD_ERR_INCORRECT));
    EXPECT_TRUE(driver.isShown("modify_pwd_panel"));
    // The first text is made a string_view explicitly because all pairs in the braces must have
    // one type; with a plain literal the loop would not compile.
    for (const auto& [box, text] : {std::pair{"old_pwd_textfield", std::string_view("not_the_one")},
                                    std::pair{"new_pwd_textfield", kNewBankPassword},
                                    std::pair{"reinput_pwd_textfield", kNewBankPassword}})
        EXPECT_EQ(driver.shown<EditBox>(box).text(), text) << box;
    driver.checkLog();
}

TEST(BankJourney, ClosingTellsWhetherTheBankOrThePasswordPageWasUsed) {
    struct Case {
        std::string_view name;
        std::function<void(Driver&)> steps;
        // The analytics event expected on closing; empty means that neither of the two events may
        // be logged.
        std::optional<std::string_view> event;
    };
    const auto deposit = [](Driver& driver) { driver.tap("cut_btn").tap("deposit_btn").settle(1); };
    const auto passwordPage = [](Driver& driver) { driver.tap("modify_pwd_label"); };
    // Moving the slider does not count as using the bank, but a deposit does. An open password
    // page on which nothing was submitted counts as a cancelled change, even after a deposit; once
    // ok_btn has been pressed it no longer does, though the change was refused.
    const std::vector<Case> cases{
        {"untouched", [](Driver&) {}, ANALYTICS_EVENT_ID_CLOSE_BANK_NO_OPERATE},
        {"slider moved only", [](Driver& driver) { driver.tap("cut_btn"); },
         ANALYTICS_EVENT_ID_CLOSE_BANK_NO_OPERATE},
        {"deposited", deposit, std::nullopt},
        {"password page", passwordPage, ANALYTICS_EVENT_ID_MODIFY_BANK_PWD_CANCEL},
        {"deposited, then the password page",
         [&](Driver& driver) {
             deposit(driver);
             passwordPage(driver);
         },
         ANALYTICS_EVENT_ID_MODIFY_BANK_PWD_CANCEL},
        {"a change pressed and refused",
         [&](Driver& driver) {
             passwordPage(driver);
             driver.tap("ok_btn");
         },
         std::nullopt},
    };
    Driver driver;
    BankPlayer player(driver);
    player.logIn();
    // All cases share one login and run in order, so what one of them deposits is still in the
    // bank for those after it. The name in each message tells which case failed.
    for (const auto& [name, steps, event] : cases) {
        player.openBank();
        ASSERT_TRUE(driver.isShown("bank_bg_img")) << name;
        steps(driver);
        // Only lines written by the closing count. With 40 lines in the log at this point the scan
        // starts at index 40, so an event from an earlier case cannot match.
        const auto before = driver.log().lines().size();
        driver.tap("close_btn").settle();
        EXPECT_FALSE(driver.isShown("bank_bg_img")) << name;
        std::vector<std::string> logged;
        // Each matching line is collected for both events, so the comparison fails on a missing
        // event, on the wrong one and on one logged twice.
        for (const auto id :
             {ANALYTICS_EVENT_ID_CLOSE_BANK_NO_OPERATE, ANALYTICS_EVENT_ID_MODIFY_BANK_PWD_CANCEL})
            for (auto at = before; at < driver.log().lines().size(); ++at)
                if (contains(driver.log().lines()[at], fmt::format("analytics {} on bank_layer", id)))
                    logged.emplace_back(id);
        EXPECT_EQ(logged, event ? std::vector<std::string>{std::string(*event)} : std::vector<std::string>{})
            << name;
    }
}

TEST(BankJourney, LoggingInWithTheBoxUntickedForgetsTheRememberedPassword) {
    Driver driver;
    BankPlayer player(driver);
    player.logIn().openBankLogin().bankLogIn(BankPlayer::defaultPassword());
    // Without a remembered password at this point, the checks for forgetting it would pass for
    // nothing.
    ASSERT_EQ(theMyself->GetBankPasswd(), BankPlayer::defaultPassword())
        << "remembered, as the box is ticked";
    driver.tap("close_btn").settle();

    // The box was unticked on an earlier visit; the password stays remembered until the next login.
    theHostConfig->WriteUserBoolConfig(CONFIG_BOOL_RECORD_BANK_PWD, false);
    // The setting and the password now disagree: the box is unticked, yet a password is still
    // remembered. The dialog has to follow the box.
    player.openBankLogin();
    EXPECT_FALSE(driver.isShown("bank_bg_img")) << "no login by itself";
    EXPECT_FALSE(driver.shown<CheckBox>("record_pwd_box").isSelected());
    EXPECT_EQ(driver.shown<EditBox>("bank_pwd_textfield").text(), "") << "nor the password shown";
    player.bankLogIn(BankPlayer::defaultPassword());
    ASSERT_TRUE(driver.isShown("bank_bg_img"));
    EXPECT_EQ(theMyself->GetBankPasswd(), "");

    // The check before this one saw only the running client. After a restart a password left in
    // the saved account would be back.
    driver.restartApp();
    player.logIn();
    EXPECT_EQ(theMyself->GetBankPasswd(), "") << "forgotten in the saved account too";
    driver.checkLog();
}

} // namespace veruvu::testing
