/*
 * Takes an invite code and sends it to be bound to the account. A tap on save goes through submit,
 * which turns back early when a binding is already known or the box is empty, and otherwise gives
 * the request a weak pointer to the dialog. The answer is handled without needing the dialog, so
 * its result reaches theHallDataMgr even if the player has closed the dialog meanwhile.
 */
#include "hall/ui/account/InviteCodeLayer.h"

#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/common/ToastLayer.h"

namespace veruvu {

namespace {

constexpr double kIosLift = 150;

} // namespace

void InvateCodeLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    _code = &ui.find<EditBox>("code_textfield");
    _guard.watch(*_code);
    liftWhileEditing(*_code, *_panel, kIosLift);
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Button>("save_btn").onTap([this] { submit(); });
}

void InvateCodeLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location) && _guard.allowsClose())
        onClose();
}

void InvateCodeLayer::onClose() {
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_panel);
}

void InvateCodeLayer::submit() {
    const auto& known = theHallDataMgr->inviteCodeInfo;
    // Known info with IsSuccess false stands for an account that is already bound, so nothing is
    // sent. When no info is known yet, the code is sent and the answer decides.
    if (known && !known->IsSuccess)
        return ToastLayer::show(messageOr(known->Message, ClientString::STRING_BINDED_INVITE_CODE));
    const auto code = _code->text();
    if (code.empty())
        return ToastLayer::show(ClientString::STRING_INVITE_CODE_NULL);
    theVqApiRequest->requestBindInviteCode(code,
                                           [dialog = weak_from_this()](const ApiAnswer<Envelope>& answer) {
                                               handleBindInviteCode(answer, dialog);
                                           });
}

void InvateCodeLayer::handleBindInviteCode(const ApiAnswer<Envelope>& answer,
                                           const std::weak_ptr<Node>& dialog) {
    if (!answer.data)
        return ToastLayer::show(ClientString::STRING_BIND_INVITE_CODE_FAILD);
    if (!answer.data->IsSuccess)
        return ToastLayer::show(messageOr(answer.data->Message, ClientString::STRING_BIND_INVITE_CODE_FAILD));
    // Turning a known success into a failure makes the next submit stop at its first check. Info
    // that was never set stays unset.
    auto& known = theHallDataMgr->inviteCodeInfo;
    if (known && known->IsSuccess)
        known = InviteCodeInfo{.IsSuccess = false, .Message = ""};
    theHallDataMgr->bindedInviteCode = true;
    ToastLayer::show(ClientString::STRING_BIND_INVITE_CODE_SUCCESS);
    if (auto shown = dialog.lock())
        shown->removeFromParent();
}

} // namespace veruvu
