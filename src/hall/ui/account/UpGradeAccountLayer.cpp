/*
 * Turns a guest account into a normal one with a mobile number, a verification code and a
 * password. The obtain button checks the number and opens the captcha layer over the dialog;
 * startTimer then governs when a code can be asked for again. Save checks the input and sends it,
 * and the answer updates theMyself, the saved account and theHallDataMgr before it tells listeners
 * and shows the gifts. That handling works on captured values, so it completes even when the
 * dialog has been closed.
 */
#include "hall/ui/account/UpGradeAccountLayer.h"

#include "engine/layout/Layout.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/account/UpGradeAccountVerifyLayer.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/AppShell.h"
#include "host/Plaza.h"
#include "host/Popups.h"

namespace veruvu {

namespace {

constexpr std::string_view kDefaultPicture = "images/Package3/default.png";
/// On the mobile web host, a setting.
constexpr std::string_view kAgreementPath = "/notice/userargeement.html";
constexpr std::string_view kMobileSiteSetting = "mobileSiteUrl";
constexpr double kIosLift = 100;
constexpr int kWealth = 0;
constexpr int kItem = 2;
constexpr int kDiamond = 11;

} // namespace

// Makes one reward of each gift, in the same order. A missing count becomes 0, and a missing type
// becomes -1, which falls to the last branch, where the gift's own icon and name are used if they
// are not empty.
RewardList upgradeGifts(const std::vector<UpgradeGift>& gifts) {
    using namespace ClientString;
    RewardList rewards;
    for (const auto& gift : gifts) {
        const Amount count = gift.ItemCount.value_or(0);
        const int type = gift.ItemType.value_or(-1);
        if (type == kDiamond) {
            rewardConfig(rewards, count, "images/Task3/diamond.png", std::string(STRING_SCORE_TYPE_DIAMOND));
        } else if (type == kWealth) {
            rewardConfig(rewards, count, "images/Task3/wealth.png", std::string(STRING_SCORE_TYPE_WEALTH));
        } else if (type == kItem) {
            const int itemId = gift.itemId.value_or(0);
            // Item 12 gives images/addin/package/012.png; the default picture steps in if there is
            // no such file.
            auto picture = fmt::format("images/addin/package/{:03d}.png", itemId);
            if (!theResources->exists(picture))
                picture = kDefaultPicture;
            const auto* prototype = theObjectMgr->FindItemPrototype(itemId);
            rewardConfig(rewards, count, picture,
                         prototype ? prototype->name : std::string(STRING_SCORE_TYPE_REWARD));
        } else {
            rewardConfig(rewards, count, gift.iconPath.empty() ? std::string(kDefaultPicture) : gift.iconPath,
                         gift.ItemName.empty() ? std::string(STRING_SCORE_TYPE_REWARD) : gift.ItemName);
        }
    }
    return rewards;
}

void UpGradeAccountLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    _number = &ui.find<EditBox>("mobile_num_textfield");
    _code = &ui.find<EditBox>("verify_code_textfield");
    _password = &ui.find<EditBox>("pwd_textfield");
    _obtain = &ui.find<Button>("obtain_btn");
    _reobtain = &ui.find<Button>("reobtain_btn");
    _reobtain->setVisible(false);
    // The title is used for the time left alone; at rest the button shows its label_img child as
    // the caption.
    _reobtain->setTitle("");
    for (auto* box : {_number, _code, _password})
        _guard.watch(*box);
    // These two lift the whole layer and not just the panel; the number box gets no lift.
    liftWhileEditing(*_code, *this, kIosLift);
    liftWhileEditing(*_password, *this, kIosLift);
    _obtain->onTap([this] { onGetVerifyBtnClick(); });
    _reobtain->onTap([this] { onGetVerifyBtnClick(); });
    ui.find<Button>("save_btn").onTap([this] { onSaveBtnClickEvent(); });
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Widget>("agreement_label").onTap([this] { onAgreementClick(); });
    ui.find<Widget>("has_account_label").onTap([this] { onChangeAccountClick(); });
}

void UpGradeAccountLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location) && _guard.allowsClose())
        onClose();
}

void UpGradeAccountLayer::onClose() {
    // The countdown's callbacks write to the resend button through this, so it is stopped before
    // the closing animation starts.
    _countdown.stop();
    runCloseAnimationAndRemove(*_panel);
}

