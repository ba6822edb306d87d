/*
 * Adds the bank's pages to the gallery. The login page puts the bank's login screen up after an
 * ordinary login, while the others start from openBank, which also logs in to the bank, and then
 * tap their way to the state they show.
 */
#include "gallery/BankPages.h"

#include "hall/controller/Openers.h"
#include "host/AppShell.h"
#include "host/Plaza.h"
#include "support/Login.h"

namespace veruvu::gallery {

namespace {

/// The centre's ready account, whose bank password is the default of the settings.
void logInAsReadyAccount(testing::Driver& driver) {
    logInWithAccount(driver);
}

/// The bank as the hall opens it after a bank login.
void openBank(testing::Driver& driver) {
    logInAsReadyAccount(driver);
    // Only the request is sent here; no bank screen is added by hand. The bank opens in response,
    // and settling gives it time to, so the callers can tap its buttons at once.
    thePlazaSession->SendLoginBank(theHostConfig->GetSetting("DEFAULT_BANK_PASSWORD"),
                                   ServiceString::UserDefine::BANK_VERIFY_TYPE_PWD);
    driver.settle();
}

} // namespace

void addBankPages(std::vector<Page>& pages) {
    pages.push_back({"bank/login", [](testing::Driver& driver) {
                         logInAsReadyAccount(driver);
                         addToRunningScene(theScreenOpeners->bankLoginLayer());
                         driver.settle();
                     }});
    pages.push_back({"bank/wealth", [](testing::Driver& driver) {
                         openBank(driver);
                         // Two taps on the same button here, against one before the deposit in the
                         // next page.
                         driver.tap("cut_btn").tap("cut_btn").settle();
                     }});
    pages.push_back({"bank/deposited", [](testing::Driver& driver) {
                         openBank(driver);
                         driver.tap("cut_btn").tap("deposit_btn").settle();
                     }});
    pages.push_back({"bank/password", [](testing::Driver& driver) {
                         openBank(driver);
                         driver.tap("modify_pwd_label").settle();
                     }});
}

} // namespace veruvu::gallery
