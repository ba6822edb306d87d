/*
 * Shows the time left to a match in a small draggable layer and refreshes it with a repeating
 * one-second action. Each tick asks for the time again instead of counting down, so late ticks add
 * no drift. The layer can go in two ways: removeSelf ends the countdown and tells the daemon,
 * while a tap hands the daemon to the start dialog and only detaches the layer. The touch handlers
 * and the button share one flag that tells a drag from a tap.
 */
#include "hall/ui/match/MatchTimerLayer.h"

#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"
#include "hall/controller/MatchRoomDaemon.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/match/MatchCountdown.h"
#include "hall/ui/match/MatchRows.h"

namespace veruvu {

namespace {

constexpr double kTickSeconds = 1;

} // namespace

// Shares of the screen are compared, not pixels. On a 1000 by 500 screen a release at (900, 300)
// gives 0.9 sideways and 0.6 upright, so a layer 100 wide rests at (900, 300).
Vec2 snapToEdge(Vec2 release, Size screen, Size size) {
    const double across = std::max(release.x, screen.width - release.x) / screen.width;
    const double upDown = std::max(release.y, screen.height - release.y) / screen.height;
    if (across > upDown)
        return {screen.width - release.x < release.x ? screen.width - size.width : 0, release.y};
    return {release.x, screen.height - release.y < release.y ? screen.height - size.height : 0};
}

MatchTimerLayer::MatchTimerLayer(std::shared_ptr<MatchRoomDaemon> daemon) : _daemon(std::move(daemon)) {}

void MatchTimerLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _root = &ui;
    auto& background = ui.find<Button>("timer_bg");
    // Lets the touch travel on to the layer, so that a drag may begin on the button.
    background.setSwallowTouches(false);
    background.onTap([this] { onTimerClicked(); });
    _timer = &ui.find<Label>("timer");
    setSize(background.size());
    ui.setAnchor({0, 0});
    ui.setPosition({0, 0});
    setTouchEnabled(true);
    setPosition({0, theDirector->screenSize().height / 2});
    setTimer();
    // setTimer may already have removed the layer; no new action may start after that.
    if (_ended)
        return;
    _root->stopAllActions();
    _root->runAction(act::forever(act::sequence({act::delay(kTickSeconds), act::call([this] { tick(); })})));
}

// Tests the value of the last update first, so a 0 that was shown stays up for one tick.
void MatchTimerLayer::tick() {
    if (!_remaining || *_remaining <= 0)
        return removeSelf();
    setTimer();
}

void MatchTimerLayer::setTimer() {
    if (_ended)
        return;
    const auto left = secondsToStart(*_daemon);
    if (!left) {
        _remaining = 0;
        return removeSelf();
    }
    _remaining = *left;
    _timer->setText(matchTimerText(*left));
}

void MatchTimerLayer::onEnter() {
    theHallEventMgr->registerUiHandler(
        HallEventType::EVENT_ROOM_MATCH_STATUS, *this,
        [this](const MatchInstance& instance, int roomId) { onMatchStatusUpdate(instance, roomId); });
}

void MatchTimerLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void MatchTimerLayer::onMatchStatusUpdate(const MatchInstance& instance, int roomId) {
    if (!endsCountdown(*_daemon, instance, roomId))
        return;
    _remaining = 0;
    removeSelf();
}

void MatchTimerLayer::removeSelf() {
    // Raised before the daemon is told, so that a call coming back in from there returns at once.
    if (std::exchange(_ended, true))
        return;
    _root->stopAllActions();
    // Keep the daemon alive through its own removal of this layer.
    const auto daemon = _daemon;
    daemon->removeMatchTimer();
    removeFromParent();
}

TouchClaim MatchTimerLayer::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location))
        return TouchClaim::Ignore;
    _moved = false;
    return TouchClaim::Swallow;
}

void MatchTimerLayer::onTouchMoved(const Touch& touch) {
    _moved = true;
    setPosition(position() + touch.delta());
}

void MatchTimerLayer::onTouchEnded(const Touch& touch) {
    // The background's tap may have come first and spent the flag; the touch itself tells a drag.
    if (_moved || touch.location != touch.start)
        setPosition(snapToEdge(touch.location, theDirector->screenSize(), size()));
}

void MatchTimerLayer::onTimerClicked() {
    if (!std::exchange(_moved, false)) {
        if (const auto& maker = theScreenOpeners->matchPrepareLayer)
            addToRunningScene(maker(_daemon));
        // The countdown stays due with the daemon: closing the dialog brings a new one.
        removeFromParent();
    }
}

} // namespace veruvu
