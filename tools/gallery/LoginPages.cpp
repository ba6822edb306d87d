/*
 * Brings up the login screens, mostly by driving the login scene with taps and typing. Three
 * openers build on one another: openTickedScene ticks the agreement, openMobilePage goes on to the
 * mobile page and openCodePage submits a number there, so a change in an early step reaches the
 * later pages too. For the saved numbers, the account list and the close layer, data or a layer is
 * put in place from code.
 */
#include "gallery/LoginPages.h"

#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/login/AccountListLayer.h"
#include "hall/ui/login/AgreementLayer.h"
#include "hall/ui/login/CloseLayer.h"
#include "hall/ui/login/LoginLayer.h"
#include "hall/ui/login/MobileLoginSlots.h"
#include "local/LocalCentre.h"
#include "local/web/LoginServices.h"

namespace veruvu::gallery {

namespace {

/// The centre's ready-made number.
constexpr std::string_view kNumber = "13800138000";

/// The login scene with the agreement ticked, as a returning player sees it.
void openTickedScene(testing::Driver& driver) {
    driver.settle();
    // Tapped only while the tick is not showing, since a tap on a ticked box could clear it.
    if (!driver.isShown("check_img"))
        driver.tap("check_box").settle();
}

void openMobilePage(testing::Driver& driver) {
    openTickedScene(driver);
    driver.tap("account_login_btn").settle();
    driver.tap("right_login_btn").settle();
}

void openCodePage(testing::Driver& driver) {
    openMobilePage(driver);
    driver.tap("mobile_textfield").type(kNumber).press(EditKey::Return);
    driver.tap("login_btn").settle();
}

} // namespace

void addLoginPages(std::vector<Page>& pages) {
    pages.push_back({"login/scene", openTickedScene});
    // Opened from the untouched scene, so the agreement's box is left as the app starts with it.
    pages.push_back(
        {"login/agreement", [](testing::Driver& driver) { driver.settle().tap("tip_2").settle(); }});
    pages.push_back({"login/account_page", [](testing::Driver& driver) {
                         openTickedScene(driver);
                         driver.tap("account_login_btn").settle();
                     }});
    pages.push_back({"login/mobile_page", openMobilePage});
    pages.push_back({"login/saved_numbers", [](testing::Driver& driver) {
                         // Both numbers are saved before the mobile page opens, so they are there
                         // by the time more_mobile_btn is tapped.
                         MobileLoginSlots::save("13800138000", "gallery-token-1");
                         MobileLoginSlots::save("13912345678", "gallery-token-2");
                         openMobilePage(driver);
                         driver.tap("more_mobile_btn").settle();
                     }});
    pages.push_back({"login/saved_accounts", [](testing::Driver& driver) {
                         openTickedScene(driver);
                         driver.tap("account_login_btn").settle();
                         driver.tap("more_btn").settle();
                     }});
    pages.push_back({"login/code_page", openCodePage});
    pages.push_back({"login/captcha", [](testing::Driver& driver) {
                         openCodePage(driver);
                         driver.tap("get_sms_verify_code_btn").wait(1);
                     }});
    // The captcha solved: the centre's notice, the SMS and the countdown at once.
    pages.push_back({"login/sms_banner", [](testing::Driver& driver) {
                         openCodePage(driver);
                         driver.tap("get_sms_verify_code_btn").wait(1);
                         // The answer is read from the local centre, after the request for a code
                         // and for the same number that openCodePage typed. There may be no sum,
                         // in which case 0 is typed and the page still goes on to the submit.
                         const auto sum = driver.app().localCentre().login().shownSum(kNumber);
                         driver.tap("verify_code_textfield")
                             .type(std::to_string(sum ? sum->answer() : 0))
                             .press(EditKey::Return);
                         // The page ends one second after the submit, while the notice, the SMS
                         // and the countdown are up together; waiting for everything to come to
                         // rest could outlast them.
                         driver.tap("submit_btn").wait(1);
                     }});
    pages.push_back({"login/external_sheet", [](testing::Driver& driver) {
                         openTickedScene(driver);
                         driver.tap("3rd_login_btn").settle(1);
                     }});
    pages.push_back({"login/account_list", [](testing::Driver& driver) {
                         openTickedScene(driver);
                         // Replaces whatever list the data manager holds, and does so before
                         // AccountListLayer is created. The third entry has 0 where the others
                         // have 1, so the list also holds a disabled account.
                         theHallDataMgr->accountList =
                             std::vector<LoginAccountEntry>{{100001, "游客100001", 1, "a"},
                                                            {100002, "游客100002", 1, "b"},
                                                            {100003, "停用的账号", 0, "c"}};
                         addToRunningScene(AccountListLayer::createWithData(std::nullopt));
                         driver.settle();
                     }});
    pages.push_back({"login/close_layer", [](testing::Driver& driver) {
                         openTickedScene(driver);
                         addToRunningScene(make<CloseLayer>());
                         driver.settle();
                     }});
}

} // namespace veruvu::gallery
