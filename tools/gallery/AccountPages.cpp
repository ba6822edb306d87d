/*
 * Fills the gallery's list with named pages, each a function that takes a test driver from login
 * to one finished screen. Building the list opens nothing: the steps run when a page's function is
 * called with a driver. Plain screens go through opened(), which logs in as a guest, makes the
 * screen, adds it to the running scene and settles. The others spell out those steps because they
 * must prepare the screen before it is added, or tap on after it has opened. Only the bind_tip
 * page logs in with an account instead of a guest.
 */
#include "gallery/AccountPages.h"

#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/ui/account/BindMobileLayer.h"
#include "hall/ui/account/BindTipLayer.h"
#include "hall/ui/account/GuestGuideLayer.h"
#include "hall/ui/account/HeadInfoLayer.h"
#include "hall/ui/account/InviteCodeLayer.h"
#include "hall/ui/account/ModifyPwdLayer.h"
#include "hall/ui/account/RenameLayer.h"
#include "hall/ui/account/UpGradeAccountLayer.h"
#include "hall/ui/account/UpGradeAccountVerifyLayer.h"
#include "hall/ui/account/UserFaceLayer.h"
#include "hall/ui/account/UserInfoLayer.h"
#include "hall/ui/web/GuideLayer.h"
#include "hall/ui/web/ShareSelectLayer.h"
#include "hall/ui/web/WebViewLayer.h"
#include "host/AppShell.h"
#include "host/Plaza.h"
#include "support/Login.h"

namespace veruvu::gallery {

namespace {

/// A guest of the centre, so that the screens show a real user.
void logInAsGuest(testing::Driver& driver) {
    logInAsGuestOf(driver, "02:00:00:00:0a:01");
}

// Builds the page function for a screen that needs nothing beyond its constructor arguments. They
// are taken by value and captured by copy, so the function stays valid long after this call
// returns. It makes a new screen on every run, passing the copies as const values, so a
// constructor that wants to move from its argument will not fit here.
template <class Screen, class... Args>
std::function<void(testing::Driver&)> opened(Args... args) {
    return [=](testing::Driver& driver) {
        // The login comes before the screen is made, so code in its constructor can already read
        // the user.
        logInAsGuest(driver);
        addToRunningScene(make<Screen>(args...));
        driver.settle();
    };
}

} // namespace

void addAccountPages(std::vector<Page>& pages) {
    pages.push_back({"account/user_info", opened<UserInfoLayer>()});
    pages.push_back({"account/rename", opened<RenameLayer>()});
    pages.push_back({"account/modify_pwd", opened<ModifyPwdLayer>()});
    pages.push_back({"account/invite_code", opened<InvateCodeLayer>()});
    pages.push_back({"account/guest_guide", opened<GuestGuideLayer>()});
    pages.push_back({"account/upgrade_account", opened<UpGradeAccountLayer>()});
    pages.push_back({"account/bind_mobile", opened<BindMobileLayer>()});
    pages.push_back({"account/user_face", opened<UserFaceLayer>()});
    pages.push_back({"account/face_album", [](testing::Driver& driver) {
                         // The first call makes the page function and the second runs it at once,
                         // login and settling included. The tap therefore starts from the same
                         // state that account/user_face ends in.
                         opened<UserFaceLayer>()(driver);
                         driver.tap("custom_btn").settle();
                     }});
    pages.push_back({"account/package", [](testing::Driver& driver) {
                         logInAsGuest(driver);
                         auto centre = make<UserInfoLayer>();
                         // Chosen before the layer joins the scene, so it enters with the package
                         // page already asked for.
                         centre->showPackagePage();
                         addToRunningScene(centre);
                         driver.settle();
                     }});
    pages.push_back({"account/upgrade_verify", [](testing::Driver& driver) {
                         logInAsGuest(driver);
                         auto upgrade = make<UpGradeAccountLayer>();
                         // The upgrade dialog goes on the scene and the captcha goes on the
                         // dialog, so the captcha is shown over its parent and leaves together
                         // with it.
                         addToRunningScene(upgrade);
                         auto captcha = make<UpGradeAccountVerifyLayer>();
                         captcha->setTelNum("13912345678");
                         upgrade->addChild(captcha);
                         driver.settle();
                     }});
    pages.push_back({"web/identity", [](testing::Driver& driver) {
                         logInAsGuest(driver);
                         auto view = make<WebViewLayer>();
                         // The setting is read when the page is opened, not when the list is
                         // built, so the host's configuration must be in place by then. The path
                         // is simply appended, so it brings its own leading slash.
                         view->loadURL(theHostConfig->GetSetting("accountSiteUrl") +
                                       "/user/IdCardBind/mobile");
                         addToRunningScene(view);
                         driver.settle();
                     }});
    pages.push_back({"account/bind_tip", [](testing::Driver& driver) {
                         // The confirmation names the bound phone that the credit goes to, as the exchange
                         // asks for it when it opens.
                         logInWithAccount(driver);
                         theVqApiRequest->requestGetBindMobile();
                         // Settling here gives the answer to the request time to arrive before the
                         // dialog is made; asked for later, the number could be missing from the
                         // confirmation.
                         driver.settle();
                         // The exchange's answer is made up on the spot, so no prize is really
                         // exchanged. Members of it that are not named here keep their defaults.
                         auto panels = make<BindTipLayer>(
                             PrizeDetailAnswer{.IsSuccess = true, .PrizeName = "10元话费", .PrizeNum = 1}, 7);
                         panels->showConfirmPanel();
                         addToRunningScene(panels);
                         driver.settle();
                     }});
    pages.push_back({"account/head_info", [](testing::Driver& driver) {
                         logInAsGuest(driver);
                         // Shown alone, over the hall whose own head panel it stands for.
                         driver.find("head_info_node")->setVisible(false);
                         auto head = make<HeadInfoLayer>();
                         // The position below places this corner of the panel rather than its
                         // middle, so a change in the panel's size does not move that corner.
                         head->setAnchor({0, 1});
                         head->setPosition({24, 760});
                         // Follows the login, since the panel shows the user who is logged in by
                         // now.
                         head->updateInfo();
                         addToRunningScene(head);
                         driver.settle();
                     }});
    pages.push_back({"web/share_select", opened<ShareSelectLayer>()});
    pages.push_back({"web/guide", opened<GuideLayer>()});
    pages.push_back({"web/guide_last", [](testing::Driver& driver) {
                         opened<GuideLayer>()(driver);
                         // Nothing settles between the two taps, so the second button has to be
                         // within reach as soon as the first tap is done.
                         driver.tap("guide_btn_1_1").tap("guide_btn_2_2").settle();
                     }});
    pages.push_back({"web/webview", [](testing::Driver& driver) {
                         logInAsGuest(driver);
                         auto view = make<WebViewLayer>();
                         view->loadURL(theHostConfig->GetSetting("mobileSiteUrl") +
                                       "/notice/userargeement.html");
                         addToRunningScene(view);
                         driver.settle();
                     }});
}

} // namespace veruvu::gallery
