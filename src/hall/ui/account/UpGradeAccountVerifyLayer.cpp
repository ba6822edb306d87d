/*
 * Shows a captcha picture, sends the typed text with the phone number for checking, and on success
 * starts the resend countdown of the upgrade dialog beneath it. Entering asks for the first
 * picture and the refresh button for later ones. Both requests show the waiting layer, and their
 * answer handlers hide it before anything else, so that no early return leaves it up. The number
 * has to be set with setTelNum before submitting, otherwise the initial "0" is sent.
 */
#include "hall/ui/account/UpGradeAccountVerifyLayer.h"

#include "engine/graphics/Image.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/core/VqApiRequest.h"
#include "hall/ui/account/UpGradeAccountLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/Popups.h"

namespace veruvu {

namespace {

constexpr double kWidthStretch = 2;
constexpr double kHeightStretch = 2.4;
constexpr double kIosLift = 50;

} // namespace

void UpGradeAccountVerifyLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    _code = &ui.find<EditBox>("verify_code_textfield");
    _guard.watch(*_code);
    liftWhileEditing(*_code, *this, kIosLift);
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Button>("refresh_btn").onTap([this] { askForPicture(); });
    ui.find<Button>("submit_btn").onTap([this] { submit(); });
}

void UpGradeAccountVerifyLayer::onEnter() {
    showEnterAnimation(*_panel);
    askForPicture();
}

void UpGradeAccountVerifyLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location) && _guard.allowsClose())
        onClose();
}

void UpGradeAccountVerifyLayer::askForPicture() {
    theWaitingLayer->show(true);
    theVqApiRequest->requestGetVerifyImg(whileAlive(&UpGradeAccountVerifyLayer::onPicture));
}

void UpGradeAccountVerifyLayer::onPicture(const ApiAnswer<CaptchaImageAnswer>& answer) {
    theWaitingLayer->show(false);
    // A failed or empty answer leaves the picture already on screen as it is.
    if (!answer.succeeded() || answer.data->Base64Str.empty())
        return;
    auto image = Image::fromBase64(answer.data->Base64Str);
    if (!image)
        return;
    // The view is made once, on the first decoded picture, where the layout has its mark; a
    // refresh only swaps image and size.
    if (!_picture) {
        auto& mark = find("verify_code_img");
        auto& picture = find("bg_panel").add<ImageView>();
        picture.setAnchor(mark.anchor());
        picture.setPosition(mark.position());
        _picture = &picture;
    }
    _picture->setImage(image);
    // Width and height stretch differently: a 100 by 40 picture is drawn 200 by 96.
    _picture->setSize(
        {image->naturalSize().width * kWidthStretch, image->naturalSize().height * kHeightStretch});
}

void UpGradeAccountVerifyLayer::submit() {
    theWaitingLayer->show(true);
    theVqApiRequest->requestValidateCode(_code->text(), _number,
                                         whileAlive(&UpGradeAccountVerifyLayer::onValidated));
}

void UpGradeAccountVerifyLayer::onValidated(const ApiAnswer<Envelope>& answer) {
    theWaitingLayer->show(false);
    if (answer.succeeded()) {
        if (!answer.data->Message.empty())
            ToastLayer::show(answer.data->Message);
        // The parent is read before closing, as closing takes this dialog off it; under any other
        // parent the cast gives null and no countdown starts.
        auto* upgrade = dynamic_cast<UpGradeAccountLayer*>(parent());
        onClose();
        if (upgrade)
            upgrade->startTimer();
        return;
    }
    ToastLayer::show(answer.message().value_or(std::string(ClientString::STRING_GET_SMS_VERIFY_CODE_FAILED)));
}

} // namespace veruvu
