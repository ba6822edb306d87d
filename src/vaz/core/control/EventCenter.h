#pragma once

#include "base/Tracked.h"
#include "host/Rooms.h"

#include <memory>

namespace veruvu::vaz {

class DataCenter;

/// Takes the host's room, frame and app-shell callbacks, brings the data centre up to date and posts the
/// named events that the views listen to. One per start of the game.
class EventCenter : public Tracked {
public:
    EventCenter() = default;
    virtual ~EventCenter() = default;

    /// While on, the data centre is still brought up to date, but (nearly) nothing is posted.
    void setIgnoreEvents(bool on) { _ignoreEvents = on; }
    void registRoomEvents();
    void registGameFrameEvents();
    void registAppEvent();
    virtual void registGameEvent() {}
    /// Clears the room and frame callbacks that this centre bound.
    void destoryInstance();

protected:
    bool ignoring() const { return _ignoreEvents; }
    /// Of the running game instance; null after its release.
    static DataCenter* data();

private:
    void HandleUserCome(const RoomUser& user);
    void HandleGameInitComplete();
    void HandleKicked(std::string_view reason, std::string_view user, std::string_view kicker, bool isMe);
    bool isMe(const RoomUser& user) const;
    template <class Event, class... Payload>
    void post(Event event, const Payload&... payload);

    bool _ignoreEvents = false;
    RoomSession* _boundSession = nullptr;
    GameFrame* _boundFrame = nullptr;
};

} // namespace veruvu::vaz
