#pragma once

#include "vaz/core/control/EventCenter.h"

namespace veruvu::vaz {

class GameDataCenter;

/// The event centre of this game: it turns the client's game events into the game's named events.
class GameEventCenter final : public EventCenter {
public:
    static std::shared_ptr<GameEventCenter> create() { return std::make_shared<GameEventCenter>(); }

    void registGameEvent() override;

private:
    static GameDataCenter* gameData();
    template <class Event, class... Payload>
    void post(Event event, const Payload&... payload);
};

} // namespace veruvu::vaz
