#include "base/Clock.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/HallEventMgr.h"

// The scroller of the plaza's system messages: one message each interval, in turn, for as long as any is
// left to show. The timer wakes only when a message is due, or a second after one that could not be shown.

namespace veruvu {

namespace {

constexpr double kTickSeconds = 1;

bool usedUp(const PlazaSysMsgEntry& entry) {
    return entry.repeatTimes > 0 && entry.playedTimes >= entry.repeatTimes;
}

} // namespace

void VqClientLogic::startPlazaSysMsgTimer() {
    if (_tick.active())
        return;
    _shownIndex = 0;
    tickAfter(kTickSeconds);
}

void VqClientLogic::tickAfter(double seconds) {
    _tick = theScheduler->after(seconds, [this] { tickPlazaSysMsg(); });
}

void VqClientLogic::stopPlazaSysMsgTimer() {
    _tick.cancel();
}

void VqClientLogic::tickPlazaSysMsg() {
    if (theHallDataMgr->plazaSysMessage.empty())
        return stopPlazaSysMsgTimer();
    const auto* entry = pickPlazaSysMsg();
    if (!entry)
        return tickAfter(kTickSeconds);
    const auto type = entry->msgType.value_or(ServiceString::GameDefine::MSG_TYPE_SYSTEM);
    const auto flags = entry->msgFlag.value_or(ServiceString::GameDefine::MSG_FLAG_SHOW_SCROLLER);
    const auto content = entry->content;
    tickAfter(std::max(theConfigMgr->plazaSysMsgDiffTime(), 1));
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_PLAZA_MESSAGE, type, flags, content);
}

PlazaSysMsgEntry* VqClientLogic::pickPlazaSysMsg() {
    auto& queue = theHallDataMgr->plazaSysMessage;
    _shownIndex = _shownIndex >= queue.size() ? 1 : _shownIndex + 1;
    auto& entry = queue[_shownIndex - 1];
    const auto now = theClock->now();
    const auto& range = entry.validTimeRange;
    const bool outOfTime = range && range->IsValid() && !range->IsInRange(now);
    if (usedUp(entry) || outOfTime) {
        if (!(outOfTime && !usedUp(entry) && range->IsBeforeRange(now))) {
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(_shownIndex - 1));
            --_shownIndex;
        }
        return nullptr;
    }
    ++entry.playedTimes;
    return &entry;
}

} // namespace veruvu
