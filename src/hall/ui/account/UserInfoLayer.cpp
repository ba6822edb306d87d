/*
 * Runs the user centre: shows the player's own data, switches between the profile and package
 * pages and opens the dialogs that change the account. onCreate wires the controls and hides what
 * the host's switches turn off; onEnter subscribes to the hall events that refresh the page while
 * it is open. Profile values are read anew from theMyself at each refill, whereas the bound phone
 * number is kept in theHallDataMgr and requested only when missing there. A gender choice is held
 * in the dialog and sent on exit.
 */
#include "hall/ui/account/UserInfoLayer.h"

#include "engine/core/Shell.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/account/AccountChecks.h"
#include "hall/ui/account/ModifyPwdLayer.h"
#include "hall/ui/account/PackagePanel.h"
#include "hall/ui/account/RenameLayer.h"
#include "hall/ui/account/UpGradeAccountLayer.h"
#include "hall/ui/account/UserFaceLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/AppShell.h"
#include "host/Plaza.h"

namespace veruvu {

namespace {

using namespace ServiceString::UserDefine;
using HallConstants::SwitchOption;

constexpr std::string_view kGuestLabel = "images/UserInfo3/update_account_label_1.png";
constexpr std::string_view kMemberLabel = "images/UserInfo3/update_account_label_2.png";
/// On the maker's account web host, a setting.
constexpr std::string_view kIdentityPath = "/user/IdCardBind/mobile?Uid=$UserId$&Key=$SessionKey$";
// Names the host setting whose value is put in front of kIdentityPath.
constexpr std::string_view kAccountSiteSetting = "accountSiteUrl";

bool switchedOn(SwitchOption bit) {
    return theHostConfig->HasSwitchOption(bit);
}

void logEvent(std::string_view event) {
    theAnalyticsMgr->LogEvent(event, UserInfoLayer::kScreen);
}

} // namespace

// Constructor and destructor are defined here because the header only declares PackagePanel, and
// destroying its unique_ptr needs the complete type.
UserInfoLayer::UserInfoLayer() = default;
UserInfoLayer::~UserInfoLayer() = default;

void UserInfoLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_panel");
    _profile = &ui.find("userinfo_panel");
    _package = &ui.find("packet_panel");
    _phone = &ui.find<Label>("phone_text");
    _account = &ui.find<Button>("update_account_btn");
    _male = &ui.find<CheckBox>("male_checkbox");
    _female = &ui.find<CheckBox>("female_checkbox");
    _packagePanel = std::make_unique<PackagePanel>(*this, *_package);
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Widget>("user_center_label").onTap([this] { selectPage(false); });
    ui.find<Widget>("packet_label").onTap([this] { selectPage(true); });
    // The new check state is ignored: which box was tapped decides the gender, and showGender then
    // sets both boxes.
    _male->onChange([this](bool) { chooseGender(GENDER_MALE); });
    _female->onChange([this](bool) { chooseGender(GENDER_FEMALE); });
    showGender();
    ui.find<Button>("anti_addiction_btn")
        .setEnabled(theMyself->GetGuardianType() == GUARDIAN_TYPE_NOT_AUTHORIZED);
    const bool recharge = theHostConfig->GetBoolConfig(CONFIG_BOOL_SHOW_RECHARGE);
    for (std::string_view name : {"add_wealth_btn", "add_diamond_btn", "add_ticket_btn"})
        ui.find(name).setVisible(recharge);
    ui.find("new_img").setVisible(theMyself->IsFirstLogin());
    wireProfileButtons(ui);
    applySwitches(ui);
    setUpAccountButton();
    // This comes last because filling the profile uses the label and check boxes found above.
    selectPage(false);
}

void UserInfoLayer::applySwitches(Layout& ui) {
    ui.find("diamond_bg").setVisible(!switchedOn(SwitchOption::SWITCH_OPT_DIAMOND_HIDE));
    ui.find("ticket_bg").setVisible(!switchedOn(SwitchOption::SWITCH_OPT_TICKET_HIDE));
    // These accounts can change neither nickname nor face here: the rename button is disabled and
    // the head picture takes no touches.
    if (isChatPlatformAccount()) {
        ui.find<Button>("rename_btn").setEnabled(false);
        ui.find("setting_icon").setVisible(false);
        ui.find("head_img").setTouchEnabled(false);
    }
    if (switchedOn(SwitchOption::SWITCH_OPT_RENAMW_HIDE))
        ui.find("rename_btn").setVisible(false);
    auto& bind = ui.find("bind_mobile_btn");
    if (switchedOn(SwitchOption::SWITCH_OPT_ANTI_ADDITION_HIDE)) {
        auto& identity = ui.find("anti_addiction_btn");
        identity.setVisible(false);
        // The bind button moves into the place of the hidden identity button, so no gap is left.
        // If the bind switch is on as well, the button is hidden just below and the move does not
        // show.
        bind.setPlacement(identity.placement());
    }
    if (switchedOn(SwitchOption::SWITCH_OPT_BIND_PHONE_HIDE)) {
        bind.setVisible(false);
        ui.find("phone_bg").setVisible(false);
    }
}

