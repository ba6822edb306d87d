/*
 * Links the room's game frame to the local game state. Packets from the frame are decoded and
 * applied by the state first, and game events are raised only for game messages it accepted, so
 * listeners find the state up to date. Outgoing requests are encoded into packets and passed to
 * the frame.
 */
#include "vaz/game/control/GameClient.h"

#include "base/Log.h"
#include "base/Overload.h"

namespace veruvu::vaz {

namespace {

GamePacket packetOf(const ClientMessage& message) {
    return GamePacket{.subOpcode = subOpcodeOf(message), .body = encode(message)};
}

} // namespace

// Both handlers capture this object, so it must stay at the same address for as long as they are
// registered.
GameClient::GameClient(RoomSession& session) : _frame(session.GetGameFrame()) {
    using Frame = GameFrame::EventType;
    _frame.RegisterScriptHandler(Frame::EVENT_GAME_OPCODE,
                                 [this](const GamePacket& packet) { HandleGameOpcode(packet); });
    _frame.RegisterScriptHandler(Frame::EVENT_GAME_SCENE_OPCODE,
                                 [this](const GamePacket& packet) { HandleFrameGameSceneOpcode(packet); });
}

GameClient::~GameClient() {
    // The frame outlives the game; its messages must not reach a client that is gone.
    _frame.RegisterScriptHandler(GameFrame::EventType::EVENT_GAME_OPCODE, nullptr);
    _frame.RegisterScriptHandler(GameFrame::EventType::EVENT_GAME_SCENE_OPCODE, nullptr);
}

void GameClient::sendInit() {
    _frame.SendFrameInit(packetOf(FrameInitRequest{}));
}

void GameClient::sendIfAllowed(const std::optional<ClientMessage>& request) {
    // An empty request means the move is not allowed now; nothing is sent and the caller gets no
    // sign of it.
    if (request)
        _frame.SendGamePacket(packetOf(*request));
}

void GameClient::takeLocalChair() {
    // Read again for each packet, before the state sees it, so that the state works with the chair
    // the frame reports at that moment.
    _state.setLocalChair(static_cast<std::uint16_t>(_frame.GetMyself().GetChairId()));
}

void GameClient::HandleGameOpcode(const GamePacket& packet) {
    takeLocalChair();
    // The frame's phase is the one the guards go by; a message that is dropped leaves the state's as it was.
    const auto before = _state.phase();
    _state.setPhase(static_cast<std::uint16_t>(_frame.GetGameScene()));
    const auto message = _state.receive(static_cast<std::uint16_t>(packet.GetSubOpcode()), packet.body);
    if (!message) {
        _state.setPhase(before);
        return;
    }
    // Accepting a message can change the state's phase. The frame gets it before the events go
    // out, so a handler finds both in agreement.
    _frame.SetGameScene(_state.phase());
    raiseGameEvent(*message);
}

void GameClient::HandleFrameGameSceneOpcode(const GamePacket& packet) {
    takeLocalChair();
    const auto phase = static_cast<std::uint16_t>(_frame.GetGameScene());
    // The phase goes in as an argument here, and no game event is raised from this path, whether
    // the scene is taken or dropped.
    if (!_state.receiveScene(phase, packet.body))
        logWarning("a scene message of phase {} was dropped", phase);
}

void GameClient::raiseGameEvent(const ServerMessage& message) {
    using E = GameEvent;
    // There is no catch-all, so a message type added to the variant needs its own branch before
    // this compiles. Handlers must match the argument order of their event: most start with the
    // chair, but a pass gives the next chair first and a game end gives the reason first.
    guarded("a game event handler", [&] {
        std::visit(
            Overload{
                [&](const GameStartMessage&) { _gameEvents.raise(E::GAME_EVENT_GAME_START); },
                [&](const TuoGuanMessage& m) { _gameEvents.raise(E::GAME_EVENT_TUO_GUAN, m.chair, m.on); },
                [&](const ShortMsgMessage& m) {
                    _gameEvents.raise(E::GAME_EVENT_SHORT_MSG, m.chair, m.phrase);
                },
                [&](const ShowBlack5Message& m) {
                    _gameEvents.raise(E::GAME_EVENT_SHOW_BLACK5, m.chair, m.shown);
                },
                [&](const UpdateBlack5Message& m) {
                    _gameEvents.raise(E::GAME_EVENT_UPDATE_BLACK5, m.chair);
                },
                [&](const UpdateRankMessage& m) { _gameEvents.raise(E::GAME_EVENT_UPDATE_RANK, m.chair); },
                [&](const PassMessage& m) { _gameEvents.raise(E::GAME_EVENT_PASS, m.next, m.chair); },
                [&](const OutCardMessage& m) {
                    _gameEvents.raise(E::GAME_EVENT_OUT_CARD, m.chair, m.type, m.cards, m.finished);
                },
                [&](const GameEndMessage& m) {
                    _gameEvents.raise(E::GAME_EVENT_GAME_END, m.reason, m.chair, m.scores);
                },
            },
            message);
    });
}

} // namespace veruvu::vaz
