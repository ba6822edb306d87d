/*
 * Builds the settings dialog from its layout and ties each button to a handler. The web pages
 * share one path: openPage plays the click, logs it and hands the address to addWebViewLayer,
 * which picks the desktop window or the in-app view. The two sound rows share SwitchRow: a tap
 * calls musicChanged or soundChanged, which sets the audio manager and then redraws the row. What
 * the host's switch options forbid is hidden once, while the dialog is created.
 */
#include "hall/ui/settings/SettingLayer.h"

#include "base/Text.h"
#include "engine/core/Shell.h"
#include "engine/layout/Layout.h"
#include "engine/storage/Preferences.h"
#include "engine/widget/Widgets.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/settings/CheckVerLayer.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Phone.h"
#include "host/Plaza.h"
#include "host/Popups.h"

#include <fmt/core.h>

namespace veruvu {

namespace {

constexpr std::string_view kScreenLabel = "setting_layer";
constexpr std::string_view kMobileSiteSetting = "mobileSiteUrl";
constexpr std::string_view kAgreementSiteSetting = "productSiteUrl";
constexpr std::string_view kAgreementPath = "/notice/userargeement";
constexpr std::string_view kPrivacyPath = "/notice/privacyclause.html";
constexpr std::string_view kParentCustodyPath = "/notice/jh.html";
constexpr int kFullVolume = 100;
constexpr std::size_t kHelpGames = 4;

// Cuts every trailing slash, because the paths added to it begin with one: "host//" becomes
// "host". An empty setting stays empty.
std::string site(std::string_view setting) {
    auto url = theHostConfig->GetSetting(setting);
    while (url.ends_with('/'))
        url.pop_back();
    return url;
}

void logClick(std::string_view analyticsId) {
    theAnalyticsMgr->LogEvent(analyticsId, kScreenLabel);
}

} // namespace

// Ids 7 and 8 give "7&8&", with the closing "&" kept; 1, 2, 3, 4, 5 give "1&2&3&4"; no ids give an
// empty text.
std::string helpPageGameList(const std::vector<int>& gameIds) {
    std::string list;
    for (std::size_t index = 0; index < gameIds.size() && index < kHelpGames; ++index) {
        list += std::to_string(gameIds[index]);
        if (index + 1 < kHelpGames)
            list += '&';
    }
    return list;
}

// Shows one button and the opposite picture, so only the button of the present state can be
// tapped. While on, that is onBtn with offImg; while off, offBtn with onImg.
void SettingLayer::SwitchRow::show(bool on) const {
    onBtn->setVisible(on);
    offImg->setVisible(on);
    offBtn->setVisible(!on);
    onImg->setVisible(!on);
}

void SettingLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    _panel->find<Button>("close_btn").onTap([this] { onClose(); });
    _panel->find<Button>("switch_account_btn").onTap([this] { onSwitchAccountBtnClick(); });
    _panel->find<Button>("help_btn").onTap([this] { onHelpBtnClick(); });
    _panel->find<Button>("check_ver_btn").onTap([this] { onCheckVerBtnClick(); });
    _panel->find<Button>("online_service_btn").onTap([this] { onOnlineServiceBtnClick(); });
    // The agreement takes its site from another setting than the privacy and custody pages below.
    _panel->find<Button>("user_agree_btn").onTap([this] {
        openPage(ANALYTICS_EVENT_ID_USER_AGREE, site(kAgreementSiteSetting) + std::string(kAgreementPath));
    });
    _panel->find<Button>("privacy_clause_btn").onTap([this] {
        openPage(ANALYTICS_EVENT_ID_PRIVACY_CLAUSE, site(kMobileSiteSetting) + std::string(kPrivacyPath));
    });
    _panel->find<Button>("parent_custody_btn").onTap([this] {
        openPage(ANALYTICS_EVENT_ID_PARENT_CUSTODY,
                 site(kMobileSiteSetting) + std::string(kParentCustodyPath));
    });
    _panel->find<Button>("repair_client_btn").onTap([this] { onRepairClientBtnClick(); });
    // The rows must be bound before show is called on them, since their pointers are null until
    // then.
    _music = bindSwitchRow(_panel->find("music_img"), [this](bool on) { musicChanged(on); });
    _sound = bindSwitchRow(_panel->find("sound_img"), [this](bool on) { soundChanged(on); });
    applyVisibility();
    // A device without a stored choice counts as on.
    _music.show(thePreferences->getBool(Switch::BGM, true));
    _sound.show(thePreferences->getBool(Switch::EFFECT, true));
    initUserInfo();
}

// Each button asks for the opposite of the state it stands for: onBtn reports false, offBtn true.
// The row is not redrawn here, so the callback must call show itself. Both taps hold their own
// copy of the callback, as the reference ends with this call.
SettingLayer::SwitchRow SettingLayer::bindSwitchRow(Node& row, const std::function<void(bool)>& changed) {
    SwitchRow bound{&row.find("on_img"), &row.find("off_img"), &row.find<Button>("on_btn"),
                    &row.find<Button>("off_btn")};
    bound.onBtn->onTap([changed] { changed(false); });
    bound.offBtn->onTap([changed] { changed(true); });
    return bound;
}

