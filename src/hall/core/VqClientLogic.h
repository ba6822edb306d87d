#pragma once

#include "base/Service.h"
#include "engine/core/Scheduler.h"
#include "hall/config/ConfigRecords.h"
#include "hall/mgrs/HallDataMgr.h"
#include "host/Records.h"

#include <optional>

namespace veruvu {

/// The hall's small shared decisions: running app links, the gate that every game entry passes, the room
/// of a fast start, the scrolling of the plaza's system messages, and the VB pack that covers a shortfall.
class VqClientLogic {
public:
    void processAppUrl(std::string_view url);
    /// True when the game's package can run now; otherwise a download or update may have been started.
    bool checkUpdateGame(int gameId);
    /// The coin room that the player's wealth fits, else the first free room, else the first room.
    const RoomInfo* fastStartGame(const GameTreeNode* game) const;

    void startPlazaSysMsgTimer();
    void stopPlazaSysMsgTimer();
    bool plazaSysMsgTimerRuns() const { return _tick.active(); }

    /// The module path of a hall plug-in's button layer; empty without a name.
    std::string getPluginEntryByJson(std::string_view pluginName) const;
    /// `keepUnsaved` when the serial was read from the store just now.
    void guestLoginPlaza(std::string_view guestSerial, bool keepUnsaved);
    /// The cheapest pack that covers the VB that the player lacks, or the dearest when none does; nothing
    /// when the player lacks nothing.
    std::optional<RechargePack> checkRightVbRechargePay(Amount vbNeeded) const;

private:
    void shareFromUrl(std::string_view platform, std::optional<int> questId);
    void tickPlazaSysMsg();
    void tickAfter(double seconds);
    /// The next message to show, in turn; it drops those whose time is over or whose showings are used up.
    PlazaSysMsgEntry* pickPlazaSysMsg();

    Timer _tick;
    /// 1-based; 0 before the first.
    std::size_t _shownIndex = 0;
};

inline Service<VqClientLogic> theVqClientLogic;

/// Tells the player how a share of the hall ended, and reports a finished one for the share task, if any.
void reportShareResult(int result, std::optional<int> questId);

} // namespace veruvu
