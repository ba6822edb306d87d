/*
 * Sends the text of the edit field as the player's new motto and closes once the reply is in,
 * whether it succeeded or not. On success the held activity board is changed first and the owner
 * told second.
 */
#include "hall/ui/rank/RankEditProclaimLayer.h"

#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/account/AccountChecks.h"
#include "hall/ui/common/ToastLayer.h"

namespace veruvu {

namespace {

constexpr double kIosLift = 50;

} // namespace

void RankEditProclaimLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _frame = &ui.find("bg_img");
    _edit = &ui.find<EditBox>("edit_field");
    liftWhileEditing(*_edit, ui, kIosLift);
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Button>("ok_btn").onTap([this] { submit(); });
}

void RankEditProclaimLayer::submit() {
    // The text is copied into the callback, so the motto stored later is the one that was sent,
    // even if the field has been edited since.
    const auto motto = _edit->text();
    theVqApiRequest->requestEditSignATure(
        motto, whileAlive([this, motto](const ApiAnswer<Envelope>& answer) { onAnswer(motto, answer); }));
}

void RankEditProclaimLayer::onAnswer(const std::string& motto, const ApiAnswer<Envelope>& answer) {
    if (answer.succeeded()) {
        ToastLayer::show(ClientString::STRING_RANK_PROCLAIM_EDIT_SUCCESS);
        // This must come before _changed(), because the rank dialog's callback redraws the own row
        // from this held board. There may be no own line to change.
        if (auto& self = theHallDataMgr->rankActiveList.Self)
            self->SignATure = motto;
        if (_changed)
            _changed();
    } else {
        ToastLayer::show(answer.messageOr(ClientString::STRING_RANK_PROCLAIM_EDIT_FAILED));
    }
    onClose();
}

void RankEditProclaimLayer::onClose() {
    if (isClosing())
        return;
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_frame);
}

void RankEditProclaimLayer::onKeyBack(KeyEvent& event) {
    event.stopPropagation();
    runCloseAnimationAndRemove(*_frame);
}

} // namespace veruvu
