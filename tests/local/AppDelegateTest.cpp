/*
 * Opens two addresses through the app delegate with the driver set to Windows and looks at where
 * each ends up. A page of the account site must appear in the app's own text node, while a foreign
 * address must land in the shell's list of opened addresses.
 */
#include "host/AppShell.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

TEST(LocalAppDelegate, TheDesktopWebDialogShowsTheCentresPagesInTheApp) {
    Driver driver({.platform = Platform::Windows});
    driver.showBlankScene();
    const auto site = theHostConfig->GetSetting("accountSiteUrl");
    theAppDelegateBase->openWebDlg(
        theAppDelegateBase->replaceUrl(site + "/notice/privacy.html?Key=$SessionKey$"), WUIWEBDLG_TYPE_NONE);
    driver.settle();
    ASSERT_TRUE(driver.isShown("web_text")) << driver.tree();
    EXPECT_NE(driver.textOf("web_text").find("隐私政策"), std::string::npos) << driver.textOf("web_text");
    // Checked before the second address is opened, because the list grows and the comparison below
    // is with the whole of it.
    EXPECT_TRUE(driver.shell().openedUrls.empty()) << "a page with the session key stays out of the browser";

    theAppDelegateBase->openWebDlg("https://www.example.org/help", WUIWEBDLG_TYPE_NONE);
    driver.settle();
    EXPECT_EQ(driver.shell().openedUrls, std::vector<std::string>{"https://www.example.org/help"})
        << "other web pages go to the system browser";
    driver.checkLog();
}

} // namespace veruvu::testing
