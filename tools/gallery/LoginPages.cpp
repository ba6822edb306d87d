#include "gallery/LoginPages.h"

#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/login/AccountListLayer.h"
#include "hall/ui/login/AgreementLayer.h"
#include "hall/ui/login/CloseLayer.h"
#include "hall/ui/login/LoginLayer.h"

namespace veruvu::gallery {

namespace {

/// The login scene with the agreement ticked, as a returning player sees it.
void openTickedScene(testing::Driver& driver) {
    driver.settle();
    if (driver.isShown("confirm_btn"))
        driver.tap("confirm_btn").settle();
}

} // namespace

void addLoginPages(std::vector<Page>& pages) {
    pages.push_back({"login/scene", openTickedScene});
    pages.push_back({"login/agreement", [](testing::Driver& driver) { driver.settle(); }});
    pages.push_back({"login/account_page", [](testing::Driver& driver) {
                         openTickedScene(driver);
                         driver.tap("account_login_btn").settle();
                     }});
    pages.push_back({"login/account_list", [](testing::Driver& driver) {
                         openTickedScene(driver);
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
