#pragma once

#include "base/Record.h"
#include "base/Service.h"
#include "hall/config/ConfigRecords.h"
#include "host/ConfigEnums.h"

#include <optional>
#include <string>
#include <vector>

namespace veruvu {

// What the hall's event hub, session data and client logic need of the configuration, the web API and the
// hall audio: as little as they use, so that each is easy to stand in for.

/// The app's own settings of "config/config.ini", with their defaults.
struct PublicSettings {
    int plazaSysMsgDiffTime = 20;
    int loginDaytoStoreRating = 3;
    std::string androidQQGroupKey;
    std::string iOSQQGroupKey;
    std::string QQGroupNum;
};

/// The system's half of the configuration: the per-user ini values, the app's settings and the data files.
class ConfigAccess {
public:
    virtual ~ConfigAccess() = default;

    /// Reads the user's "config.ini" and the app's "config/config.ini" again.
    virtual void loadUserConfigValue() = 0;
    virtual void loadConfig() = 0;

    virtual std::string getStringUserConfig(ConfigStringValues selector) const = 0;
    /// Saves the file at once.
    virtual void writeStringUserConfig(ConfigStringValues selector, std::string_view value) = 0;
    virtual int getIntUserConfig(ConfigUInt32Values selector) const = 0;
    virtual void writeIntUserConfig(ConfigUInt32Values selector, int value) = 0;

    virtual const PublicSettings& publicSettings() const = 0;
    /// Kept in memory only.
    virtual int unreadLetterCount() const = 0;
    virtual void setUnreadLetterCount(int count) = 0;

    /// Sorted by `sortId`.
    virtual const std::vector<PopupEntry>& getPopupJson() = 0;
    /// The VB packs, channel-filtered.
    virtual const std::vector<RechargePack>& getVBJson() = 0;
};

/// The web requests that follow a plaza login. Their answers land in the hall session data.
class LoginRequests {
public:
    virtual ~LoginRequests() = default;
    virtual void requestActiveTaskInfo() = 0;
    virtual void requestGetReliefWealthInfo() = 0;
    virtual void requestIsRecharged() = 0;
};

/// The hall's music, as far as the host events touch it.
class HallMusic {
public:
    virtual ~HallMusic() = default;
    virtual bool isBGMStarted() const = 0;
    virtual void playBGM() = 0;
    virtual void stopBGM() = 0;
    /// Puts the hall's switches and volumes back after a game module has ended.
    virtual void restoreAfterGame() = 0;
};

inline Service<ConfigAccess> theConfigAccess;
inline Service<LoginRequests> theLoginRequests;
inline Service<HallMusic> theHallMusic;

} // namespace veruvu
