#pragma once

#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"
#include "hall/config/ConfigRecords.h"
#include "host/ConfigEnums.h"

#include <deque>

namespace veruvu {

/// The daily pop-ups: after a plaza login, the hall shows the sign-in, activity, task and lottery dialogs,
/// the first-login guide and the further pop-ups of "config/popup.json" one after another, each at most once
/// a day, then the guest guide for guests.
///
/// Each pop-up tells the queue that it is done by calling `removePopUpHandler` with its kind when it closes.
/// The queue goes on only once the pop-up that it opened has left the stage, however long its closing
/// takes, so a dialog that closes meanwhile neither opens the next pop-up over it nor the same one again.
class PopupQueue {
public:
    void cleanAllPopUpHandler();
    /// Fills the queue when the daily pop-ups are switched on, leaving out the features that are off.
    void registerPopUpHandler();
    /// Shows the head of the queue, or runs the guest-guide check when the queue is empty. Before the plaza
    /// has finished its init it waits for that: the init clears the hall's dialogs, a pop-up among them.
    void PopUpEvent();
    /// Runs the queue that a hall asked for while the plaza was still starting.
    void onPlazaInitFinished();
    /// Drops the first entry of that kind, or the head without a kind, then goes on.
    void removePopUpHandler(std::optional<std::string_view> kind = {});
    void checkStoreRating();

    const std::deque<PopupEntry>& entries() const { return _queue; }

private:
    void runHead();
    bool inAskingHall() const;
    /// Runs the head once the pop-up on screen has left the stage, looking first after `delay` seconds.
    void runOnceShownHasLeft(double delay);
    void checkOncePerDay(const PopupEntry& entry, ConfigStringValues dayMark, std::string_view defaultLayer);
    void checkGuide(const PopupEntry& entry);
    void checkOther(const PopupEntry& entry);
    void checkGuestGuide();
    /// Opens the entry's screen; a screen that nobody registered is skipped, so that the queue goes on.
    void open(const PopupEntry& entry, std::string_view defaultLayer);
    /// Drops an entry, storing the finish day when the queue runs empty. True when it was empty already.
    bool drop(std::optional<std::string_view> kind);
    void skip(std::string_view kind);
    bool shownIsOpen() const;

    std::deque<PopupEntry> _queue;
    /// The pop-up that the queue opened last.
    std::weak_ptr<Node> _shown;
    Timer _pendingRun;
    /// The hall that asked for the queue last. The queue goes on only while that hall runs, so that what
    /// closes on a later screen, the login screen after a change of account among them, opens nothing there.
    std::weak_ptr<Node> _hall;
    /// A hall asked for the queue before the plaza init had finished.
    bool _awaitingInit = false;
};

} // namespace veruvu
