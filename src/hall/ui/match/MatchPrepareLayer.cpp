/*
 * Counts down to a match's start and closes the dialog when the time runs out, when a match status
 * ends the countdown or when the player chooses to wait. A repeating action on the panel drives
 * tick(), and these ways out meet in finish(). Only the waiting way calls addMatchTimer(); the
 * others call removeMatchTimer().
 */
#include "hall/ui/match/MatchPrepareLayer.h"

#include "engine/widget/Widgets.h"
#include "hall/controller/MatchRoomDaemon.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/match/MatchCountdown.h"

namespace veruvu {

namespace {

constexpr double kTickSeconds = 1;

} // namespace

MatchPrepareLayer::MatchPrepareLayer(std::optional<Color> backdrop, std::shared_ptr<MatchRoomDaemon> daemon)
    : DialogBase(backdrop.value_or(kDialogDimming)), _daemon(std::move(daemon)) {}

void MatchPrepareLayer::onCreate() {
    setName(fmt::format("MatchPrepareLayer{}", _daemon->roomId()));
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    ui.find<Label>("match_name").setText(_daemon->matchName());
    _time = &ui.find<Label>("time");
    _time->setText("");
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Button>("wait_moment_btn").onTap([this] { onClose(); });
    ui.find<Button>("just_join_btn").onTap([this] { joinNow(); });
    // Without a known start this is 0, and the first tick closes the dialog.
    _timeDiff = secondsToStart(*_daemon).value_or(0);
    _panel->runAction(act::forever(act::sequence({act::delay(kTickSeconds), act::call([this] { tick(); })})));
}

void MatchPrepareLayer::tick() {
    // From 3, the ticks show 2, 1 and 0, and the fourth one closes the dialog.
    if (!_timeDiff || *_timeDiff <= 0) {
        _panel->stopAllActions();
        _daemon->removeMatchTimer();
        return finish();
    }
    --*_timeDiff;
    _time->setText(std::to_string(*_timeDiff));
}

void MatchPrepareLayer::onEnter() {
    theHallEventMgr->registerUiHandler(
        HallEventType::EVENT_ROOM_MATCH_STATUS, *this,
        [this](const MatchInstance& instance, int roomId) { onMatchStatus(instance, roomId); });
    showEnterAnimation(*_panel);
}

void MatchPrepareLayer::onMatchStatus(const MatchInstance& instance, int roomId) {
    if (!endsCountdown(*_daemon, instance, roomId))
        return;
    _timeDiff = 0;
    _daemon->removeMatchTimer();
    finish();
}

void MatchPrepareLayer::finish() {
    // Once: stopping the panel's actions again would stop the closing itself and leave the dialog up.
    if (std::exchange(_finished, true))
        return;
    // The repeating tick has to end before the closing starts on the same panel; in the other
    // order this call would cancel the closing.
    _panel->stopAllActions();
    runCloseAnimationAndRemove(*_panel);
}

void MatchPrepareLayer::joinNow() {
    theAudioMgr->playClick();
    _daemon->removeMatchTimer();
    // A missing session skips the confirmation but not the start of the app.
    if (auto* session = _daemon->getRoomSession())
        session->SendConfirmEntryMatch();
    _daemon->startApp();
}

void MatchPrepareLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void MatchPrepareLayer::onClose() {
    // A tap during the closing must not add the match timer again.
    if (_finished)
        return;
    theAudioMgr->playClick();
    _daemon->addMatchTimer();
    finish();
}

} // namespace veruvu