void SettingLayer::applyVisibility() {
    using enum HallConstants::SwitchOption;
    const auto& host = *theHostConfig;
    // The options say what to hide, so an option that is not set leaves its buttons visible.
    const bool notices = !host.HasSwitchOption(SWITCH_OPT_CHANNEL_HIDE);
    for (const auto name : {"user_agree_btn", "privacy_clause_btn", "parent_custody_btn"})
        _panel->find(name).setVisible(notices);
    _panel->find("check_ver_btn").setVisible(!host.HasSwitchOption(SWITCH_OPT_VERSION_BTN_HIDE));
    // Either the option or a VOR client is enough to take account switching away; the title goes
    // with its button so that no lone caption remains.
    const bool switching =
        !host.HasSwitchOption(SWITCH_OPT_SWITCHACCOUNT_HIDE) && !theConfigMgr->isVORClient();
    _panel->find("switch_account_btn").setVisible(switching);
    _panel->find("switch_account_title").setVisible(switching);
}

void SettingLayer::initUserInfo() {
    const auto face = theAppDelegateBase->loadFace(theMyself->GetCustomFace(), theMyself->GetFaceId());
    // Without a face to load, the picture from the layout stays.
    if (!face.empty())
        _panel->find<ImageView>("head_img").loadTexture(face);
    _panel->find<Label>("user_name_text").setText(theMyself->GetNickname());
}

void SettingLayer::onEnter() {
    showEnterAnimation(*_panel);
}

void SettingLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location))
        onClose();
}

void SettingLayer::onClose() {
    // The close button and a touch outside the panel both end here; the flag keeps a second one
    // during the animation from clicking and closing again.
    if (std::exchange(_closing, true))
        return;
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_panel);
}

// The click comes first because it belongs to the sound effects, which this switch leaves alone.
// The volume is either 0 or full, with no level between.
void SettingLayer::musicChanged(bool on) {
    theAudioMgr->playClick();
    logClick(ANALYTICS_EVENT_ID_MUSIC_BTN_CLICKED);
    theAudioMgr->setBGMSwitch(on);
    if (on)
        theAudioMgr->playBGM();
    else
        theAudioMgr->stopBGM();
    theAudioMgr->setBGMVolume(on ? kFullVolume : 0);
    _music.show(on);
}

void SettingLayer::soundChanged(bool on) {
    logClick(ANALYTICS_EVENT_ID_SOUND_BTN_CLICKED);
    theAudioMgr->setEffectSwitch(on);
    theAudioMgr->setEffectVolume(on ? kFullVolume : 0);
    // After the switch: the click is heard only when the effects come on.
    theAudioMgr->playClick();
    _sound.show(on);
}

// The stored account is changed before the logout, while the current player's id is still at hand
// to find it. Only a phone login through an external platform needs this; others go straight to
// the logout.
void SettingLayer::onSwitchAccountBtnClick() {
    logClick(ANALYTICS_EVENT_ID_SWITCH_ACCOUNT);
    theAudioMgr->playClick();
    if (theShell->isPhone() && thePluginAgent->userPlugin &&
        thePlazaController->getLoginType() == ServiceString::GlobalDef::LoginType::LOGIN_T_THIRD_PLATFORM) {
        // The login scene must not log in again with the external platform's token.
        if (auto account = theHostConfig->FindAccount(theMyself->GetId())) {
            account->tokenExpireTime = 0;
            theHostConfig->SaveAccount(*account);
        }
    }
    theAppDelegateBase->logout();
    switchToLoginScene(true);
    // Must stay last: the layer may be destroyed once its parent lets go, so no member may be used
    // afterwards.
    removeFromParent();
}

// Empty places in the main hall's list are skipped and do not count towards the four games. The
// equals sign is encoded together with the list, so games 7 and 8 pass "=7&8&" to encodeUrl.
void SettingLayer::onHelpBtnClick() {
    std::vector<int> games;
    for (const auto* node : theHallDataMgr->hallMainGame)
        if (node)
            games.push_back(node->GetData());
    openPage(ANALYTICS_EVENT_ID_HELP,
             fmt::format("{}/gamerule/{}.html?gameid{}", site(kMobileSiteSetting), theHostConfig->GetAppId(),
                         encodeUrl("=" + helpPageGameList(games))));
}

void SettingLayer::openPage(std::string_view analyticsId, const std::string& url) {
    theAudioMgr->playClick();
    logClick(analyticsId);
    addWebViewLayer(url);
}

void SettingLayer::addWebViewLayer(const std::string& url) {
    if (theShell->is(Platform::Windows))
        return theAppDelegateBase->openWebDlg(url, WUIWEBDLG_TYPE_NORMAL);
    // The web view is reached through a registered opener; while none is set, the tap opens
    // nothing.
    if (const auto& open = theScreenOpeners->webViewLayer)
        addChild(open(url, ""));
}

void SettingLayer::onCheckVerBtnClick() {
    logClick(ANALYTICS_EVENT_ID_CHECK_VERSION);
    theAudioMgr->playClick();
    // Added as a child, so the version dialog goes away together with the settings.
    addChild(make<CheckVerLayer>());
}

void SettingLayer::onOnlineServiceBtnClick() {
    logClick(ANALYTICS_EVENT_ID_SERVICE);
    theAudioMgr->playClick();
    if (theShell->is(Platform::Windows))
        return theAppDelegateBase->openWebDlg(theHostConfig->GetUrl(CONFIG_URL_CUSTOMER_SERVICE),
                                              WUIWEBDLG_TYPE_NONE);
    // Outside the desktop build, customer service depends on a plug-in; without one the tap is
    // only logged and heard.
    if (auto* service = thePluginAgent->servicePlugin)
        service->start();
}

void SettingLayer::onRepairClientBtnClick() {
    theAudioMgr->playClick();
    // The confirmed step captures nothing of this layer, so it still works if the settings have
    // closed by then.
    theMessageBoxLayer->confirm(ClientString::STRING_READY_TO_REPAIR,
                                [] { thePlazaController->resetRemoteAssets(); });
}

} // namespace veruvu
