/*
 * Stands between the client's game events and the views: each handler first brings the data centre
 * up to date and then posts the named event, so a view that reacts already reads the new data.
 * While ignoring() holds, post sends nothing. The handlers that also change data test it
 * themselves before they touch anything.
 */
#include "vaz/game/control/GameEventCenter.h"

#include "vaz/core/control/EventModule.h"
#include "vaz/game/control/GameDataCenter.h"
#include "vaz/game/control/GameEvent.h"

namespace veruvu::vaz {

using namespace GameEvent;
using Client = GameClient::GameEvent;

// Null when the current data centre is absent or of another class; registGameEvent then registers
// nothing.
GameDataCenter* GameEventCenter::gameData() {
    return dynamic_cast<GameDataCenter*>(data());
}

template <class Event, class... Payload>
void GameEventCenter::post(Event event, const Payload&... payload) {
    if (!ignoring())
        EventModule::postEventEx(event, payload...);
}

void GameEventCenter::registGameEvent() {
    auto* centre = gameData();
    if (!centre)
        return;
    auto& client = centre->getClient();
    // With the switch on, a hand's start and end and a play change nothing at all.
    client.registerGameEventHandler(Client::GAME_EVENT_GAME_START, [this] {
        if (ignoring())
            return;
        gameData()->setGamePlaying(true);
        post(E_GAME_START);
    });
    // Events that only pass on their payload need no test of their own, since the one in post is
    // enough.
    client.registerGameEventHandler(Client::GAME_EVENT_TUO_GUAN, [this](std::uint16_t chair, bool on) {
        post(E_GAME_DELEGATE, chair, on);
    });
    client.registerGameEventHandler(
        Client::GAME_EVENT_SHORT_MSG,
        [this](std::uint16_t chair, std::uint8_t phrase) { post(E_GAME_SHORT_MSG, chair, phrase); });
    client.registerGameEventHandler(
        Client::GAME_EVENT_OUT_CARD,
        [this](std::uint16_t chair, std::uint8_t type, const Cards& cards, bool flag) {
            if (ignoring())
                return;
            // The hints are recomputed before the views hear of the play, so they match the new
            // turn when the views react.
            gameData()->checkTurn();
            // The payload order changes here: the cards come first, then the chair and the type.
            // Both of those are integers, so swapping them would still compile.
            post(E_GAME_OUT_CARD, cards, chair, type, flag);
        });
    client.registerGameEventHandler(Client::GAME_EVENT_PASS,
                                    [this](std::uint16_t current, std::uint16_t passer) {
                                        if (ignoring())
                                            return;
                                        gameData()->checkTurn();
                                        post(E_GAME_PASS, current, passer);
                                    });
    client.registerGameEventHandler(Client::GAME_EVENT_UPDATE_RANK, [this] { post(E_GAME_UPDATE_RANK); });
    // The black-five events reach the views whatever the switch.
    client.registerGameEventHandler(Client::GAME_EVENT_SHOW_BLACK5, [](std::uint16_t chair, bool shown) {
        // Posts directly instead of through post, which would drop the event while ignoring()
        // holds.
        gameData()->checkTurn();
        EventModule::postEventEx(E_GAME_SHOW_BLACK, chair, shown);
    });
    client.registerGameEventHandler(Client::GAME_EVENT_UPDATE_BLACK5, [](std::uint16_t chair) {
        EventModule::postEventEx(E_GAME_UPDATE_BLACK, chair);
    });
    client.registerGameEventHandler(
        Client::GAME_EVENT_GAME_END,
        [this](std::uint8_t reason, std::uint16_t chair, const std::vector<std::int32_t>& scores) {
            if (ignoring())
                return;
            // The result must be complete before E_GAME_END goes out, because that event carries
            // no payload and its listeners have to fetch the result from the data centre.
            gameData()->makeResult(reason, chair, scores);
            gameData()->setGamePlaying(false);
            post(E_GAME_END);
        });
}

} // namespace veruvu::vaz
