#include "hall/ui/login/LoginVerifyLayer.h"

#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/account/AccountChecks.h"
#include "hall/ui/common/CaptchaPicture.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/login/LoginLayer.h"
#include "host/Popups.h"

namespace veruvu {

using namespace HallEventType;

namespace {

constexpr std::string_view kLayout = "ui/ui_3/login_get_sms_verify";
constexpr int kWaitingZOrder = 10;
/// How far the dialog moves up on iOS while the code is typed.
constexpr double kIosLift = 50;

} // namespace

void LoginVerifyLayer::onCreate() {
    setName("LoginVerifyLayer");
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    _picturePanel = &ui.find("bg_panel");
    _pictureMark = &ui.find("verify_code_img");
    _code = &ui.find<EditBox>("verify_code_textfield");
    _code->setMaxLength(kMaxCodeLength);
    liftWhileEditing(*_code, *this, kIosLift);
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Button>("submit_btn").onTap([this] { onSubmitBtnClickEvent(); });
    ui.find<Button>("refresh_btn").onTap([this] { onRefreshVerifyCodeEvent(); });
}

void LoginVerifyLayer::onEnter() {
    showEnterAnimation(*_panel);
    theHallEventMgr->registerUiHandler(
        EVENT_LOGIN_GET_ARITHMETIC_VAILDATE_CODE, *this,
        [this](const ApiAnswer<CaptchaImageAnswer>& answer) { onFirstRequestVerifyImgCallback(answer); });
    theHallEventMgr->registerUiHandler(
        EVENT_LOGIN_CHECK_ARITHMETIC_VAILDATE_CODE, *this,
        [this](const ApiAnswer<Envelope>& answer) { onCheckVerifyCallback(answer); });
    requestPicture();
}

void LoginVerifyLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void LoginVerifyLayer::onClose() {
    close(false);
}

void LoginVerifyLayer::close(bool accepted) {
    theHallEventMgr->removeUiHandler(*this);
    auto* parent = dynamic_cast<LoginLayer*>(this->parent());
    runCloseAnimationAndRemove(*_panel);
    if (accepted && parent)
        parent->startTimer();
}

void LoginVerifyLayer::showWaitingLayer(bool shown) {
    if (!shown) {
        if (_waiting)
            _waiting->removeFromParent();
        _waiting.reset();
        return;
    }
    if (_waiting)
        return;
    _waiting = theWaitingLayer->create();
    _waiting->setAnchor({0, 0});
    _waiting->setPosition(_picturePanel->convertToNode({0, 0}));
    _picturePanel->addChild(_waiting, kWaitingZOrder);
}

void LoginVerifyLayer::requestPicture() {
    showWaitingLayer(true);
    theVqApiRequest->requestArithmeticValidateCode(_number);
}

void LoginVerifyLayer::onRefreshVerifyCodeEvent() {
    theAudioMgr->playClick();
    _code->setText("");
    requestPicture();
}

void LoginVerifyLayer::onFirstRequestVerifyImgCallback(const ApiAnswer<CaptchaImageAnswer>& answer) {
    showWaitingLayer(false);
    if (auto image = answer.succeeded() ? decodeCaptcha(answer.data->Base64Str) : nullptr) {
        const Size natural = image->naturalSize();
        showCaptchaPicture(std::move(image), *_pictureMark, natural, *_picturePanel, _picture);
        return;
    }
    if (const auto message = answer.message()) {
        ToastLayer::show(*message);
        close(false);
    }
}

void LoginVerifyLayer::onSubmitBtnClickEvent() {
    theAudioMgr->playClick();
    showWaitingLayer(true);
    theVqApiRequest->requestCheckArithmeticValidateCode(_number, _code->text());
}

void LoginVerifyLayer::onCheckVerifyCallback(const ApiAnswer<Envelope>& answer) {
    showWaitingLayer(false);
    if (answer.succeeded()) {
        if (const auto message = answer.message())
            ToastLayer::show(*message);
        return close(true);
    }
    ToastLayer::show(answer.messageOr(ClientString::STRING_GET_SMS_VERIFY_CODE_FAILED));
    onRefreshVerifyCodeEvent();
}

} // namespace veruvu
