/*
 * Plays the login screens as a player would, with taps, typed text and passing time, then reads
 * back what is on show and which user is logged in. The helpers each cover one stretch of the way,
 * and the journeys chain them in a fixed order: the agreement first, then a login dialog, the
 * captcha, the SMS code and, where a number has several accounts, the picker. The outcome is read
 * from the screen and from shared globals such as theMyself and theSecrets. A new Driver begins as
 * a first start, while restartApp keeps what the app has saved.
 */
#include "engine/scene/Director.h"
#include "engine/storage/Preferences.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/login/MobileLoginSlots.h"
#include "host/AppShell.h"
#include "host/HallConstants.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/store/Store.h"
#include "local/store/Users.h"
#include "local/web/LocalWebApi.h"
#include "local/web/LoginServices.h"
#include "support/Driver.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>

namespace veruvu::testing {

namespace {

using namespace ClientString;

// The ready-made accounts of the centre: two that may log in and one that may not, on one number.
constexpr std::string_view kNumber = "13800138000";
// This account and password lead to the user shown as kNickname, who is also one of the picker's
// rows for kNumber.
constexpr std::string_view kAccount = "veruvu";
constexpr std::string_view kPassword = "veruvu123";
constexpr std::string_view kNickname = "围炉老友";
constexpr std::string_view kSecondNickname = "围炉小号";
constexpr std::string_view kRefusedNickname = "停用的小号";

// Either scene counts as the hall, but only together with a non-zero user id, so a scene without a
// logged-in user does not pass.
bool inHall(const Driver& driver) {
    return (driver.isShown("hall_backdrop_scene") || driver.isShown("hall_scene")) && theMyself->GetId() != 0;
}

/// A first start: the first login button refuses for want of the tick and opens the agreement; closing
/// it ticks the box.
void agreeOnFirstStart(Driver& driver) {
    driver.settle();
    driver.tap("guest_login_btn").settle(1);
    // A failed ASSERT leaves only this helper. The calling test is marked as failed but runs on,
    // unless it wraps the call in ASSERT_NO_FATAL_FAILURE. ASSERT also needs the helper to return
    // void.
    ASSERT_TRUE(driver.showsText(STRING_MUST_CHECK_AGREEMENT_FIST));
    ASSERT_TRUE(driver.isShown("AgreementLayer"));
    driver.tap("confirm_btn").settle();
    ASSERT_TRUE(driver.isShown("check_img"));
}

// Needs the agreement ticked and no guest remembered on the device, since it expects the box of a
// first guest login. A returning guest sees no box, so those journeys tap the button themselves.
// Whether the login succeeded is left to the caller, because some journeys use this for a login
// that must fail.
void logInAsNewGuest(Driver& driver) {
    driver.tap("guest_login_btn").settle(1);
    ASSERT_TRUE(driver.showsText(STRING_FIRST_GUEST_LOGIN_TIP));
    driver.tap("msgbox_ok_btn").wait(2);
}

/// Replaces what the box holds, as a player selects all and types over it.
void typeInto(Driver& driver, std::string_view box, std::string_view text) {
    // The tap comes first because the keys name no box of their own. Return ends the edit, which
    // on iOS also lets a raised dialog sink back.
    driver.tap(box).press(EditKey::SelectAll).type(text).press(EditKey::Return);
}

/// The tab of the page shown is disabled.
void openLoginDialog(Driver& driver, std::string_view tab) {
    driver.tap("account_login_btn").settle();
    // An enabled tab means that the other page is up. When the dialog already opens on the wanted
    // page, there is nothing to tap.
    if (driver.shown<Button>(tab).isEnabled())
        driver.tap(tab).settle();
}

/// Taps the row of the account picker that shows that name.
void pickAccount(Driver& driver, std::string_view nickname) {
    auto& list = driver.shown<ListView>("account_list");
    for (int index = 0; index < list.itemCount(); ++index) {
        auto& row = list.item(index);
        if (row.find<Label>("item_text").text() == nickname) {
            // Every row has an item_text of its own, so a node name cannot single one out; the tap
            // goes to the middle of the matching row instead. With two equal nicknames the upper
            // row is taken. The wait gives the login that follows time to finish.
            driver.tapAt(row.worldBox().centre()).wait(2);
            return;
        }
    }
    // Reached only when no row matched, as a match returns from inside the loop.
    FAIL() << "no row shows " << nickname;
}

// Gives the nicknames from the top row down. The texts are copied, so the result stays good after
// the picker has closed.
std::vector<std::string> pickerRows(const Driver& driver) {
    std::vector<std::string> rows;
    auto& list = driver.shown<ListView>("account_list");
    rows.reserve(list.itemCount());
    for (int index = 0; index < list.itemCount(); ++index)
        rows.push_back(list.item(index).find<Label>("item_text").text());
    return rows;
}

/// Solves the picture captcha as a player reads it, and gives the SMS code that the banner shows.
std::string passCaptcha(Driver& driver, std::string_view number = kNumber) {
    driver.tap("get_sms_verify_code_btn").wait(1);
    // The answer comes from the centre's own record of the sum, which is kept by number. The
    // number given here must therefore be the one typed into the dialog, not simply the default.
    const auto sum = driver.app().localCentre().login().shownSum(number);
    // Throws instead of using ASSERT, which cannot stand in a function that returns a value.
    if (!sum || !driver.isShown("verify_code_picture"))
        throw DriverError("no captcha picture is shown");
    typeInto(driver, "verify_code_textfield", std::to_string(sum->answer()));
    driver.tap("submit_btn").wait(1);
    std::smatch code;
    // Kept in a named string because the match holds iterators into the text it searched, and
    // these must stay valid until code.str() copies the digits out.
    const std::string banner = driver.textOf("sms_banner_text");
    if (!std::regex_search(banner, code, std::regex("\\d{6}")))
        throw DriverError("the SMS banner shows no code: " + banner);
    return code.str();
}

/// The background of the toast that shows this text, or an empty box when none does.
Rect toastBackground(std::string_view text) {
    // The walk goes on after a match, so of two toasts with the same text the one visited last is
    // given. Callers test the result with empty() before they compare positions.
    Rect found;
    theDirector->runningScene().forEach([&](Node& node) {
        if (auto* toast = dynamic_cast<ToastLayer*>(&node); toast && toast->text() == text)
            found = toast->find("toast_text").parent()->worldBox();
    });
    return found;
}

/// The mobile page up to the code page, with a number that has no token yet.
void openCodePage(Driver& driver, std::string_view number = kNumber) {
    openLoginDialog(driver, "right_login_btn");
    typeInto(driver, "mobile_textfield", number);
    // For a number without a token this button turns to the code page. With a saved token it would
    // try the login at once, and the check below would fail.
    driver.tap("login_btn").settle();
    ASSERT_TRUE(driver.isShown("sms_verify_textfield"));
}

/// A first start up to the hall, by the number's SMS code and its first account.
void logInByCodeOnAFirstStart(Driver& driver) {
    agreeOnFirstStart(driver);
    openCodePage(driver);
    // The argument is worked out before the call, so the captcha has been solved and submitted by
    // the time the code box is tapped.
    typeInto(driver, "sms_verify_textfield", passCaptcha(driver));
    driver.tap("login_btn").wait(1);
    pickAccount(driver, kNickname);
    ASSERT_TRUE(inHall(driver));
}

TEST(LoginScreensJourney, AGuestFromAFirstStartAgreesLogsInAndComesBackWithoutBeingAsked) {
    Driver driver;
    agreeOnFirstStart(driver);
    logInAsNewGuest(driver);
    ASSERT_TRUE(inHall(driver));
    // Kept to show that the second login returns to this same guest and does not make another.
    const UserId guest = theMyself->GetId();

    driver.restartApp();
    driver.settle();
    EXPECT_TRUE(driver.isShown("check_img")) << "the tick is remembered";
    // The button is tapped directly, because logInAsNewGuest would insist on the box that must not
    // appear here.
    driver.tap("guest_login_btn").wait(2);
    EXPECT_FALSE(driver.isShown("MessageBoxLayer"));
    ASSERT_TRUE(inHall(driver));
    EXPECT_EQ(theMyself->GetId(), guest);
    driver.checkLog();
}

TEST(LoginScreensJourney, ADeviceWhoseOneGuestMayNotLogInIsToldWhyRatherThanShownAPicker) {
    Driver driver;
    agreeOnFirstStart(driver);
    logInAsNewGuest(driver);
    ASSERT_TRUE(inHall(driver));
    // This reference belongs to the running app, so it is used only before the restart. The guest
    // loses the right while still logged in, and the refusal shows at the next login.
    auto& centre = driver.app().localCentre();
    centre.store().transact([&](local::Transaction& transaction) {
        centre.users().setLoginRight(transaction, theMyself->GetId(), false);
    });

    // The app is put on again: the serial is gone, and the centre knows the device by its one guest.
    driver.restartApp();
    theSecrets->setString(HallConstants::KEY_GUEST_SERIAL, "");
    driver.settle();
    // The device counts as new again, so the first-guest box returns and the whole helper applies,
    // although the login behind it is refused.
    logInAsNewGuest(driver);
    EXPECT_FALSE(driver.isShown("account_list"));
    EXPECT_FALSE(inHall(driver));
    EXPECT_TRUE(driver.showsText("停用"));
}

TEST(LoginScreensJourney, AWrongPasswordIsToldAndTheRightOneThenLogsIn) {
    Driver driver;
    agreeOnFirstStart(driver);
    openLoginDialog(driver, "left_login_btn");
    typeInto(driver, "account_textfield", kAccount);
    typeInto(driver, "pwd_textfield", "wrong-password");
    driver.tap("login_btn").settle(1);
    EXPECT_TRUE(driver.showsText("账号或密码错误")) << fmt::format("{}", fmt::join(driver.shownTexts(), "|"));
    EXPECT_FALSE(driver.isShown("WaitingLayer"));
    EXPECT_FALSE(inHall(driver));

    // Only the password is typed again: the refused login left the dialog open with the account
    // still in its box.
    typeInto(driver, "pwd_textfield", kPassword);
    driver.tap("login_btn").wait(2);
    ASSERT_TRUE(inHall(driver));
    EXPECT_EQ(theMyself->GetNickname(), kNickname);
    driver.checkLog();
}

TEST(LoginScreensJourney, AMobileNumberProvesItselfPicksAnAccountAndLogsInByTokenAfterARestart) {
    Driver driver;
    agreeOnFirstStart(driver);
    openCodePage(driver);
    const std::string code = passCaptcha(driver);
    EXPECT_FALSE(driver.shown<Button>("get_sms_verify_code_btn").isEnabled()) << "the countdown runs";

    typeInto(driver, "sms_verify_textfield", code);
    // A number with several accounts opens the picker here. A number with a single account would
    // go straight on to the login.
    driver.tap("login_btn").wait(1);
    // Each account that may log in goes to the top, above the one that may not, which does nothing.
    EXPECT_EQ(pickerRows(driver),
              (std::vector<std::string>{std::string(kSecondNickname), std::string(kNickname),
                                        std::string(kRefusedNickname)}));
    // A tap on the refused row leaves the picker open, so the next pickAccount still finds its
    // list.
    pickAccount(driver, kRefusedNickname);
    EXPECT_FALSE(inHall(driver));
    pickAccount(driver, kSecondNickname);
    ASSERT_TRUE(inHall(driver));
    EXPECT_EQ(theMyself->GetNickname(), kSecondNickname);

    // The number and its token were kept: the next dialog offers them, and no code is asked for.
    driver.restartApp();
    // The agreement is not gone through again, since its tick outlives the restart.
    openLoginDialog(driver, "right_login_btn");
    EXPECT_EQ(driver.shown<EditBox>("mobile_textfield").text(), kNumber);
    driver.tap("login_btn").wait(1);
    EXPECT_FALSE(driver.isShown("sms_verify_textfield"));
    pickAccount(driver, kNickname);
    ASSERT_TRUE(inHall(driver));
    EXPECT_EQ(theMyself->GetNickname(), kNickname);
    driver.checkLog();
}

TEST(LoginScreensJourney, TheCodeButtonCountsNinetySecondsDownAndComesBackOnTheNextTick) {
    Driver driver;
    agreeOnFirstStart(driver);
    openCodePage(driver);
    passCaptcha(driver);
    const auto& button = driver.shown<Button>("get_sms_verify_code_btn");
    // Read from the screen and not taken as 90, because the wait after the captcha was submitted
    // may already have used up a second. That is also why 89 is accepted.
    const int left = std::stoi(driver.textOf("num"));
    ASSERT_GE(left, 89);
    // With 89 left, 89 seconds bring the number to 0 while the button is still disabled. Only the
    // one second after that enables the button and hides the number.
    driver.wait(left);
    EXPECT_EQ(driver.textOf("num"), "0");
    EXPECT_FALSE(button.isEnabled());
    driver.wait(1);
    EXPECT_TRUE(button.isEnabled());
    EXPECT_FALSE(driver.isShown("num"));
}

TEST(LoginScreensJourney, ACodeTypedOnceItsFiveMinutesHavePassedIsRefusedAndANewOneLogsIn) {
    Driver driver;
    agreeOnFirstStart(driver);
    openCodePage(driver);
    const std::string stale = passCaptcha(driver);
    // That is 301 seconds, one past the five minutes.
    driver.wait(5 * kSecondsPerMinute + 1);
    typeInto(driver, "sms_verify_textfield", stale);
    driver.tap("login_btn").wait(1);
    EXPECT_TRUE(driver.showsText("短信验证码已失效"))
        << fmt::format("{}", fmt::join(driver.shownTexts(), "|"));
    EXPECT_FALSE(driver.isShown("account_list"));

    // The ninety-second countdown ended long before, so the code button can be tapped again in the
    // same dialog.
    typeInto(driver, "sms_verify_textfield", passCaptcha(driver));
    driver.tap("login_btn").wait(1);
    EXPECT_TRUE(driver.isShown("account_list"));
    driver.checkLog();
}

TEST(LoginScreensJourney, ACodeThatProvedTheNumberOnceIsToldSpentWhenTypedAgain) {
    Driver driver;
    agreeOnFirstStart(driver);
    openCodePage(driver);
    typeInto(driver, "sms_verify_textfield", passCaptcha(driver));
    driver.tap("login_btn").wait(1);
    // The picker proves that the code was accepted, which is what spends it. Without this check
    // the refusal below could have another cause.
    ASSERT_TRUE(driver.isShown("account_list"));
    // The player leaves the picker and presses the login button again: typing the code once more is no use.
    driver.tap("cancel_btn").settle();
    // Nothing is typed here: the box still holds the spent code, and the button sends it a second
    // time.
    driver.tap("login_btn").wait(1);
    EXPECT_TRUE(driver.showsText("短信验证码已失效，请重新获取"))
        << fmt::format("{}", fmt::join(driver.shownTexts(), "|"));
    driver.checkLog();
}

TEST(LoginScreensJourney, TheCodePageSaysNoCodeWasSentUntilOneIsAndTheSmsLeavesTheNoticesReadable) {
    Driver driver;
    agreeOnFirstStart(driver);
    openCodePage(driver);
    const std::string tip = driver.textOf("mobile_num");
    EXPECT_NE(tip.find(kNumber), std::string::npos) << tip;
    // npos means that the words were not found, so the tip names the number without claiming that
    // a message was sent.
    EXPECT_EQ(tip.find("已发送"), std::string::npos) << "no code has been asked for yet: " << tip;

    const std::string code = passCaptcha(driver);
    // The centre's word that the code is on its way, and the SMS with it, are both in plain sight.
    const Rect notice = driver.shown("toast_text").parent()->worldBox();
    // Both boxes are copies taken at this moment. The checks further down compare the second
    // notice with the place where the first one stood now.
    const Rect sms = driver.shown("sms_banner").worldBox();
    EXPECT_TRUE(notice.intersected(sms).empty()) << "the SMS covers the notice";
    // The seconds left stand beside the code button, not on its caption.
    const Rect button = driver.shown("get_sms_verify_code_btn").worldBox();
    EXPECT_TRUE(button.intersected(driver.shown("num").worldBox()).empty());
    EXPECT_TRUE(driver.shown("num").worldBox().intersected(sms).empty());

    // A second notice while both are up, a slip in the code, stacks below the first in plain sight too.
    typeInto(driver, "sms_verify_textfield", code == "000000" ? "111111" : "000000");
    // The wait is short so that the first notice is still up when the second arrives; otherwise
    // there would be nothing to stack below.
    driver.tap("login_btn").wait(0.6);
    const Rect slip = toastBackground("短信验证码错误，请重新输入");
    ASSERT_FALSE(slip.empty()) << fmt::format("{}", fmt::join(driver.shownTexts(), "|"));
    EXPECT_TRUE(slip.intersected(notice).empty());
    EXPECT_TRUE(slip.intersected(sms).empty()) << "the SMS covers the second notice";
    // Heights grow upwards and y is the lower edge, so the top of the second notice must lie under
    // the bottom of the first.
    EXPECT_LT(slip.top(), notice.y) << "the second notice stands below the first";
}

TEST(LoginScreensJourney, ARefusedTokenFreesItsSlotAndAsksTheNumberForACode) {
    Driver driver;
    // A failure in the helper has to end the journey here, because the slot lookup below relies on
    // a number that was really saved.
    ASSERT_NO_FATAL_FAILURE(logInByCodeOnAFirstStart(driver));

    // A token that the centre no longer knows, saved over the number's own slot.
    driver.restartApp();
    const int slot = *MobileLoginSlots::find(kNumber);
    // Saving a number that already has a slot replaces its token and gives the same slot back, so
    // no second slot appears for it.
    EXPECT_EQ(MobileLoginSlots::save(kNumber, "a-token-the-centre-never-gave"), slot);
    openLoginDialog(driver, "right_login_btn");
    // The login is first tried with the saved token. When the centre refuses it, the slot is freed
    // and the dialog turns to the code page for the same number, with no further tap by the
    // player.
    driver.tap("login_btn").wait(1);
    EXPECT_TRUE(driver.isShown("sms_verify_textfield"));
    EXPECT_NE(driver.textOf("mobile_num").find(kNumber), std::string::npos);
    EXPECT_FALSE(MobileLoginSlots::find(kNumber));
    EXPECT_FALSE(driver.isShown("WaitingLayer"));
    driver.checkLog();
}

TEST(LoginScreensJourney, ADeletedNumberFreesItsSlotAndAnEmptyListSaysSo) {
    Driver driver;
    // The slots are filled directly, before any screen is used. The two numbers take slots 1 and
    // 2.
    MobileLoginSlots::save("13900000001", "token-1");
    MobileLoginSlots::save("13900000002", "token-2");
    agreeOnFirstStart(driver);
    openLoginDialog(driver, "right_login_btn");
    driver.tap("more_mobile_btn").settle();
    // Checks before each deletion that the empty notice is not up yet: with two numbers left, then
    // with one. Only after the second deletion may it appear.
    for (int left = 2; left > 0; --left) {
        ASSERT_FALSE(driver.isShown("list_empty_text"));
        driver.tap("account_delete_btn").settle();
    }
    EXPECT_TRUE(driver.isShown("list_empty_text"));
    EXPECT_TRUE(MobileLoginSlots::filled().empty());
    // count() tells how many slots were ever laid out and filled() which of them hold a number.
    // After both deletions there are 2 slots and none filled, so the next number gets slot 1 and
    // not 3.
    EXPECT_EQ(MobileLoginSlots::count(), 2) << "slots are never renumbered";
    EXPECT_EQ(MobileLoginSlots::save("13900000003", "token-3"), 1) << "the lowest free slot";
}

TEST(LoginScreensJourney, OnIosTheDialogsMoveUpWhileTheirLowBoxesAreEdited) {
    Driver driver({.platform = Platform::Ios});
    agreeOnFirstStart(driver);
    openLoginDialog(driver, "left_login_btn");
    // Looks the dialog up by name on each call, so one lambda serves both the login dialog and the
    // captcha dialog.
    const auto heightOf = [&](std::string_view dialog) { return driver.shown(dialog).position().y; };
    // Measured before any box is edited; the later heights of this dialog are all compared with
    // it.
    const double rest = heightOf("LoginLayer");
    driver.tap("pwd_textfield").settle();
    EXPECT_DOUBLE_EQ(heightOf("LoginLayer"), rest + 75);
    driver.press(EditKey::Return).settle();
    EXPECT_DOUBLE_EQ(heightOf("LoginLayer"), rest);

    driver.tap("right_login_btn").settle();
    typeInto(driver, "mobile_textfield", kNumber);
    driver.settle();
    EXPECT_DOUBLE_EQ(heightOf("LoginLayer"), rest) << "the mobile box is high enough";
    driver.tap("login_btn").settle();
    driver.tap("sms_verify_textfield").settle();
    EXPECT_DOUBLE_EQ(heightOf("LoginLayer"), rest + 150);
    // Ends the edit, so that the login dialog is back at rest before the captcha opens over it.
    driver.press(EditKey::Return).settle();

    driver.tap("get_sms_verify_code_btn").wait(1);
    // The captcha is a layer of its own with its own resting height, so it is measured afresh.
    const double captchaRest = heightOf("LoginVerifyLayer");
    driver.tap("verify_code_textfield").settle();
    EXPECT_DOUBLE_EQ(heightOf("LoginVerifyLayer"), captchaRest + 50);
}

TEST(LoginScreensJourney, TheLoginButtonsShareTheWidthAndTheBackKeyAsksBeforeLeaving) {
    // The two platforms differ in their buttons: Windows has no 3rd_login_btn, so both the
    // three-button and the two-button layout are covered.
    for (const auto platform : {Platform::Android, Platform::Windows}) {
        SCOPED_TRACE(static_cast<int>(platform));
        Driver driver({.platform = platform});
        driver.settle();
        // With n buttons, the k-th stands at (2k - 1) times a 2n-th of the width.
        std::vector<std::string_view> buttons{"guest_login_btn", "account_login_btn"};
        if (platform != Platform::Windows)
            buttons.push_back("3rd_login_btn");
        // The step is rounded down before it is multiplied. With a width of 1000, three buttons
        // give a step of 166 and stand at 166, 498 and 830, while two give 250 and stand at 250
        // and 750. The loop counts k from 0, hence 2k + 1.
        const double step = std::floor(kDesignSize.width / (2.0 * static_cast<double>(buttons.size())));
        for (std::size_t k = 0; k < buttons.size(); ++k)
            EXPECT_DOUBLE_EQ(driver.shown(buttons[k]).position().x, static_cast<double>(2 * k + 1) * step)
                << buttons[k];

        // The first back key opens the question, the second only takes it away, and the third
        // opens it again, so the app is left through ok_btn alone.
        driver.back().settle();
        ASSERT_TRUE(driver.isShown("CloseLayer"));
        driver.back().settle();
        EXPECT_FALSE(driver.isShown("CloseLayer")) << "only the confirmation closes";
        EXPECT_TRUE(driver.isShown("account_login_btn"));
        driver.back().settle();
        EXPECT_TRUE(driver.isShown("CloseLayer")) << "and the next back key asks again";
        driver.tap("ok_btn");
        EXPECT_EQ(driver.shell().exitCode, 0);
    }
}

TEST(LoginScreensJourney, TheServiceButtonSaysSoWhereNoServiceCanBeReached) {
    for (const auto platform : {Platform::Android, Platform::Windows}) {
        SCOPED_TRACE(static_cast<int>(platform));
        Driver driver({.platform = platform});
        // The agreement is deliberately not gone through: the login buttons would ask for it at
        // this point, and this button must not.
        driver.settle();
        driver.tap("service_btn").settle(1);
        EXPECT_TRUE(driver.showsText(STRING_PLEASE_LOOK_FORWARD_TO));
        EXPECT_FALSE(driver.isShown("AgreementLayer")) << "the service asks for no tick";
        driver.checkLog();
    }
}

TEST(LoginScreensJourney, AWrongCaptchaAndAWrongCodeAreToldAndLeaveTheDialogUsable) {
    Driver driver;
    agreeOnFirstStart(driver);
    openCodePage(driver);
    // Done step by step, because passCaptcha would give the right answer.
    driver.tap("get_sms_verify_code_btn").wait(1);
    typeInto(driver, "verify_code_textfield", "999");
    driver.tap("submit_btn").wait(1);
    EXPECT_TRUE(driver.showsText("计算结果不正确"));
    EXPECT_EQ(driver.shown<EditBox>("verify_code_textfield").text(), "") << "a new picture, an empty box";
    EXPECT_TRUE(driver.isShown("verify_code_picture"));
    driver.tap("close_btn").settle();
    // Only an accepted captcha starts the countdown, so after a wrong answer the button stays
    // ready.
    EXPECT_TRUE(driver.shown<Button>("get_sms_verify_code_btn").isEnabled()) << "no countdown started";

    const std::string code = passCaptcha(driver);
    // Makes sure that the typed code is wrong: 123456 is used unless that is the real code, in
    // which case 654321 is.
    typeInto(driver, "sms_verify_textfield", code == "123456" ? "654321" : "123456");
    driver.tap("login_btn").wait(1);
    EXPECT_TRUE(driver.showsText("短信验证码错误"));
    // The countdown started by the captcha is cut short here, since the wrong entry used up the
    // code and the player needs another.
    EXPECT_TRUE(driver.shown<Button>("get_sms_verify_code_btn").isEnabled())
        << "a new code may be asked at once";
    EXPECT_TRUE(driver.isShown("sms_verify_textfield"));
    EXPECT_FALSE(driver.isShown("WaitingLayer"));

    // The spent code is gone; a new one logs in.
    typeInto(driver, "sms_verify_textfield", passCaptcha(driver));
    driver.tap("login_btn").wait(1);
    EXPECT_TRUE(driver.isShown("account_list")) << fmt::format("{}", fmt::join(driver.shownTexts(), "|"));
    driver.checkLog();
}

TEST(LoginScreensJourney, AnUnreachableWebApiIsToldAndTheScreenStaysUsable) {
    const auto folder = std::filesystem::temp_directory_path() / "veruvu-unreachable.ini";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the Driver is given its path.
    std::ofstream(folder) << "[Urls]\nCONFIG_URL_API_DOMAIN=http://127.0.0.1:9\n";
    Driver driver({.configFile = folder});
    agreeOnFirstStart(driver);
    logInAsNewGuest(driver);
    // The guest login asks the web API for the device's accounts first, so it stops here and never
    // reaches the hall.
    EXPECT_TRUE(driver.showsText(STRING_GET_ACCOUNT_LIST_FAILED));
    EXPECT_FALSE(driver.isShown("WaitingLayer"));
    EXPECT_FALSE(inHall(driver));

    // The plaza needs no web API: the account login still works.
    openLoginDialog(driver, "left_login_btn");
    typeInto(driver, "account_textfield", kAccount);
    typeInto(driver, "pwd_textfield", kPassword);
    driver.tap("login_btn").wait(2);
    EXPECT_TRUE(inHall(driver));
    // No check in this body returns early, and a failed ASSERT in a helper leaves only that
    // helper, so the file is removed even after a failed check.
    std::filesystem::remove(folder);
}

TEST(LoginScreensJourney, AnExternalAccountLogsInThroughTheDeviceSheetAndAgainAfterARestart) {
    Driver driver;
    agreeOnFirstStart(driver);
    driver.tap("3rd_login_btn").settle(1);
    // Cancelling comes first, to show that it leaves no waiting layer behind and that the same
    // button opens the sheet again.
    driver.tap("sheet_cancel_btn").settle(1);
    EXPECT_FALSE(driver.isShown("WaitingLayer"));
    EXPECT_FALSE(inHall(driver));

    driver.tap("3rd_login_btn").settle(1);
    driver.tap("sheet_succeed_btn").wait(2);
    ASSERT_TRUE(inHall(driver));
    const UserId user = theMyself->GetId();

    // The saved token logs in at once: no sheet.
    driver.restartApp();
    driver.settle().tap("3rd_login_btn").wait(2);
    ASSERT_TRUE(inHall(driver));
    EXPECT_EQ(theMyself->GetId(), user);
    driver.checkLog();
}

TEST(LoginScreensJourney, WithTheLoginScreenOffTheLastAccountLogsInByItselfWhicheverWayItCame) {
    // Each way starts from a first start and ends in the hall, so the loop below can treat them
    // alike.
    const std::vector<std::pair<std::string_view, std::function<void(Driver&)>>> ways{
        {"by the number's code", [](Driver& driver) { logInByCodeOnAFirstStart(driver); }},
        {"as a guest",
         [](Driver& driver) {
             agreeOnFirstStart(driver);
             logInAsNewGuest(driver);
         }},
        {"by account and password",
         [](Driver& driver) {
             agreeOnFirstStart(driver);
             openLoginDialog(driver, "left_login_btn");
             typeInto(driver, "account_textfield", kAccount);
             typeInto(driver, "pwd_textfield", kPassword);
             driver.tap("login_btn").wait(2);
         }},
        {"by an external account",
         [](Driver& driver) {
             agreeOnFirstStart(driver);
             driver.tap("3rd_login_btn").settle(1);
             driver.tap("sheet_succeed_btn").wait(2);
         }},
    };
    for (const auto& [way, logIn] : ways) {
        SCOPED_TRACE(way);
        // A new Driver for each way, so the last account is the one that this way brought in.
        Driver driver;
        // A fatal failure ends the whole test, so the ways after it are not tried.
        ASSERT_NO_FATAL_FAILURE(logIn(driver));
        ASSERT_TRUE(inHall(driver));
        const UserId user = theMyself->GetId();

        // A switch of the deployment, written while nobody is logged in.
        driver.restartApp();
        // Two restarts surround this line: the one before ends the login, and the one after lets
        // the app start with the switch already off.
        theHostConfig->WriteUserBoolConfig(CONFIG_BOOL_SHOW_LOGIN, false);
        driver.restartApp();
        // No button is tapped; only time passes, so the login has to start by itself.
        driver.wait(2);
        EXPECT_TRUE(inHall(driver)) << fmt::format("{}", fmt::join(driver.shownTexts(), "|"));
        EXPECT_EQ(theMyself->GetId(), user);
        driver.checkLog();
    }
}

TEST(LoginScreensJourney, ANumberOfOneAccountLogsInWithItAtOnceEvenWhenItMayNot) {
    Driver driver;
    constexpr std::string_view kLoneNumber = "13700137000";
    auto& centre = driver.app().localCentre();
    // The account, its number and the withdrawn right are set in one transaction. The password
    // digest is only a filler, as this journey logs in by SMS code.
    centre.store().transact([&](local::Transaction& transaction) {
        const auto user = centre.users().createAccount(transaction, "lone", "digest", "独一个");
        centre.users().setMobile(transaction, *user, kLoneNumber);
        centre.users().setLoginRight(transaction, *user, false);
    });
    agreeOnFirstStart(driver);
    openCodePage(driver, kLoneNumber);
    // The number is passed on here as well, since passCaptcha would otherwise look for the sum of
    // kNumber.
    typeInto(driver, "sms_verify_textfield", passCaptcha(driver, kLoneNumber));
    driver.tap("login_btn").wait(1);
    // No picker to choose from: the login is tried, and the centre's refusal is what the player reads.
    EXPECT_FALSE(driver.isShown("account_list"));
    EXPECT_FALSE(inHall(driver));
    EXPECT_TRUE(driver.showsText("停用"));
}

TEST(LoginScreensJourney, TheCentreRefusesASingleAccountThatMayNotLogIn) {
    Driver driver;
    // Goes past the screens to the controller, so no agreement is needed. The type, name and
    // password must be set before connectPlaza, which logs in with them.
    thePlazaController->setLoginType(ServiceString::GlobalDef::LOGIN_T_USER_NAME);
    thePlazaController->setUserName("veruvu3");
    // The controller is given the password in the form that getUserPassword makes of it, not as it
    // is typed.
    thePlazaController->setUserPwd(thePlazaController->getUserPassword(kPassword));
    thePlazaController->connectPlaza();
    driver.wait(1);
    EXPECT_FALSE(inHall(driver));
    EXPECT_TRUE(driver.showsText("停用"));
}

TEST(LoginScreensJourney, EveryPlatformLogsInAsAGuestAndKeepsNoSecretReadable) {
    for (const auto platform : {Platform::Android, Platform::Ios, Platform::Windows}) {
        SCOPED_TRACE(static_cast<int>(platform));
        Driver driver({.platform = platform});
        agreeOnFirstStart(driver);
        EXPECT_EQ(driver.isShown("3rd_login_btn"), platform != Platform::Windows);
        logInAsNewGuest(driver);
        ASSERT_TRUE(inHall(driver));
        // Copied now, because the second login below brings a session key and an access token of
        // its own.
        const std::vector<std::string> secrets{theSecrets->getString(HallConstants::KEY_GUEST_SERIAL),
                                               theMyself->GetSessionKey(),
                                               thePlazaController->getAccessToken()};

        driver.restartApp();
        openLoginDialog(driver, "left_login_btn");
        typeInto(driver, "account_textfield", kAccount);
        typeInto(driver, "pwd_textfield", kPassword);
        driver.tap("login_btn").wait(2);
        ASSERT_TRUE(inHall(driver));
        auto all = secrets;
        // The password is looked for both as typed and in the form handed to the controller, along
        // with the values of the second login.
        all.insert(all.end(), {std::string(kPassword), thePlazaController->getUserPassword(kPassword),
                               theMyself->GetSessionKey(), thePlazaController->getAccessToken()});
        // The app is ended first, so that the search covers what it writes while closing too.
        driver.stopApp();

        for (const auto& secret : all) {
            // An empty secret would be found in every text and a very short one by chance, so the
            // search only means something for longer ones.
            ASSERT_GE(secret.size(), 8u);
            for (const auto& line : driver.log().lines())
                EXPECT_EQ(line.find(secret), line.npos) << "the log holds a secret: " << line;
            for (const auto& entry :
                 std::filesystem::recursive_directory_iterator(driver.settings().dataFolder)) {
                // The walk also yields folders, which have no bytes to read.
                if (!entry.is_regular_file())
                    continue;
                // Binary mode keeps the bytes as they are on disk, without any change to line
                // ends.
                std::ifstream file(entry.path(), std::ios::binary);
                const std::string bytes{std::istreambuf_iterator<char>(file), {}};
                EXPECT_EQ(bytes.find(secret), bytes.npos) << entry.path() << " holds a secret in the clear";
            }
        }
    }
}

} // namespace

} // namespace veruvu::testing