// Swaps the obtain button for the resend button and keeps that disabled while the time runs. Title
// and caption take turns: the caption is hidden while the title counts, then the title is emptied
// and the caption returns as the button is enabled. The caption is captured by reference, which
// holds because it is a child of that button.
void UpGradeAccountLayer::startTimer() {
    _obtain->setVisible(false);
    _reobtain->setVisible(true);
    _reobtain->setEnabled(false);
    auto& caption = _reobtain->find("label_img");
    caption.setVisible(false);
    _countdown.start([this](const std::string& left) { _reobtain->setTitle(left); },
                     [this, &caption] {
                         caption.setVisible(true);
                         _reobtain->setTitle("");
                         _reobtain->setEnabled(true);
                     });
}

void UpGradeAccountLayer::onGetVerifyBtnClick() {
    const auto number = _number->text();
    if (const auto fault = mobileNumberFault(number))
        return ToastLayer::show(*fault);
    // The captcha layer gets a copy of the number as it was checked, and as a child it goes when
    // this dialog goes.
    auto captcha = make<UpGradeAccountVerifyLayer>();
    captcha->setTelNum(number);
    addChild(captcha);
}

void UpGradeAccountLayer::onSaveBtnClickEvent() {
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_UPGRADE_ACCOUNT, "upgrade_account_layer");
    const auto number = _number->text();
    const auto code = _code->text();
    const auto password = _password->text();
    // Empty boxes are reported first, with one message for all three; then the number and the
    // password are checked by their own rules. The code is not examined further here.
    if (number.empty() || code.empty() || password.empty())
        return ToastLayer::show(ClientString::STRING_ENTER_REGISTER_INFO);
    if (const auto fault = mobileNumberFault(number))
        return ToastLayer::show(*fault);
    if (!isPasswordText(password))
        return ToastLayer::show(ClientString::STRING_WRONG_PWD_CHAR);
    // The converted form is what is sent and, on success, what is stored; the typed text goes no
    // further.
    auto stored = thePlazaController->getUserPassword(password);
    theWaitingLayer->show(true);
    theVqApiRequest->requestGuestNormal(
        number, stored, code,
        [number, stored, dialog = weak_from_this()](const ApiAnswer<GuestUpgradeAnswer>& answer) {
            onRegisterInfoCallback(answer, number, stored, dialog);
        });
}

void UpGradeAccountLayer::onRegisterInfoCallback(const ApiAnswer<GuestUpgradeAnswer>& answer,
                                                 const std::string& number, const std::string& storedPassword,
                                                 const std::weak_ptr<Node>& dialog) {
    theWaitingLayer->show(false);
    // A failed upgrade changes no account data and leaves the dialog open with the boxes as they
    // were.
    if (!answer.succeeded())
        return ToastLayer::show(
            answer.message().value_or(std::string(ClientString::STRING_FAILED_TO_GET_DATA)));
    auto& me = *theMyself;
    // theMyself is updated before the saved account, which copies its fields from it; the other
    // way round the old password would be saved.
    me.SetPasswd(storedPassword);
    me.SetUserType(ServiceString::UserDefine::UT_NORMAL);
    me.SetBankPasswd(theHostConfig->GetSetting(HallConstants::DEFAULT_BANK_PASSWORD));
    // An account that is not in the host's list is not added here.
    if (auto account = theHostConfig->FindAccount(me.GetId())) {
        account->faceId = me.GetFaceId();
        account->userId = me.GetId();
        account->userName = me.GetAccount();
        account->userPasswd = me.GetPasswd();
        account->customFaceId = me.GetCustomFace();
        theHostConfig->SaveAccount(*account);
    }
    ToastLayer::show(ClientString::STRING_UPGRADE_ACCOUNT_SUCCESS);
    // Set before the events go out, so listeners that read it find the new number. PackagePanel's
    // claim also accepts it as proof of a bound mobile.
    theHallDataMgr->mobilePhone = number;
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_BINDED_MOBILE);
    // The account button of an open user centre turns into the password change.
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_USER_UPDATE);
    if (!answer.data->GiftPkgItems.empty())
        addToRunningScene(make<ReceiveRewardsLayer>(upgradeGifts(answer.data->GiftPkgItems)));
    if (auto shown = dialog.lock())
        shown->removeFromParent();
}

void UpGradeAccountLayer::onAgreementClick() {
    theAudioMgr->playClick();
    // The address is the host's setting followed by the fixed path. Without an opener the tap only
    // makes its click.
    if (const auto& open = theScreenOpeners->webViewLayer)
        addChild(open(theHostConfig->GetSetting(kMobileSiteSetting) + std::string(kAgreementPath), ""));
}

void UpGradeAccountLayer::onChangeAccountClick() {
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_SWITCH_ACCOUNT, "setting_layer");
    theAudioMgr->playClick();
    // The session is logged out before the login scene is asked for, and the dialog removes itself
    // last.
    theAppDelegateBase->logout();
    switchToLoginScene(true);
    removeFromParent();
}

} // namespace veruvu
