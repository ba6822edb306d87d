/*
 * Takes the player from the hall to a table: it finds the room in the catalogue, compares its
 * limits with the player's wealth, builds the table's rules and starts the game's module in the
 * runtime. FastStartGame and TryEnterRoom choose a room and pass it to EnterRoom, which leads to
 * startGame. Private tables come in through enterGameBox, whose callbacks charge, remove and
 * record the table, and sessions that already exist go through startOnSession.
 */
#include "local/host/RoomController.h"

#include "base/Log.h"
#include "base/Random.h"
#include "engine/core/Scheduler.h"
#include "host/Plaza.h"
#include "local/room/LocalGameAppRuntime.h"
#include "local/room/PrivateTables.h"
#include "local/room/TableWallets.h"
#include "vaz/share/GameShare.h"

namespace veruvu::local {

namespace {

constexpr double kToastSeconds = 2;

/// The games whose modules this app is built with, by the folder word that the runtime knows them by.
constexpr std::pair<int, std::string_view> kBuiltInGames[] = {{vaz::GameShare::GAME_ID, "vaz"}};

// An empty result marks a game that this app cannot start; each way into a game tests for it.
std::optional<std::string_view> folderOf(int gameId) {
    for (const auto& [id, folder] : kBuiltInGames)
        if (id == gameId)
            return folder;
    return std::nullopt;
}

/// The player as the others at a table see them.
RoomUser atTable(const Myself& myself) {
    return {.id = myself.GetId(),
            .nickName = myself.GetNickname(),
            .gender = myself.GetGenderType(),
            .wealth = myself.GetWealth(),
            .faceId = myself.GetFaceId(),
            .customFace = myself.GetCustomFace()};
}

// Both limits are inclusive, and a maximum of 0 means none. A room from 1000 to 5000 admits 5000
// but not 5001; with a maximum of 0 it admits everyone from 1000 up.
bool admits(const RoomInfo& room, Amount wealth) {
    return wealth >= room.GetMinScore() && (room.GetMaxScore() == 0 || wealth <= room.GetMaxScore());
}

} // namespace

void LocalRoomController::later(Callback callback) {
    theScheduler->post(whileAlive(std::move(callback)));
}

void LocalRoomController::EnterRoom(const RoomInfo& asked) {
    // Only the id is kept, since the caller's room may be gone by the later frame; the catalogue's
    // own entry is used then.
    const int roomId = asked.GetId();
    later([this, roomId] {
        const auto found = _centre.catalogue.rooms.find(roomId);
        if (found == _centre.catalogue.rooms.end())
            return logWarning("an entry into the unknown room {} was refused", roomId);
        const auto& room = found->second;
        const Amount wealth = _centre.myself.GetWealth();
        if (wealth < room.GetMinScore())
            return raise(EventType::EVENT_ADD_RECHARGE_MESSAGE_LAYER);
        // Too little wealth has been dealt with above, so only the maximum can fail here, which is
        // what the toast says.
        if (!admits(room, wealth))
            return toast("您的金蛋超过本场上限，请前往更高级的场次");
        _entered = roomId;
        cclog("entering room {}", roomId);
        // A match room is only noted as entered; its game is not started from here.
        if (room.GetScoreType() != ScoreType::MATCH)
            startGame(room);
    });
}

void LocalRoomController::toast(const std::string& text) {
    thePlazaController->raise(PlazaController::EventType::EVENT_SHOW_TOAST_LAYER, text,
                              std::optional<double>(kToastSeconds));
}

// Gives the text to show the player, or nothing when the game can be played. A game missing from
// the catalogue gets a general word in place of its name.
std::optional<std::string> LocalRoomController::unplayable(int gameId) const {
    if (folderOf(gameId))
        return std::nullopt;
    logWarning("game {} is not built into this app", gameId);
    const auto app = _centre.catalogue.apps.find(gameId);
    return (app == _centre.catalogue.apps.end() ? "这个游戏" : app->second.GetAppName()) +
           "暂未开放，敬请期待";
}

void LocalRoomController::startGame(const RoomInfo& room) {
    if (const auto refusal = unplayable(room.GetGameId()))
        return toast(*refusal);
    // The refusal above has ruled out an empty folder, so it may be dereferenced below.
    const auto folder = folderOf(room.GetGameId());
    const auto& rules = _centre.catalogue.roomRules.at(room.GetId());
    const bool privateTable = (rules.roomOption & ServiceString::GameDefine::ROOM_OPT_GAMEBOX_TABLE) != 0;
    const RoomUser me = atTable(_centre.myself);
    // The base score is raised to at least 1 before the cast, because a negative number would
    // become a huge unsigned one.
    const TableRules table{.seats = vaz::GameShare::GAME_PLAYER,
                           .privateTable = privateTable,
                           .roomMinWealth = room.GetMinScore(),
                           .seed = static_cast<std::uint64_t>(theRandom->between(0, 1 << 30)),
                           .baseScore = static_cast<std::uint32_t>(std::max<Amount>(rules.baseScore, 1))};
    const GameRoom gameRoom{.gameId = room.GetGameId(),
                            .roomOption = static_cast<std::uint32_t>(rules.roomOption)};
    // Only a room that plays for wealth books the scores; a score room keeps them at the table. Both journal
    // the hands played.
    auto wallet = room.GetScoreType() == ScoreType::WEALTH ? storedWallet(_centre, _centre.myself.GetId())
                                                           : handJournal(_centre, _centre.myself.GetId());
    if (!_runtime.startGame(*folder, gameRoom, room.GetId(), table, me, std::move(wallet)))
        toast("游戏启动失败，请稍后再试");
}

void LocalRoomController::enterGameBox(const BoxSettings& box) {
    const auto folder = folderOf(box.gameId);
    // Takes the first room, in order of id, that belongs to the game and is marked for private
    // tables. The table borrows its id and options.
    const auto room = std::ranges::find_if(_centre.catalogue.rooms, [&](const auto& entry) {
        return entry.second.GetGameId() == box.gameId &&
               (_centre.catalogue.roomRules.at(entry.first).roomOption &
                ServiceString::GameDefine::ROOM_OPT_GAMEBOX_TABLE) != 0;
    });
    if (!folder || room == _centre.catalogue.rooms.end()) {
        logWarning("game {} has no private-table room", box.gameId);
        return raise(EventType::EVENT_ENTER_GAMEBOX_ERROR, 1, std::string("该游戏暂不支持包厢"));
    }
    const RoomUser me = atTable(_centre.myself);
    constexpr int kFewestSeats = 4;
    const auto options = parseBoxOptions(box.options);
    const auto payRule = PrivateTables(_centre).payRuleOf(box.code);
    // The callbacks run after this call has returned, so they hold copies of the code and the
    // ownership, not a reference to the box. A seat count in the options goes before the box's
    // chair count, and fewer than four is raised to four.
    const TableRules table{
        .seats =
            std::clamp<int>(options.seats.value_or(box.chairCount), kFewestSeats, vaz::GameShare::MAX_PLAYER),
        .privateTable = true,
        .seed = static_cast<std::uint64_t>(theRandom->between(0, 1 << 30)),
        .baseScore = static_cast<std::uint32_t>(std::max(box.baseScore, 1)),
        .a23Link = options.a23Link,
        .bombDouble = options.bombDouble,
        .rounds = std::max(box.rounds, 1),
        .ownedByOther = !box.ownedByMe,
        .payRule = static_cast<std::uint32_t>(payRule),
        .onFirstDeal =
            [this, code = box.code, owner = box.ownedByMe] {
                // The diamonds are charged when the first deal calls back, not on entry. False
                // tells the table that the charge failed.
                if (PrivateTables(_centre).charge(_centre.myself.GetId(), code, owner))
                    return true;
                toast(std::string(PrivateTables::kShortOfDiamonds));
                return false;
            },
        .onDissolved = [this, code = box.code] { removeGameBox(code); },
        .onFinished =
            [centre = _centre, code = box.code, gameId = box.gameId](const std::vector<std::string>& players,
                                                                     const std::vector<PlayedRound>& rounds) {
                // This callback holds its own copy of the centre and does not use the controller,
                // unlike the two above.
                PrivateTables(centre).recordFinished(
                    centre.myself.GetId(),
                    {.boxCode = code, .gameId = gameId, .players = players, .rounds = rounds});
            }};
    const GameRoom gameRoom{
        .gameId = box.gameId,
        .roomOption = static_cast<std::uint32_t>(_centre.catalogue.roomRules.at(room->first).roomOption)};
    _entered = room->first;
    // A private table gets the journal and never the stored wallet, so its scores are not booked
    // to the player's wealth.
    if (!_runtime.startGame(*folder, gameRoom, room->first, table, me,
                            handJournal(_centre, _centre.myself.GetId())))
        toast("游戏启动失败，请稍后再试");
}

void LocalRoomController::removeGameBox(int boxCode) {
    auto& myself = _centre.myself;
    // Looked up before the deletion, because the reload below takes the table out of myself. The
    // row is deleted whether or not the player lists it.
    const bool listed = myself.FindGameBoxInfo(boxCode) != nullptr;
    _centre.store.transact([&](Transaction& transaction) {
        transaction.run("DELETE FROM game_boxes WHERE box_code = ?", {std::int64_t{boxCode}});
        // The reload follows the deletion in the same transaction, so it no longer finds the
        // table.
        if (listed)
            loadMyself(transaction, _centre, myself.GetId(), myself);
    });
    // The owner's list of tables hears that this one is gone, as of any table that ends.
    if (listed)
        later([boxCode] {
            // The false marks the table as gone, where SendUpdateBoxList raises the same event
            // with true. Only the code is filled in.
            thePlazaSession->raise(PlazaSession::EventType::EVENT_UPDATE_GAMEBOXINFO,
                                   GameBoxInfo{.boxCode = boxCode}, false);
        });
}

void LocalRoomController::startOnSession(int gameId, RoomSession& session) {
    const auto folder = folderOf(gameId);
    // The runtime needs the session's lifetime, which only a Tracked session can give; any other
    // kind is refused.
    const auto* tracked = dynamic_cast<const Tracked*>(&session);
    if (!folder || !tracked || !_runtime.startOnSession(*folder, session, tracked->lifetime())) {
        logWarning("game {} could not be started on the session of room {}", gameId, session.GetId());
        // The failure is raised as the runtime's own start event, so whoever waits for the game to
        // start hears of it there.
        _runtime.raise(GameAppRuntime::EventType::EVENT_START_APP, false, session.GetId(), 0);
    }
}

// Finds the admitting room with the highest minimum. With minimums of 0, 1000 and 10000 and no
// maximums, a wealth of 5000 gets the room of 1000. Among equal minimums the lowest id stays, and
// null means that no room fits.
const RoomInfo* LocalRoomController::pickRoom(int gameId, Amount wealth) const {
    const RoomInfo* best = nullptr;
    for (const auto& [id, room] : _centre.catalogue.rooms) {
        const auto& rules = _centre.catalogue.roomRules.at(id);
        // Score rooms, match rooms and private-table rooms are never chosen for a quick start.
        const bool plain = room.GetScoreType() == ScoreType::WEALTH &&
                           (rules.roomOption & ServiceString::GameDefine::ROOM_OPT_GAMEBOX_TABLE) == 0;
        if (room.GetGameId() == gameId && plain && admits(room, wealth) &&
            (!best || room.GetMinScore() > best->GetMinScore()))
            best = &room;
    }
    return best;
}

void LocalRoomController::FastStartGame(const GameTreeNode& game) {
    // The number is read now because the node is only a reference and may be gone by the later
    // frame.
    const int gameId = game.GetData();
    later([this, gameId] {
        if (const auto* room = pickRoom(gameId, _centre.myself.GetWealth()))
            EnterRoom(*room);
        else
            raise(EventType::EVENT_ADD_RECHARGE_MESSAGE_LAYER);
    });
}

void LocalRoomController::TryEnterRoom(const GameTreeNode& node) {
    const auto found = _centre.catalogue.rooms.find(node.GetData());
    // The type has to be tested too: a game's node carries a game id, which could equal the id of
    // some room.
    if (node.GetType() != ServiceString::GameDefine::GTI_ROOM || found == _centre.catalogue.rooms.end())
        return logWarning("an entry into a node that is no room was refused");
    EnterRoom(found->second);
}

} // namespace veruvu::local