void UserInfoLayer::wireProfileButtons(Layout& ui) {
    ui.find<Button>("rename_btn").onTap([] {
        theAudioMgr->playClick();
        logEvent(ANALYTICS_EVENT_ID_RENAME_BTN_CLICKED);
        addToRunningScene(make<RenameLayer>());
    });
    ui.find<Widget>("head_img").onTap([this] {
        theAudioMgr->playClick();
        addChild(make<UserFaceLayer>());
    });
    ui.find<Button>("bind_mobile_btn").onTap([this] {
        logEvent(ANALYTICS_EVENT_ID_BIND_MOBILE);
        theAudioMgr->playClick();
        if (theMyself->IsBindMobile())
            return ToastLayer::show(ClientString::STRING_BINDED_MOBILE);
        // A slot may be empty; the tap then only logs and plays the click.
        if (const auto& open = theScreenOpeners->bindMobileLayer)
            addChild(open());
    });
    ui.find<Button>("copy_id_btn").onTap([] {
        theAudioMgr->playClick();
        logEvent(ANALYTICS_EVENT_ID_COPY_ID);
        theAppDelegateBase->copyToClipboard(std::to_string(theMyself->GetId()));
        ToastLayer::show(ClientString::STRING_COPY_RIGHT);
    });
    ui.find<Button>("anti_addiction_btn").onTap([this] { openIdentityPage(); });
    ui.find<Button>("add_wealth_btn").onTap([this] {
        logEvent(ANALYTICS_EVENT_ID_RECHARGE);
        theAudioMgr->playClick();
        if (const auto& open = theScreenOpeners->rechargeScene) {
            // The wealth shop goes onto the running scene, unlike the diamond and ticket screens,
            // which openInstead puts under this dialog's parent.
            addToRunningScene(open(ShopTab::Wealth));
            removeFromParent();
        }
    });
    ui.find<Button>("add_diamond_btn").onTap([this] {
        logEvent(ANALYTICS_EVENT_ID_RECHARGE);
        theAudioMgr->playClick();
        if (const auto& open = theScreenOpeners->rechargeScene)
            openInstead(open(ShopTab::Diamond));
    });
    ui.find<Button>("add_ticket_btn").onTap([this] {
        logEvent(ANALYTICS_EVENT_ID_EXCHANGE);
        theAudioMgr->playClick();
        if (const auto& open = theScreenOpeners->exchangeAwardLayer)
            openInstead(open());
    });
}

// Replaces the user centre with another screen under the same parent. The screen is added first,
// because the parent can no longer be reached once this dialog is removed. Without a screen or a
// parent the user centre stays open.
void UserInfoLayer::openInstead(const NodePtr& screen) {
    if (!screen || !parent())
        return;
    parent()->addChild(screen);
    removeFromParent();
}

void UserInfoLayer::onEnter() {
    using namespace HallEventType;
    auto& bus = *theHallEventMgr;
    // The account button is set up again too, because its picture, visibility and action depend on
    // whether the user is a guest, which an upgrade can change.
    bus.registerUiHandler(EVENT_USER_UPDATE, *this, [this] {
        fillProfile();
        setUpAccountButton();
    });
    bus.registerUiHandler(EVENT_BINDED_MOBILE, *this, [this] { showBoundNumber(); });
    bus.registerUiHandler(EVENT_GET_BIND_MOBILE, *this,
                          [this](const ApiAnswer<BoundMobileAnswer>& answer) { onGetBindMobile(answer); });
    bus.registerUiHandler(EVENT_CUSTOM_FACE_DOWNLOADED, *this, [this](const std::string& faceId) {
        // The event carries the id of the downloaded face, and only the player's own concerns this
        // page.
        if (faceId == theMyself->GetCustomFace())
            fillProfile();
    });
    _packagePanel->subscribe();
    // The number is looked up from the animation's callback, and only for a bound account. A
    // cached number is shown directly; otherwise it is requested, and onGetBindMobile, subscribed
    // above, takes the answer.
    showEnterAnimation(*_panel, [this] {
        if (!theMyself->IsBindMobile())
            return;
        if (theHallDataMgr->mobilePhone)
            showBoundNumber();
        else
            theVqApiRequest->requestGetBindMobile();
    });
}

void UserInfoLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
    _packagePanel->release();
    // The exchange empties the choice while reading it, so leaving again without a new choice
    // sends nothing.
    const auto chosen = std::exchange(_chosenGender, std::nullopt);
    if (!chosen)
        return;
    // A user update since the tap may have put the old gender back into theMyself, so the choice
    // is written there again before it is sent.
    theMyself->SetGender(*chosen);
    PropertyData change;
    change.SetPropertyUint32(ServiceString::UserAttr::USER_ATTR_GENDER, static_cast<std::uint32_t>(*chosen));
    thePlazaSession->SendModifyProfile(change);
}

void UserInfoLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location))
        onClose();
}

