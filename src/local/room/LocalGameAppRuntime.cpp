#include "local/room/LocalGameAppRuntime.h"

#include "base/Log.h"
#include "host/Popups.h"
#include "local/room/RefereeAtTable.h"

namespace veruvu::local {

namespace {

std::unique_ptr<TableReferee> cardGameReferee(const TableRules& rules) {
    const RefereeRules game{.seats = static_cast<std::uint16_t>(rules.seats),
                            .baseScore = rules.baseScore,
                            .a23Link = rules.a23Link,
                            .bombDouble = rules.bombDouble,
                            .boxMode = rules.privateTable,
                            .payRule = rules.payRule};
    return std::make_unique<RefereeAtTable>(game, rules.seed);
}

} // namespace

bool LocalGameAppRuntime::startGame(std::string_view folder, GameRoom room, int roomId, TableRules rules,
                                    RoomUser me, TableWallet wallet) {
    const auto* entry = FindGameModule(folder);
    if (!entry) {
        logWarning("no game module is built in under the name {}", folder);
        return false;
    }
    // A game that is replaced ends without a trip back to the hall, which would land on the new game.
    if (_started)
        endGame(false);
    auto referee = _referees ? _referees(rules) : cardGameReferee(rules);
    _retired = std::move(_session);
    _session =
        std::make_unique<LocalRoomSession>(std::move(room), roomId, rules, std::move(me), std::move(referee));
    _session->table().setWallet(std::move(wallet));
    _started = true;
    raise(EventType::EVENT_START_APP, true, roomId, 0);
    (*entry)();
    return _started;
}

void LocalGameAppRuntime::StartCustomRoomScene(const GameAppInfo& app, const GameTreeNode&) {
    logWarning("game {} has no room scene of its own", app.GetGameId());
}

void LocalGameAppRuntime::StartReplay(const GameAppInfo& app, std::string_view) {
    // No game built into this app can play a round back; the player hears so plainly.
    logWarning("game {} has no replays here", app.GetGameId());
    if (theMessageBoxLayer)
        theMessageBoxLayer->show(kNoPlayback);
}

void LocalGameAppRuntime::Exit() {
    endGame(true);
}

void LocalGameAppRuntime::endGame(bool backToHall) {
    if (!_started)
        return;
    _started = false;
    if (_session)
        _session->table().leaveQuietly();
    raise(EventType::EVENT_EXIT_APP);
    if (backToHall && thePlazaController)
        thePlazaController->swithToHallScene();
}

void LocalGameAppRuntime::_Reset() {
    _started = false;
    _session.reset();
    _retired.reset();
}

} // namespace veruvu::local
