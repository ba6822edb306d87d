/*
 * Turns a button's tap into a screen: the functions here mostly take a maker from the shared
 * screen openers and add what it builds to the running scene. An empty maker means the tap opens
 * nothing, except that the daily wheel falls back to a layer opened by name. The bank, the
 * customer service and the share first look at settings, the platform or stored data to choose
 * their path.
 */
#include "hall/plugin/PluginActions.h"

#include "engine/core/Shell.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/LayerNames.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/HallDataMgr.h"
#include "host/Myself.h"
#include "host/Phone.h"
#include "host/Plaza.h"
#include "host/Popups.h"

namespace veruvu::plugin {

namespace {

/// Share texts name the chat friend and the moments by these platforms.
constexpr std::string_view kFriendPlatform = "1";
constexpr std::string_view kMomentsPlatform = "2";

// Args is deduced from the maker and from the arguments alike, so the types must match exactly; an
// int passed for an enum parameter does not compile.
template <class... Args>
void openWith(const ScreenOpeners::Maker<Args...>& maker, Args... args) {
    if (maker)
        addToRunningScene(maker(args...));
}

} // namespace

void openNamed(std::string_view name) {
    openLayerByName(name);
}

// The fallback knows the daily wheel only: without a maker, kCollectionWheel opens nothing.
void openLottery(LotteryType type) {
    if (const auto& maker = theScreenOpeners->lotteryLayer)
        addToRunningScene(maker(type));
    else if (type == kDailyWheel)
        openNamed(layerName::kDailyLottery);
}

void openBank() {
    const auto& password = theMyself->GetBankPasswd();
    // Both conditions must hold for the silent login. With the setting off, a password that is
    // still stored is ignored and the dialog asks again.
    if (!theHostConfig->GetBoolConfig(CONFIG_BOOL_RECORD_BANK_PWD) || password.empty())
        return openWith(theScreenOpeners->bankLoginLayer);
    // The hall's hub takes the answer: the bank on success, the login dialog after a wrong password.
    theWaitingLayer->show(true);
    thePlazaSession->SendLoginBank(password, ServiceString::UserDefine::BANK_VERIFY_TYPE_PWD);
}

void openService() {
    // Where the service is missing, the player is told so rather than left with a button that does nothing.
    if (!theShell->is(Platform::Windows)) {
        if (auto* chat = thePluginAgent->servicePlugin)
            return chat->start();
        return showToast(ClientString::STRING_PLEASE_LOOK_FORWARD_TO);
    }
    const auto page = theHostConfig->GetUrl(CONFIG_URL_CUSTOMER_SERVICE);
    if (page.empty())
        return showToast(ClientString::STRING_PLEASE_LOOK_FORWARD_TO);
    theAppDelegateBase->openWebDlg(page, WUIWEBDLG_TYPE_NONE);
}

void openShare() {
    const auto& maker = theScreenOpeners->shareSelectLayer;
    if (!maker)
        return;
    // The chooser gets two copies of one share text that differ in their platform alone, so
    // whichever the player picks carries the right target.
    auto friendShare = theConfigMgr->getShareInfo();
    auto momentsShare = friendShare;
    friendShare.platform = kFriendPlatform;
    momentsShare.platform = kMomentsPlatform;
    const PluginCallback done = [](int result, const std::string&) { onShareResult(result); };
    addToRunningScene(maker(std::move(friendShare), std::move(momentsShare), done));
}

void onShareResult(int result) {
    // The task id is read when the result arrives, not when the chooser opens, so it must still be
    // in the hall data by then.
    reportShareResult(result, theHallDataMgr->shareTeskId);
}

void openShop() {
    openWith(theScreenOpeners->rechargeScene, ShopTab::Wealth);
}

void openFirstRecharge() {
    openWith(theScreenOpeners->firstRechargeLayer);
}

void openExchange() {
    openWith(theScreenOpeners->exchangeAwardLayer);
}

void openPackage() {
    openWith(theScreenOpeners->userInfoLayer, true);
}

} // namespace veruvu::plugin
