#pragma once

#include "hall/mgrs/HallEventType.h"
#include "hall/mgrs/PopupQueue.h"
#include "hall/mgrs/UiEventBus.h"

namespace veruvu {

/// The hub through which the hall's screens learn what happened. It binds every callback of the host once,
/// turns each into a hall event on its bus, runs the login-success sequence, switches scenes and puts
/// system layers up when the host asks, and keeps the daily pop-up queue.
class HallEventMgr final : public UiEventBus, public Tracked {
public:
    /// The app shell's names for the hall's callbacks.
    static constexpr std::string_view kCloseConnection = "Hall:AppWillClose";
    static constexpr std::array<std::string_view, 5> kOtherConnections{
        "Hall:CustomFaceDownloaded", "Hall:AppDidEnterBackground", "Hall:AppWillEnterForeground",
        "Hall:GameReplayDownloaded", "Hall:reset"};

    /// Binds every host callback. Called once, at start-up.
    void registPlazaHandler();
    /// Drops the host callbacks, but not the app shell's close callback.
    void removePlazaHandler();
    /// The app closes.
    void onClose();

    void cleanAllPopUpHandler() { _popups.cleanAllPopUpHandler(); }
    void registerPopUpHandler() { _popups.registerPopUpHandler(); }
    void PopUpEvent() { _popups.PopUpEvent(); }
    void removePopUpHandler(std::optional<std::string_view> kind = {}) { _popups.removePopUpHandler(kind); }
    void checkStoreRating() { _popups.checkStoreRating(); }
    const PopupQueue& popups() const { return _popups; }

private:
    void bindAppShell();
    void bindPlazaSession();
    void bindPlazaController();
    void bindRoomController();
    void bindGameAppRuntime();
    /// A handler that publishes the host event's payload as it comes.
    template <class... Payload>
    auto relay(Event<Payload...> uiEvent) {
        return whileAlive([this, uiEvent](const Payload&... payload) { sendUiHandler(uiEvent, payload...); });
    }

    // Sessions and hall data.
    void onLoginSuccess();
    void onPlazaInitFinished();
    void onReceiveGameTreeBefore();
    void onPlazaMessage(int type, int flags, const std::string& text);
    void onPlazaSysMessage();
    void onMatchRoomSigned(const std::vector<int>& roomIds);
    void onNewLetter();
    void onUnreadLetterCount(int unread, int more);
    void onQueryQuestRewardCount(UserId user, int count);
    void onQueryQuestRewardCountChanged(UserId user, int change);
    void onAppDidEnterBackground();
    void onAppWillEnterForeground();
    void onExitGameApp();

    // Scenes and system layers.
    void onSwitchToHallScene();
    void onSwitchToLoginScene();
    void onAddCloseLayer();
    void onAddRechargeLayer();
    void onAddQuickRechargeLayer(Amount roomMinimum);
    void onShowTostLayer(const std::string& text, const std::optional<double>& seconds);
    void onAddRechargeMessageLayer();
    void onLoginBank(int result, Amount balance);
    void onUserJoinBox(const GameBoxInfo& box, int roomId, int gameId);

    PopupQueue _popups;
};

inline Service<HallEventMgr> theHallEventMgr;

} // namespace veruvu
