/*
 * Shows a picture code and passes on what the player types. Entering the dialog registers the
 * listener and requests a picture, and onPicture draws it; submit sends the text as an event and
 * closes.
 */
#include "hall/ui/task/VerifyLayer.h"

#include "engine/graphics/Image.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/account/AccountChecks.h"
#include "hall/ui/common/CaptchaPicture.h"

namespace veruvu {

using namespace HallEventType;

namespace {

/// How far the dialog rises on iOS while the code is typed, so that the keyboard leaves the box in view.
constexpr double kIosLift = 50;

} // namespace

void VerifyLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    _picturePanel = &_panel->find("bg_panel");
    _pictureMark = &_panel->find("verify_code_img");
    _code = &_panel->find<EditBox>("verify_code_textfield");
    _code->setMaxLength(kMaxCodeLength);
    liftWhileEditing(*_code, *this, kIosLift);
    _panel->find<Button>("close_btn").onTap([this] { onClose(); });
    _panel->find<Button>("submit_btn").onTap([this] { submit(); });
    _panel->find<Button>("refresh_btn").onTap([this] {
        theAudioMgr->playClick();
        // What was typed belongs to the old picture, so it is cleared before a new one is
        // requested.
        _code->setText("");
        refresh();
    });
}

void VerifyLayer::onEnter() {
    showEnterAnimation(*_panel);
    // Registered before the request, so that the answer cannot come without a listener.
    theHallEventMgr->registerUiHandler(
        EVENT_GET_VERIFY_CODE, *this,
        [this](const ApiAnswer<CaptchaImageAnswer>& answer) { onPicture(answer); });
    refresh();
}

void VerifyLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void VerifyLayer::refresh() {
    showBusy(true);
    theVqApiRequest->requestGetVerifyImg();
}

void VerifyLayer::submit() {
    theAudioMgr->playClick();
    // The text is sent as typed, even when empty; checking it is left to whoever listens.
    theHallEventMgr->sendUiHandler(EVENT_VERIFY_CODE_CALL_BACK, _code->text());
    onClose();
}

// The busy sign is lowered for failed answers too. If the answer or the decoding fails, nothing
// new is drawn and the refresh button remains as the way to try again.
void VerifyLayer::onPicture(const ApiAnswer<CaptchaImageAnswer>& answer) {
    showBusy(false);
    if (auto image = answer.succeeded() ? decodeCaptcha(answer.data->Base64Str) : nullptr)
        showCaptchaPicture(std::move(image), *_pictureMark, _pictureMark->size(), *_picturePanel, _picture);
}

void VerifyLayer::showBusy(bool shown) {
    _waiting.show(*_picturePanel, shown);
}

void VerifyLayer::onClose() {
    // The closing animation keeps the dialog on screen for a while, so a second tap must not start
    // it again. Listeners go first, so that a late picture is not drawn into a closing dialog.
    if (std::exchange(_closing, true))
        return;
    theHallEventMgr->removeUiHandler(*this);
    showBusy(false);
    runCloseAnimationAndRemove(*_panel);
}

} // namespace veruvu