void UserInfoLayer::onClose() {
    theAudioMgr->playClick();
    // Unsubscribing here keeps events from refilling the page during the closing animation. onExit
    // does it again for the ways out that skip onClose, such as the recharge buttons.
    theHallEventMgr->removeUiHandler(*this);
    runCloseAnimationAndRemove(*_panel);
}

// Each switch refreshes the page it shows: the package page is built and the first page of prizes
// requested, the profile is refilled from current data. The click sounds here, so the tab handlers
// don't play it themselves.
void UserInfoLayer::selectPage(bool package) {
    theAudioMgr->playClick();
    if (package) {
        _packagePanel->build();
        theVqApiRequest->requestPrizeList(1, PackagePanel::kPageSize);
    } else {
        fillProfile();
    }
    auto& ui = *_panel;
    ui.find("user_center_page_btn").setVisible(!package);
    ui.find("packet_btn").setVisible(package);
    _profile->setVisible(!package);
    _package->setVisible(package);
}

void UserInfoLayer::fillProfile() {
    auto& page = *_profile;
    const auto& me = *theMyself;
    page.find<Label>("id_text").setText(std::to_string(me.GetId()));
    page.find<Label>("name_text").setText(me.GetNickname());
    page.find<Label>("wealth_text").setNumber(me.GetWealth());
    page.find<Label>("diamond_text").setNumber(me.GetDiamond());
    page.find<Label>("ticket_text").setNumber(me.GetAwardTicket());
    page.find<ImageView>("head_img")
        .loadTexture(theAppDelegateBase->loadFace(me.GetCustomFace(), me.GetFaceId()));
    // The phone label has three states: unbound, bound with the number known, and bound with only
    // a general text until the number arrives.
    if (!me.IsBindMobile())
        _phone->setText(ClientString::STRING_UNBOUND);
    else
        _phone->setText(theHallDataMgr->mobilePhone.value_or(std::string(ClientString::STRING_BINDED)));
    showGender();
}

void UserInfoLayer::showGender() {
    // A choice made in this dialog wins over the stored gender. The selected box is disabled so
    // that a second tap can't clear it: after choosing female, the female box is ticked and locked
    // and only the male box can be tapped.
    const bool female = isFemale(_chosenGender.value_or(theMyself->GetGenderType()));
    _male->setSelected(!female);
    _male->setEnabled(female);
    _female->setSelected(female);
    _female->setEnabled(!female);
}

void UserInfoLayer::chooseGender(Gender gender) {
    theAudioMgr->playClick();
    // The user updates of other changes bring the stored gender back, so the choice is kept here until the
    // dialog leaves.
    theMyself->SetGender(gender);
    _chosenGender = gender;
    showGender();
}

void UserInfoLayer::setUpAccountButton() {
    const bool guest = theMyself->GetUserType() == UT_GUEST;
    _account->find<ImageView>("label_img").loadTexture(guest ? kGuestLabel : kMemberLabel);
    // The switch hides the button for everyone. With it off, guests see the button in every app
    // type, and members in all but APP_CLIENT_VOR.
    _account->setVisible(!switchedOn(SwitchOption::SWITCH_OPT_MDF_PW_UPGRADE_ACC_HIDE) &&
                         (guest || theHostConfig->GetAppType() != HallConstants::APP_CLIENT_VOR));
    // The guest state is captured by value, so the tap keeps its action until this method runs
    // again.
    _account->onTap([this, guest] {
        theAudioMgr->playClick();
        if (guest) {
            logEvent(ANALYTICS_EVENT_ID_UPGRADE_ACCOUNT);
            addChild(make<UpGradeAccountLayer>());
        } else {
            logEvent(ANALYTICS_EVENT_ID_MODIFY_PWD);
            addChild(make<ModifyPwdLayer>());
        }
    });
}

void UserInfoLayer::showBoundNumber() {
    if (theHallDataMgr->mobilePhone)
        _phone->setText(*theHallDataMgr->mobilePhone);
}

void UserInfoLayer::onGetBindMobile(const ApiAnswer<BoundMobileAnswer>& answer) {
    // Any missing piece leaves the label as it was. A complete answer is stored in theHallDataMgr,
    // so the next opening needs no request.
    if (!answer.ok || !answer.data || !answer.data->IsSuccess || !answer.data->MobileNum)
        return;
    theHallDataMgr->mobilePhone = answer.data->MobileNum;
    showBoundNumber();
}

void UserInfoLayer::openIdentityPage() {
    theAudioMgr->playClick();
    logEvent(ANALYTICS_EVENT_ID_ANTI_ADDICTION);
    const auto page = theAppDelegateBase->replaceUrl(theHostConfig->GetSetting(kAccountSiteSetting) +
                                                     std::string(kIdentityPath));
    // Phones show the page in a web view opened through its slot; elsewhere the app delegate opens
    // it in a web dialog.
    if (!theShell->isPhone())
        return theAppDelegateBase->openWebDlg(page, WUIWEBDLG_TYPE_NONE);
    if (const auto& open = theScreenOpeners->webViewLayer)
        addChild(open(page, ""));
}

} // namespace veruvu
