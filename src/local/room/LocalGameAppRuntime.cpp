/*
 * Brings a built-in game up on a room session and takes it down again. Both ways of starting look
 * up the module first, so an unknown folder leaves the running game alone; then they end that
 * game, put the session in place and run the entry. A session kept elsewhere hides the runtime's
 * own until the next start or reset. The started flag guards the teardown, so a second exit does
 * nothing.
 */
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

std::unique_ptr<TableReferee> LocalGameAppRuntime::makeReferee(const TableRules& rules) const {
    return _referees ? _referees(rules) : cardGameReferee(rules);
}

bool LocalGameAppRuntime::startGame(std::string_view folder, GameRoom room, int roomId, TableRules rules,
                                    RoomUser me, TableWallet wallet) {
    if (!FindGameModule(folder)) {
        logWarning("no game module is built in under the name {}", folder);
        return false;
    }
    // A game that is replaced ends without a trip back to the hall, which would land on the new game.
    if (_started)
        endGame(false);
    // Starting a third game destroys the first one's session here, while the second's lives on as
    // the retired one.
    _retired = std::move(_session);
    // The referee is made before the next statement moves the rules away.
    auto referee = makeReferee(rules);
    _session = std::make_unique<LocalRoomSession>(std::move(room), roomId, std::move(rules), std::move(me),
                                                  std::move(referee));
    _session->table().setWallet(std::move(wallet));
    _external = nullptr;
    return runEntry(folder, roomId);
}

bool LocalGameAppRuntime::startOnSession(std::string_view folder, RoomSession& session,
                                         std::weak_ptr<const void> alive) {
    if (!FindGameModule(folder)) {
        logWarning("no game module is built in under the name {}", folder);
        return false;
    }
    if (_started)
        endGame(false);
    _external = &session;
    _externalAlive = std::move(alive);
    return runEntry(folder, session.GetId());
}

bool LocalGameAppRuntime::runEntry(std::string_view folder, int roomId) {
    // The flag is up before the event and the entry run, so an entry that exits at once lowers it
    // again and the start reports false.
    _started = true;
    raise(EventType::EVENT_START_APP, true, roomId, 0);
    (*FindGameModule(folder))();
    return _started;
}

void LocalGameAppRuntime::setMyGender(Gender gender) {
    if (auto* session = dynamic_cast<LocalSessionBase*>(GetRoomSession()))
        session->setMyGender(gender);
}

RoomSession* LocalGameAppRuntime::GetRoomSession() {
    // An expired outside session yields null; the runtime's own session is no substitute, since it
    // belongs to an earlier game.
    if (_external)
        return _externalAlive.expired() ? nullptr : _external;
    return _session.get();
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
    // Lowered before the event goes out, so a listener that calls Exit() again returns at the
    // check above.
    _started = false;
    // A match's table plays on without the player, who may come back to it.
    if (_session && !_external)
        _session->table().leaveQuietly();
    raise(EventType::EVENT_EXIT_APP);
    if (backToHall && thePlazaController)
        thePlazaController->swithToHallScene();
}

// Unlike an exit, this raises no event and also destroys both kept sessions, so nothing may still
// be using them.
void LocalGameAppRuntime::_Reset() {
    _started = false;
    _external = nullptr;
    _session.reset();
    _retired.reset();
}

} // namespace veruvu::local
